/*
 * Checks the remembered service items, conditions and shops, from adding entries in memory to
 * storing them and reading them back. Entries keep the order in which they were added, and the
 * defaults fill in around what is already there. Whole-object comparison stands in for checking
 * each list wherever nothing may change. The stored bytes are held against a reference file, which
 * the reading test also lengthens and cuts short to try both outcomes.
 */
#include "CHistoryLists.h"

#include "CArchive.h"
#include "ModelFixture.h"
#include "TempFolder.h"

TEST(HistoryLists, DefaultsAndMatchingInAnyCase) {
  CHistoryLists lists;
  lists.AddDefaultEntries();
  ASSERT_EQ(lists.GetList(HISTORY_ITEMS)->GetSize(), 18);
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetAt(0).ToUtf8(), "Accessory Belts");
  // Not alphabetical: sorting the defaults would also change the bytes compared with the reference
  // file.
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetAt(1).ToUtf8(), "Alignment");
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetAt(2).ToUtf8(), "Air Conditioning");
  EXPECT_EQ(lists.GetList(HISTORY_CONDITIONS)->GetSize(), 3);
  EXPECT_EQ(lists.GetList(HISTORY_SHOPS)->GetSize(), 0);
  EXPECT_EQ(lists.GetList(1049), nullptr);
  const CHistoryLists before = lists;
  lists.AddDefaultEntries();
  EXPECT_EQ(lists, before);

  // One entry whatever the capitals, in its first spelling.
  for (const char* text : {"Oil Change", "oil change", "OIL CHANGE", "Oil change"})
    lists.AddEntry(text, HISTORY_ITEMS);
  // Capitals are ignored for accented letters too, but the accent itself counts, and the empty
  // text is an entry like others: five additions leave three.
  for (const char* text : {"Élan Garage", "élan garage", "Elan Garage", "", ""})
    lists.AddEntry(text, HISTORY_SHOPS);
  // No list has this id, so the item and shop counts below must come out as if the call were not
  // there.
  lists.AddEntry("x", 77);
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetSize(), 18);
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetAt(11).ToUtf8(), "Oil Change");
  const CStringArray& shops = *lists.GetList(HISTORY_SHOPS);
  ASSERT_EQ(shops.GetSize(), 3);
  EXPECT_EQ(shops.GetAt(0).ToUtf8(), "Élan Garage");
  EXPECT_EQ(shops.GetAt(1).ToUtf8(), "Elan Garage");
  EXPECT_EQ(shops.GetAt(2).ToUtf8(), "");
}

TEST(HistoryLists, DefaultsAreOnlyAddedWhereMissing) {
  CHistoryLists lists;
  lists.AddEntry("My Garage", HISTORY_SHOPS);
  lists.AddEntry("Wipers", HISTORY_ITEMS);
  lists.AddEntry("Battery", HISTORY_ITEMS);
  lists.AddDefaultEntries();
  const CStringArray& items = *lists.GetList(HISTORY_ITEMS);
  // One of the two entries is itself a default: 2 + 18 - 1 = 19.
  EXPECT_EQ(items.GetSize(), 19);
  EXPECT_EQ(items.GetAt(0).ToUtf8(), "Wipers");
  EXPECT_EQ(items.GetAt(1).ToUtf8(), "Battery");
  EXPECT_EQ(lists.GetList(HISTORY_SHOPS)->GetAt(0).ToUtf8(), "My Garage");
}

TEST(HistoryLists, TheDefaultFileByteForByte) {
  CHistoryLists lists;
  lists.AddDefaultEntries();
  const auto golden = ReadTestData("history-defaults.crd");
  EXPECT_EQ(CProfileFile::StoreHistory(lists), golden);
  CHistoryLists back;
  CArchive ar(golden);
  back.Serialize(ar);
  EXPECT_EQ(back, lists);
}

TEST(HistoryLists, ReadingIgnoresATailAndKeepsListsOnDamage) {
  const std::string dir = MakeTempFolder("motlog-history");
  const CString path = CString::FromUtf8(dir + "/motlog.crd");
  auto bytes = ReadTestData("history-defaults.crd");
  bytes.insert(bytes.end(), {0x05, 0x00, 0xFF});  // the tail of an older, longer file
  ASSERT_TRUE(CAtomicFile::WriteAll(path, bytes));
  CHistoryLists lists;
  lists.AddEntry("kept", HISTORY_SHOPS);
  std::string error;
  EXPECT_EQ(CProfileFile::ReadHistory(path, lists, &error), CProfileFile::Status::ok);
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetSize(), 18);
  // A successful read replaces the lists instead of merging, so "kept" is gone.
  EXPECT_EQ(lists.GetList(HISTORY_SHOPS)->GetSize(), 0);

  bytes.resize(300);  // cut inside the item list
  ASSERT_TRUE(CAtomicFile::WriteAll(path, bytes));
  CHistoryLists mine;
  mine.AddEntry("kept", HISTORY_SHOPS);
  const CHistoryLists before = mine;
  EXPECT_EQ(CProfileFile::ReadHistory(path, mine, &error), CProfileFile::Status::damaged);
  // A failed read must leave the caller's lists whole, without the items read before the cut.
  EXPECT_EQ(mine, before);
  EXPECT_NE(error.find("item list"), std::string::npos) << error;
  EXPECT_EQ(CProfileFile::ReadHistory(CString::FromUtf8(dir + "/none.crd"), mine, &error),
            CProfileFile::Status::cannotOpen);
}
