// Records read from a profile live in the log's store and share their texts'
// block; files are read a window at a time and saved in pieces. None of it
// may change a byte, a figure or a refusal.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "CArchive.h"
#include "CFileFaults.h"
#include "CRecordStore.h"
#include "ModelFixture.h"
#include "TempFolder.h"

namespace {
CString Text(std::size_t length, char16_t first) {
  std::u16string text(length, u'x');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(first + i % 40);
  return CString(std::move(text));
}

std::vector<BYTE> Wide(const std::string& ascii) {
  std::vector<BYTE> v = {0xFF, 0xFE, 0xFF, static_cast<BYTE>(ascii.size())};
  for (char c : ascii) v.insert(v.end(), {static_cast<BYTE>(c), 0});
  return v;
}

// Replaces the first occurrence of `from` after `start`.
std::vector<BYTE> Replace(std::vector<BYTE> bytes, const std::vector<BYTE>& from,
                          const std::vector<BYTE>& to, std::size_t start = 0) {
  const auto at = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(),
                              from.begin(), from.end());
  EXPECT_NE(at, bytes.end());
  if (at == bytes.end()) return bytes;
  const auto index = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + index, to.begin(), to.end());
  return bytes;
}

void WriteFile(const std::string& path, const std::vector<BYTE>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::string LoadRefusal(const std::vector<BYTE>& bytes) {
  try {
    CProfileFile::Load(bytes);
  } catch (const CArchiveException& e) {
    return e.what();
  }
  return "accepted";
}

// A log long enough to span several windows and save pieces, with a few
// notes of every length the text forms change at.
std::unique_ptr<CMotlogord> LongLog(int records) {
  auto log = std::make_unique<CMotlogord>();
  log->GetProfile()->InitNew();
  const std::size_t lengths[] = {0, 1, 254, 255, 256, 3000, 0xFFFD, 0xFFFE, 70000};
  for (int i = 0; i < records; ++i) {
    const CTime when(1000000000u + 3600u * static_cast<DWORD>(i));
    if (i % 7 == 3) {
      auto service = Service(when, 100.0f * i, 40, i % 2 ? "Oil Change" : "");
      service->SetShop(Text(static_cast<std::size_t>(i % 300), u'A'));
      service->SetAppointmentOid(static_cast<DWORD>(i));
      log->AddRecord(std::move(service));
    } else {
      auto fill = Fill(when, 100.0f * i + 50, 30, 9.5f, 100.0f * i, i % 3 ? "City" : "");
      if (i % 211 == 5) fill->SetNote(Text(lengths[(i / 211) % std::size(lengths)], u'a'));
      if (i % 97 == 0) fill->SetPartialFill(TRUE);
      log->AddRecord(std::move(fill));
    }
  }
  log->GetMaxOdometer();
  return log;
}
}  // namespace

// Also a file large enough that its records take their room in one piece.
TEST_F(ModelTest, EveryTextLengthReadsBackToTheSameRecordsAndBytes) {
  for (const int records : {2200, 60000}) {
    SCOPED_TRACE(records);
    auto log = LongLog(records);
    const auto bytes = CProfileFile::Store(*log);
    if (records > 2200) {
      ASSERT_GT(bytes.size(), std::size_t{4} << 20);
    }
    auto read = CProfileFile::Load(bytes);
    ASSERT_EQ(read->GetRecordCount(), log->GetRecordCount());
    for (int i = 0; i < log->GetRecordCount(); ++i) {
      const CRecordBase* a = log->GetRecord(i);
      const CRecordBase* b = read->GetRecord(i);
      ASSERT_EQ(a->GetType(), b->GetType()) << i;
      EXPECT_EQ(a->GetNote(), b->GetNote()) << i;
      EXPECT_EQ(a->GetDate(), b->GetDate()) << i;
      if (a->GetType() == RECORD_FUEL) {
        const auto* fa = static_cast<const CFuelMileageRecord*>(a);
        const auto* fb = static_cast<const CFuelMileageRecord*>(b);
        EXPECT_EQ(fa->GetConditions(), fb->GetConditions()) << i;
        EXPECT_EQ(fa->GetFlags(), fb->GetFlags()) << i;
        EXPECT_EQ(fa->GetEconomy(), fb->GetEconomy()) << i;
      } else {
        const auto* sa = static_cast<const CMaintenanceRecord*>(a);
        const auto* sb = static_cast<const CMaintenanceRecord*>(b);
        EXPECT_EQ(sa->GetItem(), sb->GetItem()) << i;
        EXPECT_EQ(sa->GetShop(), sb->GetShop()) << i;
        EXPECT_EQ(sa->GetAppointmentOid(), sb->GetAppointmentOid()) << i;
      }
    }
    EXPECT_EQ(read->GetEconomy(), log->GetEconomy());
    EXPECT_EQ(read->GetCostPerDistance(), log->GetCostPerDistance());
    EXPECT_EQ(CProfileFile::Store(*read), bytes);
  }
}

TEST_F(ModelTest, EightBitTextsAndWarrantyTextsAmongOrdinaryRecordsReadAsWritten) {
  // Three fill-ups and a service visit; the second fill-up's note and the
  // service visit's warranty text are stored as older files may have them.
  auto log = ExampleTwo();
  log->AddRecord(Fill(CTime(2004, 3, 6, 8, 0, 0), 12500, 20, 9, 12345.6f, "Highway"));
  log->AddRecord(Fill(CTime(2004, 3, 7, 8, 0, 0), 12600, 21, 8, 12500, "Town"));
  log->GetRecord(1)->SetNote("Caf\xC3\xA9");
  const auto plain = CProfileFile::Store(*log);
  // "Café" in one byte per character (Windows-1252), then a warranty text
  // where the empty one was.
  auto older = Replace(plain, {0xFF, 0xFE, 0xFF, 4, 'C', 0, 'a', 0, 'f', 0, 0xE9, 0},
                       {4, 'C', 'a', 'f', 0xE9});
  const auto item = Wide("Oil Change");
  const auto service = static_cast<std::size_t>(
      std::search(older.begin(), older.end(), item.begin(), item.end()) - older.begin());
  // Warranty length 3, then its text.
  const std::vector<BYTE> noText = {0x03, 0, 0, 0, 0xFF, 0xFE, 0xFF, 0};
  std::vector<BYTE> withText = {0x03, 0, 0, 0};
  const auto months = Wide("3 months");
  withText.insert(withText.end(), months.begin(), months.end());
  older = Replace(older, noText, withText, service);
  auto read = CProfileFile::Load(older);
  ASSERT_EQ(read->GetRecordCount(), 4);
  EXPECT_EQ(read->GetRecord(1)->GetNote().ToUtf8(), "Caf\xC3\xA9");
  EXPECT_EQ(static_cast<CFuelMileageRecord*>(read->GetRecord(2))->GetConditions().ToUtf8(), "Town");
  const auto* oil = static_cast<CMaintenanceRecord*>(read->GetRecord(3));
  EXPECT_EQ(oil->GetItem().ToUtf8(), "Oil Change");
  EXPECT_EQ(oil->GetWarrantyText().ToUtf8(), "3 months");
  EXPECT_EQ(oil->GetWarrantyLength(), 3);
  // Saved again, every text is in the 16-bit form.
  EXPECT_EQ(CProfileFile::Store(*read), Replace(plain, noText, withText, service));
}

TEST_F(ModelTest, RecordsOfTheStoreCanBeCopiedEditedMovedAndDeleted) {
  auto log = CProfileFile::Load(CProfileFile::Store(*LongLog(60)));
  auto* fill = static_cast<CFuelMileageRecord*>(log->GetRecord(1));
  ASSERT_TRUE(fill->IsInStore());
  const CFuelMileageRecord copy = *fill;  // as the page writer copies a row
  EXPECT_FALSE(copy.IsInStore());
  auto kept = std::make_unique<CFuelMileageRecord>(*fill);
  kept->SetNote("kept apart");

  fill->SetNote("edited in place");
  fill->SetConditions("Mountain roads");
  fill->SetDate(CTime(1000000000u + 3600u * 40 + 1));
  log->ResortRecord(fill);
  EXPECT_EQ(log->FindRecord(fill), 40);
  log->DeleteRecordAt(5);
  log->DeleteRecordAt(40 - 1);  // the edited one, with texts of its own
  EXPECT_EQ(log->GetRecordCount(), 58);
  log->AddRecord(std::move(kept));
  const auto again = CProfileFile::Store(*log);
  log.reset();  // the store goes: the copy keeps its own texts

  EXPECT_EQ(copy.GetConditions().ToUtf8(), "City");
  auto read = CProfileFile::Load(again);
  int kept_at = -1;
  for (int i = 0; i < read->GetRecordCount(); ++i) {
    if (read->GetRecord(i)->GetNote() == CString("kept apart")) kept_at = i;
    EXPECT_NE(read->GetRecord(i)->GetNote(), CString("edited in place"));
  }
  EXPECT_GE(kept_at, 0);
  read->RemoveAllRecords();
  read->AddRecord(Fill(CTime(2004, 3, 5, 8, 15, 0), 10, 1));
  EXPECT_EQ(read->GetRecordCount(), 1);
}

TEST_F(ModelTest, AFileOnDiskReadsAsItsBytesAndIsRefusedAsTheyAre) {
  const std::string folder = MakeTempFolder();
  const std::string path = folder + "/Long.cmr";
  const CString name = CString::FromUtf8(path);
  // Larger than a few reading windows, with long notes across their edges.
  const auto bytes = CProfileFile::Store(*LongLog(60000));
  ASSERT_GT(bytes.size(), 3u << 20);
  WriteFile(path, bytes);
  CProfileFile::Status status = CProfileFile::Status::damaged;
  std::string error;
  auto read = CProfileFile::Read(name, &status, &error);
  ASSERT_NE(read, nullptr) << error;
  EXPECT_EQ(status, CProfileFile::Status::ok);
  read->GetMaxOdometer();  // as the stored log's figures were
  EXPECT_EQ(CProfileFile::Store(*read), bytes);

  // A text longer than a window.
  auto one = ExampleTwo();
  one->GetRecord(0)->SetNote(Text(600000, u'a'));
  const auto huge = CProfileFile::Store(*one);
  WriteFile(path, huge);
  read = CProfileFile::Read(name, &status, &error);
  ASSERT_NE(read, nullptr) << error;
  EXPECT_EQ(read->GetRecord(0)->GetNote(), one->GetRecord(0)->GetNote());

  // Cut anywhere, and at the edges of the windows: the refusal names the
  // file and is the one its bytes give in memory.
  const auto small = CProfileFile::Store(*ExampleTwo());
  std::vector<std::pair<const std::vector<BYTE>*, std::size_t>> cuts;
  for (std::size_t n = 0; n < small.size(); ++n) cuts.emplace_back(&small, n);
  for (std::size_t n : {(1u << 20) - 1, 1u << 20, (1u << 20) + 1, (2u << 20) + 17}) {
    cuts.emplace_back(&bytes, n);
  }
  cuts.emplace_back(&bytes, bytes.size() - 1);
  cuts.emplace_back(&huge, huge.size() - 1);
  for (const auto& [whole, n] : cuts) {
    const std::vector<BYTE> cut(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(n));
    WriteFile(path, cut);
    error.clear();
    EXPECT_EQ(CProfileFile::Read(name, &status, &error), nullptr) << n;
    EXPECT_EQ(status, CProfileFile::Status::damaged) << n;
    EXPECT_EQ(error, path + ": " + LoadRefusal(cut)) << n;
  }
  std::filesystem::remove_all(folder);
}

TEST_F(ModelTest, ASaveInManyPiecesThatFailsLeavesTheOldFile) {
  const std::string folder = MakeTempFolder();
  const CString path = CString::FromUtf8(folder + "/Long.cmr");
  auto log = LongLog(40000);
  std::string error;
  ASSERT_TRUE(CProfileFile::Write(path, *log, &error)) << error;
  std::vector<BYTE> before;
  ASSERT_TRUE(CFile::ReadAll(path, before, &error));
  ASSERT_GT(before.size(), 2u << 20);
  EXPECT_EQ(before, CProfileFile::Store(*log));

  log->DeleteRecordAt(0);
  const std::pair<FileStep, int> faults[] = {
      {FileStep::write, 2}, {FileStep::write, 3}, {FileStep::fsync, 1}, {FileStep::rename, 1}};
  for (const auto& [step, nth] : faults) {
    CFileFaults::FailAt(step, nth, ENOSPC);
    error.clear();
    EXPECT_FALSE(CProfileFile::Write(path, *log, &error));
    CFileFaults::Clear();
    EXPECT_NE(error.find("Long.cmr"), std::string::npos) << error;
    std::vector<BYTE> after;
    ASSERT_TRUE(CFile::ReadAll(path, after, &error));
    EXPECT_EQ(after, before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
  }
  EXPECT_TRUE(CProfileFile::Write(path, *log, &error)) << error;
  std::filesystem::remove_all(folder);
}

namespace {
// The records of a profile, each read by its own Serialize (the reader that
// takes every form), or the refusal's text.
std::vector<std::unique_ptr<CObject>> EachByItself(const std::vector<BYTE>& bytes,
                                                   std::string* refusal) {
  static const CRuntimeClass* const kKinds[] = {RUNTIME_CLASS(CFuelMileageRecord),
                                                RUNTIME_CLASS(CMaintenanceRecord)};
  std::vector<std::unique_ptr<CObject>> records;
  try {
    CArchive ar(bytes);
    // The log's own tag and class name take numbers 1 and 2.
    ar.Skip(ar.Peek(16).size() >= 16 ? 16 : 0);
    ar.NoteLoadedObject();
    ar.NoteLoadedObject();
    CCarProfile profile;
    profile.Serialize(ar);
    const DWORD count = ar.ReadCount(2);
    for (DWORD i = 0; i < count; ++i) records.push_back(ar.ReadNewObject(kKinds));
    float figures[3];
    DWORD stale = 0;
    ar >> figures[0] >> figures[1] >> figures[2] >> stale;
  } catch (const CArchiveException& e) {
    *refusal = e.what();
  }
  return records;
}

std::vector<BYTE> Written(const CObject& record) {
  CArchive ar;
  ar.WriteObject(&record);
  return ar.TakeStoredBytes();
}
}  // namespace

TEST_F(ModelTest, RecordsReadInOnePassAreThoseTheirOwnReaderReads) {
  // Two of each kind, so that the later ones refer to their class; every
  // byte of the records changed in turn.
  auto log = ExampleTwo();
  log->AddRecord(Fill(CTime(2004, 3, 6, 8, 0, 0), 12500, 20, 9, 12345.6f, "Highway"));
  auto oil = Service(CTime(2004, 3, 21, 8, 0, 0), 12600, 21, "Tyres");
  oil->SetShop("Joe's");
  log->AddRecord(std::move(oil));
  const auto bytes = CProfileFile::Store(*log);
  for (std::size_t at = 16; at < bytes.size(); ++at) {  // after the log's class name
    for (const BYTE change : {BYTE{0x01}, BYTE{0x80}, BYTE{0xFF}}) {
      std::vector<BYTE> changed = bytes;
      changed[at] ^= change;
      std::string alone;
      const auto each = EachByItself(changed, &alone);
      std::unique_ptr<CMotlogord> read;
      std::string refusal;
      try {
        read = CProfileFile::Load(changed);
      } catch (const CArchiveException& e) {
        refusal = e.what();
      }
      ASSERT_EQ(read == nullptr, !alone.empty()) << at << ": " << refusal << alone;
      if (read == nullptr) continue;
      ASSERT_EQ(static_cast<std::size_t>(read->GetRecordCount()), each.size()) << at;
      for (std::size_t i = 0; i < each.size(); ++i) {
        ASSERT_EQ(Written(*read->GetRecord(static_cast<int>(i))), Written(*each[i]))
            << at << ", record " << i;
      }
    }
  }
}

// A large file's records take one piece of room asked for at once; what does
// not fit in it goes on in blocks, and no record or text is placed over
// another.
TEST(RecordStoreTest, RoomReservedAtOnceAndBlocksAfterItNeverOverlap) {
  for (const std::size_t reserved : {std::size_t{0}, std::size_t{8} << 20, std::size_t{12} << 20}) {
    SCOPED_TRACE(reserved);
    CRecordStore store;
    store.Reserve(reserved);
    struct Piece {
      BYTE* at;
      std::size_t size;
      BYTE mark;
    };
    std::vector<Piece> pieces;
    std::size_t total = 0;
    for (std::size_t i = 0; total < (std::size_t{24} << 20); ++i) {
      // Records and texts of every size, some larger than a block.
      const std::size_t size = i % 997 == 0 ? (std::size_t{3} << 19) + i : 8 + (i * 37) % 300;
      void* room = i % 3 == 0 ? store.AllocateText(size) : store.AllocateRecord(size);
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(room) % alignof(std::uint64_t), 0u);
      const auto mark = static_cast<BYTE>(i * 7 + 1);
      std::memset(room, mark, size);
      pieces.push_back({static_cast<BYTE*>(room), size, mark});
      total += size;
    }
    for (const Piece& piece : pieces) {
      ASSERT_TRUE(
          std::all_of(piece.at, piece.at + piece.size, [&](BYTE b) { return b == piece.mark; }));
    }
  }
}
