#include "ModelFixture.h"
#include "TempFolder.h"

#include <filesystem>

TEST_F(ModelTest, WritesTheEmptyLogByteForByte) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetMaxOdometer();
  EXPECT_EQ(CProfileFile::Store(log), ReadTestData("example1-empty-log.cmr"));
}

TEST_F(ModelTest, WritesAFillUpAndAServiceVisitByteForByte) {
  auto log = ExampleTwo();
  EXPECT_EQ(CProfileFile::Store(*log), ReadTestData("example2-fill-up-and-service.cmr"));
}

TEST_F(ModelTest, ReadsTheWorkedExampleBackToTheSameObjects) {
  CTime::OverrideCurrentTime(std::nullopt);  // opening happens long after the records
  const auto bytes = ReadTestData("example2-fill-up-and-service.cmr");
  auto log = CProfileFile::Load(bytes);
  ASSERT_EQ(log->GetRecordCount(), 2);
  EXPECT_TRUE(log->IsStale());
  EXPECT_EQ(log->GetProfile()->GetName().ToUtf8(), "Untitled");
  EXPECT_EQ(log->GetProfile()->GetYear(), 2004.0f);
  EXPECT_EQ(log->GetProfile()->GetPurchaseDate().GetTime(), k1March2004);

  ASSERT_EQ(log->GetRecord(0)->GetType(), RECORD_FUEL);
  const auto* fill = static_cast<CFuelMileageRecord*>(log->GetRecord(0));
  EXPECT_EQ(fill->GetDate(), CTime(2004, 3, 5, 8, 15, 0));
  EXPECT_EQ(fill->GetOdometer(), 12345.6f);
  EXPECT_EQ(fill->GetCost(), 25.5f);
  EXPECT_EQ(fill->GetQuantity(), 10.5f);
  EXPECT_EQ(fill->GetStartOdometer(), 12000.0f);
  EXPECT_EQ(fill->GetConditions().ToUtf8(), "City");
  EXPECT_FALSE(fill->IsStartUnknown());
  EXPECT_FLOAT_EQ(fill->GetEconomy(), 32.91425f);  // computed on load, not stored

  ASSERT_EQ(log->GetRecord(1)->GetType(), RECORD_MAINTENANCE);
  const auto* oil = static_cast<CMaintenanceRecord*>(log->GetRecord(1));
  EXPECT_EQ(oil->GetItem().ToUtf8(), "Oil Change");
  EXPECT_EQ(oil->GetLaborCost(), 20.0f);
  EXPECT_EQ(oil->GetPartsCost(), 25.0f);
  EXPECT_EQ(oil->GetCost(), 45.0f);
  EXPECT_EQ(oil->GetNextServiceDate(), CTime(2004, 6, 20, 17, 0, 0));
  EXPECT_EQ(oil->GetNextOdometer(), 15400.0f);
  EXPECT_EQ(oil->GetWarrantyLength(), 3);
  EXPECT_EQ(oil->GetAppointmentOid(), 0u);
  EXPECT_EQ(oil->GetTaskOid(), 0u);

  EXPECT_EQ(log->GetMaxOdometer(), 12345.6f);
  EXPECT_EQ(log->GetFuelPerMonth(), 25.5f);
  EXPECT_EQ(Resave(bytes), bytes);
}

TEST_F(ModelTest, ALaterRecordOfAKnownClassIsTaggedWithItsClassNumber) {
  auto log = ExampleTwo();
  log->AddRecord(Fill(CTime(2004, 4, 1, 0, 0, 0), 12600.0f, 20.0f, 8.0f, 12345.6f));
  const auto bytes = CProfileFile::Store(*log);
  ASSERT_GT(bytes.size(), 312u);
  EXPECT_EQ(bytes[310], 0x03);
  EXPECT_EQ(bytes[311], 0x80);
  EXPECT_EQ(bytes[312], 0x01);  // straight into the base block: type 1
  EXPECT_EQ(CProfileFile::Load(bytes)->GetRecordCount(), 3);
}

TEST_F(ModelTest, WhatTheProgramNeverSetsSurvivesLoadAndSave) {
  auto bytes = ReadTestData("example2-fill-up-and-service.cmr");
  auto put32 = [&](std::size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(v >> (8 * i));
  };
  put32(142, 0xDEADBEEF);  // fill-up reserved DWORD
  put32(154, 0x3F800000);  // fill-up reserved float 1.0
  put32(178, 0xFFFFFFF4);  // fill-up flags: every unused bit, start known, filled up
  put32(84, 7);            // profile reserved DWORD
  put32(302, 0x00000001);  // service flags: bit 0, never set by the program
  // a warranty text "yrs" and a reserved profile text "r"
  const std::vector<BYTE> yrs = {0xFF, 0xFE, 0xFF, 0x03, 'y', 0, 'r', 0, 's', 0};
  bytes.erase(bytes.begin() + 290, bytes.begin() + 294);
  bytes.insert(bytes.begin() + 290, yrs.begin(), yrs.end());
  const std::vector<BYTE> r = {0xFF, 0xFE, 0xFF, 0x01, 'r', 0};
  bytes.erase(bytes.begin() + 16, bytes.begin() + 20);
  bytes.insert(bytes.begin() + 16, r.begin(), r.end());

  auto log = CProfileFile::Load(bytes);
  const auto* oil = static_cast<CMaintenanceRecord*>(log->GetRecord(1));
  EXPECT_EQ(oil->GetWarrantyText().ToUtf8(), "yrs");
  EXPECT_EQ(Resave(bytes), bytes);
}

TEST_F(ModelTest, CountsAndClassNumbersBeyondTheShortForms) {
  // 32763 fill-ups push the service class to number 0x7FFF; 65535 records in
  // all need the long count form.
  CMotlogord log;
  log.GetProfile()->InitNew();
  const CTime day(2004, 1, 1, 0, 0, 0);
  for (int i = 0; i < 32763; ++i) log.AddRecord(Fill(CTime(day.GetTime() + i), float(i), 1, 1, 0));
  for (int i = 0; i < 65535 - 32763; ++i) {
    log.AddRecord(Service(CTime(day.GetTime() + 40000 + i), float(i), 1));
  }
  const auto bytes = CProfileFile::Store(log);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 96, bytes.begin() + 102),
            (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
  // the second service record: tag 0x7FFF and the DWORD class number with bit 31
  const std::vector<BYTE> bigTag = {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), bigTag.begin(), bigTag.end()), bytes.end());
  auto back = CProfileFile::Load(bytes);
  ASSERT_EQ(back->GetRecordCount(), 65535);
  EXPECT_EQ(back->GetRecord(65534)->GetType(), RECORD_MAINTENANCE);
  EXPECT_EQ(CProfileFile::Store(*back).size(), bytes.size());
}

TEST_F(ModelTest, LongProfileNamesUseTheThreeByteLengthForm) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName(CString(u'N', 255));
  const auto bytes = CProfileFile::Store(log);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 28, bytes.begin() + 34),
            (std::vector<BYTE>{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}));
  EXPECT_EQ(CProfileFile::Load(bytes)->GetProfile()->GetName(), CString(u'N', 255));
}

// The settings serve a file without units of its own; a car's own units
// come back from its file whatever the settings say.
TEST_F(ModelTest, SavingWritesThePreferencesAndLoadingReadsThem) {
  auto log = ExampleTwo();
  const auto plain = CProfileFile::Store(*log);
  log->GetPrefs()->SetDistanceUnits("Kilometers");
  const auto own = CProfileFile::Store(*log);
  EXPECT_EQ(m_settings.GetProfileString("MotlogPrefs", "DistanceUnits", "").ToUtf8(), "Kilometers");
  EXPECT_TRUE(m_settings.Has("MotlogPrefs", "DollarString"));
  m_settings.WriteProfileString("MotlogPrefs", "DistanceUnits", "Miles");
  EXPECT_EQ(CProfileFile::Load(plain)->GetPrefs()->GetDistanceUnits().ToUtf8(), "Miles");
  EXPECT_EQ(CProfileFile::Load(own)->GetPrefs()->GetDistanceUnits().ToUtf8(), "Kilometers");
}

TEST_F(ModelTest, FileRoundTripAndMissingFile) {
  const std::string dir = MakeTempFolder("motlog-model");
  const CString path = CString::FromUtf8(dir + "/Roadster.cmr");
  auto log = ExampleTwo();
  std::string error;
  ASSERT_TRUE(CProfileFile::Write(path, *log, &error)) << error;
  CProfileFile::Status status = CProfileFile::Status::damaged;
  auto back = CProfileFile::Read(path, &status, &error);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(status, CProfileFile::Status::ok);
  EXPECT_EQ(CProfileFile::Read(CString::FromUtf8(dir + "/Van.cmr"), &status, &error), nullptr);
  EXPECT_EQ(status, CProfileFile::Status::cannotOpen);
  EXPECT_NE(error.find("Van.cmr"), std::string::npos);
}

TEST_F(ModelTest, TheShippedSampleProfileOpensAndSavesUnchanged) {
  CTime::OverrideCurrentTime(std::nullopt);
  const auto bytes = ReadTestData("../../samples/Roadster.cmr");
  auto log = CProfileFile::Load(bytes);
  EXPECT_EQ(log->GetProfile()->GetName().ToUtf8(), "Roadster");
  EXPECT_EQ(log->GetRecordCount(), 5);
  EXPECT_FLOAT_EQ(log->GetMaxOdometer(), 1102.0f);
  const auto saved = Resave(bytes);
  EXPECT_EQ(Resave(saved), saved);
}

// The stamps that a save and a read make on the way are those of the file on
// disk: its fingerprint is that of all its bytes (across several read windows,
// with bytes after the log that the read leaves alone), and its identity, size
// and times are what the file system says after the save's rename.
TEST_F(ModelTest, TheStampsOfASaveAndAReadAreThoseOfTheFileOnDisk) {
  const std::string dir = MakeTempFolder("motlog-model");
  const CString path = CString::FromUtf8(dir + "/Roadster.cmr");
  auto log = ExampleTwo();
  for (int i = 0; i < 40000; ++i) {
    log->AddRecord(Fill(CTime(k1March2004 + DWORD(i) * 3600), 13000.0f + float(i), 25.5f, 10.5f,
                        12000.0f, "City"));
  }
  std::string error;
  std::optional<CFileStamp> saved;
  ASSERT_TRUE(CProfileFile::Write(path, *log, &error, &saved)) << error;
  ASSERT_TRUE(saved);
  std::vector<BYTE> bytes;
  ASSERT_TRUE(CFile::ReadAll(path, bytes, &error));
  ASSERT_GT(bytes.size(), std::size_t{2} << 20);  // three read windows
  CFileStamp onDisk;
  ASSERT_TRUE(CFile::GetStamp(path, onDisk));
  EXPECT_EQ(saved->digest, CContentDigest::Of(bytes));
  EXPECT_TRUE(saved->SameFileAs(onDisk));

  // More than a window after the log: the read of the log stops short of them.
  bytes.insert(bytes.end(), std::size_t{3} << 19, BYTE{0x5A});
  ASSERT_TRUE(CAtomicFile::WriteAll(path, bytes, &error));
  ASSERT_TRUE(CFile::GetStamp(path, onDisk));
  std::optional<CFileStamp> read;
  ASSERT_NE(CProfileFile::Read(path, nullptr, &error, nullptr, &read), nullptr) << error;
  ASSERT_TRUE(read);
  EXPECT_EQ(read->digest, CContentDigest::Of(bytes));
  EXPECT_NE(read->digest, saved->digest);
  EXPECT_TRUE(read->SameFileAs(onDisk));
}

// The writer and the reader take the same largest file: a log whose file
// would be larger is refused before anything is replaced, with the reason,
// also when the refusal comes after a first piece of the file was written;
// the file of the largest log that may be written reads back. (The limit is
// lowered here; it is 256 MiB.)
TEST_F(ModelTest, NoSaveWritesAFileLargerThanTheReaderOpens) {
  const std::string dir = MakeTempFolder("motlog-model");
  const CString path = CString::FromUtf8(dir + "/Roadster.cmr");
  auto log = ExampleTwo();
  for (int i = 0; i < 30000; ++i) {
    log->AddRecord(Fill(CTime(k1March2004 + DWORD(i) * 3600), 13000.0f + float(i), 25.5f, 10.5f,
                        12000.0f, "City"));
  }
  const std::vector<BYTE> bytes = CProfileFile::Store(*log);
  ASSERT_GT(bytes.size(), std::size_t{1} << 20);  // written in more than one piece
  EXPECT_EQ(CProfileFile::StoredSize(*log), bytes.size());
  const std::vector<BYTE> old = CProfileFile::Store(*ExampleTwo());
  ASSERT_TRUE(CAtomicFile::WriteAll(path, old));

  std::string error;
  const auto onlyTheProfile = [&] {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n == 1;
  };
  // One byte short of the log: refused, the old file as it was, nothing left.
  CProfileFile::OverrideMaxFileBytes(bytes.size() - 1);
  EXPECT_FALSE(CProfileFile::Write(path, *log, &error));
  EXPECT_EQ(error, "cannot write " + path.ToUtf8() + ": The file would be too large to open again");
  EXPECT_EQ(CFile::ErrorReason(error), CFile::kTooLargeToOpen);
  std::vector<BYTE> onDisk;
  ASSERT_TRUE(CFile::ReadAll(path, onDisk, nullptr));
  EXPECT_EQ(onDisk, old);
  EXPECT_TRUE(onlyTheProfile());
  // Such a file, written by other means, is refused by the reader as well.
  ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/Other.cmr"), bytes));
  EXPECT_EQ(CProfileFile::Read(CString::FromUtf8(dir + "/Other.cmr"), nullptr, &error), nullptr);
  EXPECT_NE(error.find("The file is too large"), std::string::npos) << error;
  std::filesystem::remove(dir + "/Other.cmr");

  // Exactly the log's size: written, and read back.
  CProfileFile::OverrideMaxFileBytes(bytes.size());
  ASSERT_TRUE(CProfileFile::Write(path, *log, &error)) << error;
  EXPECT_NE(CProfileFile::Read(path, nullptr, &error), nullptr) << error;

  // The history file the same way.
  CHistoryLists lists;
  lists.AddDefaultEntries();
  const std::vector<BYTE> history = CProfileFile::StoreHistory(lists);
  const CString historyPath = CString::FromUtf8(dir + "/motlog.crd");
  CProfileFile::OverrideMaxFileBytes(history.size() - 1);
  EXPECT_FALSE(CProfileFile::WriteHistory(historyPath, lists, &error));
  EXPECT_EQ(CFile::ErrorReason(error), CFile::kTooLargeToOpen);
  EXPECT_FALSE(CFile::Exists(historyPath));
  EXPECT_TRUE(onlyTheProfile());
  CProfileFile::OverrideMaxFileBytes(history.size());
  EXPECT_TRUE(CProfileFile::WriteHistory(historyPath, lists, &error)) << error;
  CProfileFile::OverrideMaxFileBytes(std::nullopt);
  EXPECT_EQ(CProfileFile::MaxFileBytes(), 256u << 20);
  std::filesystem::remove_all(dir);
}
