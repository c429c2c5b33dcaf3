// Damaged and foreign profile files are refused with the archive's exception;
// nothing half-read is ever handed out.
#include "CArchive.h"
#include "CHistoryLists.h"
#include "ModelFixture.h"
#include "TempFolder.h"

namespace {
std::vector<BYTE> Example2() { return ReadTestData("example2-fill-up-and-service.cmr"); }

// Replaces `remove` bytes at `at` with `insert`. The parameter is a copy, so the caller's bytes
// stay intact for the next case. With `remove` 0 it only inserts; `at + remove` must not exceed
// the size. A replacement of another length shifts all later offsets.
std::vector<BYTE> Splice(std::vector<BYTE> bytes, std::size_t at, std::size_t remove,
                         const std::vector<BYTE>& insert) {
  bytes.erase(bytes.begin() + at, bytes.begin() + at + remove);
  bytes.insert(bytes.begin() + at, insert.begin(), insert.end());
  return bytes;
}

// Gives the characters alone, without length or terminator; callers write the length field
// themselves.
std::vector<BYTE> Ascii(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }

// Expects Load to throw; returns the exception's text.
std::string Refusal(const std::vector<BYTE>& bytes, CArchiveException::Cause cause) {
  try {
    // The result is dropped, since returning at all means the bytes were accepted and leads to the
    // failure below. An exception of another type is not caught here and fails the test.
    CProfileFile::Load(bytes);
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.GetCause(), cause) << e.what();
    return e.what();
  }
  ADD_FAILURE() << "accepted";
  return {};
}
}  // namespace

TEST_F(ModelTest, ATruncatedFileIsRefusedAtEveryLength) {
  const auto bytes = Example2();
  // Runs from the empty file to one byte short of the whole. Each cut must be reported as the end
  // of the file, not as some other damage, and at an offset no further than the cut.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + n);
    try {
      CProfileFile::Load(cut);
      ADD_FAILURE() << "accepted a file cut at " << n;
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile) << n;
      EXPECT_LE(e.GetOffset(), n);
    }
  }
}

TEST_F(ModelTest, MessagesSayWhatWasReadAndWhere) {
  const auto bytes = Example2();
  // The service's text of 10 characters starts at byte 246, so a cut at 250 leaves 4 of them. The
  // offset in the message is where the text starts, not where the file ends.
  const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + 250);
  EXPECT_EQ(Refusal(cut, CArchiveException::endOfFile),
            "record 2, service fields: a text of 10 characters runs past the end (4 bytes left) "
            "at byte offset 246");
}

TEST_F(ModelTest, ForeignClassesAndObjectsAreRefused) {
  const auto good = Example2();
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    CArchiveException::Cause cause;
  };
  // A record list of one element, built from a replacement for record 1.
  auto firstRecord = [&](const std::vector<BYTE>& element) {
    // The count at byte 96 becomes 1 without changing its size, so byte 98 is still where the
    // first record starts. Both original records, up to byte 310, give way to the one element and
    // the rest of the file stays valid.
    auto b = Splice(good, 96, 2, {0x01, 0x00});
    return Splice(b, 98, 310 - 98, element);
  };
  // A new-class tag, a schema of 0 and the name's length of 11, followed by the name. The body is
  // taken from the good file, so the class is the only thing wrong with the object.
  std::vector<BYTE> profileObject = {0xFF, 0xFF, 0, 0, 11, 0};
  for (BYTE b : Ascii("CCarProfile")) profileObject.push_back(b);
  profileObject.insert(profileObject.end(), good.begin() + 16, good.begin() + 96);
  std::vector<BYTE> plainRecord = {0xFF, 0xFF, 0, 0, 11, 0};
  for (BYTE b : Ascii("CRecordBase")) plainRecord.push_back(b);
  // The type takes four bytes, and the next 32 are those that follow the type in the good fill-up,
  // starting with its date.
  plainRecord.insert(plainRecord.end(), {0, 0, 0, 0});  // type 0
  plainRecord.insert(plainRecord.end(), good.begin() + 126, good.begin() + 158);

  // Classes and objects share one numbering in the order they are met: 1 is the log's class, 2 the
  // log, 3 the fill-up's class and 4 the fill-up. The high bit of a tag marks a class, so 0x8001
  // names the log's class, 0x0004 repeats the first record and 0x8004 wrongly uses an object as a
  // class. Number 9 has not been given out at that point.
  const Case cases[] = {
      {"unknown class", Splice(good, 104, 18, Ascii("CFuelMileageRecorX")),
       CArchiveException::badClass},
      {"class names differing in case", Splice(good, 104, 18, Ascii("CFUELMileageRecord")),
       CArchiveException::badClass},
      {"first object not the log", std::vector<BYTE>(good.begin() + 98, good.end()),
       CArchiveException::badClass},
      {"history lists as the first object",
       Splice(Splice(good, 4, 12, {13, 0}), 6, 0, Ascii("CHistoryLists")),
       CArchiveException::badClass},
      {"a car profile in the record list", firstRecord(profileObject), CArchiveException::badClass},
      {"a plain record in the record list", firstRecord(plainRecord), CArchiveException::badClass},
      {"the log again in the record list", firstRecord({0x02, 0x00}), CArchiveException::badIndex},
      {"the log's class in the record list", firstRecord({0x01, 0x80}),
       CArchiveException::badClass},
      {"a class tag naming an object", Splice(good, 182, 24, {0x04, 0x80}),
       CArchiveException::badIndex},
      {"a record listed twice", Splice(good, 182, 128, {0x04, 0x00}), CArchiveException::badIndex},
      {"a null record", Splice(good, 182, 128, {0x00, 0x00}), CArchiveException::badValue},
      {"a tag numbering nothing", Splice(good, 182, 24, {0x09, 0x80}), CArchiveException::badIndex},
      {"a big tag numbering nothing", Splice(good, 182, 24, {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x80}),
       CArchiveException::badIndex},
      {"a fill-up claiming to be a service", Splice(good, 122, 1, {0x02}),
       CArchiveException::badValue},
      {"a service claiming to be a fill-up", Splice(good, 206, 1, {0x01}),
       CArchiveException::badValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Refusal(c.bytes, c.cause);
  }
}

TEST_F(ModelTest, ClaimedSizesBeyondTheFileAreRefusedAtOnce) {
  const auto good = Example2();
  // A count below 65535 takes two bytes, while FF FF announces a four-byte count. That is why the
  // first case inserts six bytes and the second only two.
  const std::vector<BYTE> cases[] = {
      Splice(good, 96, 2, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),  // 2^31 records
      Splice(good, 96, 2, {0xFE, 0xFF}),                          // 65534 records
      Splice(good, 28, 4, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),  // name
      Splice(good, 102, 2, {0xFF, 0xFF}),  // class name of 65535 bytes
  };
  for (const auto& bytes : cases) {
    try {
      CProfileFile::Load(bytes);
      ADD_FAILURE() << "accepted";
    } catch (const CArchiveException& e) {
      // Which cause is reported depends on the field, so it is left open except that reading must
      // not report a write error. A failed huge allocation would throw another type, escape this
      // handler and fail the test.
      EXPECT_NE(e.GetCause(), CArchiveException::writeError);
    }
  }
}

TEST_F(ModelTest, ADamagedFileOnDiskIsReportedWithItsPath) {
  const std::string dir = MakeTempFolder("motlog-damaged");
  auto bytes = Example2();
  // Byte 200 lies inside the second record, which starts at 182, so the message must name record
  // 2.
  bytes.resize(200);
  const CString path = CString::FromUtf8(dir + "/Van.cmr");
  ASSERT_TRUE(CAtomicFile::WriteAll(path, bytes));
  CProfileFile::Status status = CProfileFile::Status::ok;
  std::string error;
  // Unlike Load, Read does not let the exception out: it returns null and reports through the
  // status and the text. The status starts as ok, so the next check proves that Read set it.
  EXPECT_EQ(CProfileFile::Read(path, &status, &error), nullptr);
  EXPECT_EQ(status, CProfileFile::Status::damaged);
  // Finding the text at position 0 means that the message begins with the path.
  EXPECT_EQ(error.rfind(dir + "/Van.cmr: record 2", 0), 0u) << error;
}
