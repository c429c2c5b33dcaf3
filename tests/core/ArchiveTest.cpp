/*
 * Pins down the byte format that CArchive writes and reads, and the way it refuses damaged input.
 * Some tests write through a storing archive, compare the result with bytes spelled out by hand
 * and read it back through a second archive. Others start from hand-made bytes, which also covers
 * input that the writer would not produce. Refusals are judged by the exception's cause, offset or
 * message.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <vector>

#include "CArchive.h"
#include "CStringArray.h"

namespace {

// Two small stored classes for the object form.
class CSampleBase : public CObject {
  MOTLOG_DECLARE_SERIAL(CSampleBase)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar << m_value;
    } else {
      ar >> m_value;
    }
  }
  DWORD m_value = 0;
};
MOTLOG_IMPLEMENT_SERIAL(CSampleBase, CObject)

class CSampleOther : public CSampleBase {
  MOTLOG_DECLARE_SERIAL(CSampleOther)
};
MOTLOG_IMPLEMENT_SERIAL(CSampleOther, CSampleBase)

std::vector<BYTE> Store(const std::function<void(CArchive&)>& write) {
  CArchive ar;
  write(ar);
  return ar.GetStoredBytes();
}

std::vector<BYTE> Bytes(std::initializer_list<int> list) {
  std::vector<BYTE> v;
  for (int b : list) v.push_back(static_cast<BYTE>(b));
  return v;
}

// The check for leftover bytes catches a reader that stops too early, for example inside an
// unusual header, which comparing the text alone could miss.
CString ReadString(const std::vector<BYTE>& bytes) {
  CArchive ar(bytes);
  CString s;
  ar >> s;
  EXPECT_EQ(ar.GetRemaining(), 0u);
  return s;
}

}  // namespace

TEST(ArchiveValues, LittleEndianNumbersAndDates) {
  const auto bytes = Store([](CArchive& ar) {
    // The operand's type decides the width: the WORD takes 2 bytes, and the DWORD, float, CTime
    // and int take 4 each, 18 in all. The lowest byte comes first, so 0x1234 is stored as 34 12.
    ar << WORD{0x1234} << DWORD{0x89ABCDEF} << 12345.6f << CTime(0x40430298u) << -1;
  });
  EXPECT_EQ(bytes, Bytes({0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0x66, 0xE6, 0x40, 0x46, 0x98, 0x02,
                          0x43, 0x40, 0xFF, 0xFF, 0xFF, 0xFF}));
  CArchive ar(bytes);
  WORD w = 0;
  DWORD d = 0;
  float f = 0;
  CTime t;
  int i = 0;
  ar >> w >> d >> f >> t >> i;
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(d, 0x89ABCDEFu);
  EXPECT_EQ(f, 12345.6f);
  EXPECT_EQ(t.GetTime(), 0x40430298u);
  EXPECT_EQ(i, -1);
}

TEST(ArchiveStrings, AllThreeLengthFormsRoundTrip) {
  struct Case {
    int length;
    std::vector<BYTE> header;
  };
  // FF FE FF marks 16-bit characters. Lengths up to 254 fit in the next byte; from 255 on that
  // byte is FF and a WORD follows, so 255 gives FF FF 00. As a WORD, 0xFFFE is already the marker
  // and 0xFFFF announces a DWORD, so a text of 0xFFFE characters needs the longest form.
  const Case cases[] = {
      {0, Bytes({0xFF, 0xFE, 0xFF, 0x00})},
      {254, Bytes({0xFF, 0xFE, 0xFF, 0xFE})},
      {255, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
      {0xFFFD, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const auto& c : cases) {
    const CString text(u'\u00e9', c.length);
    const auto bytes = Store([&](CArchive& ar) { ar << text; });
    ASSERT_EQ(bytes.size(), c.header.size() + 2u * c.length) << c.length;
    EXPECT_TRUE(std::equal(c.header.begin(), c.header.end(), bytes.begin())) << c.length;
    if (c.length > 0) {
      EXPECT_EQ(bytes[c.header.size()], 0xE9);
    }
    EXPECT_EQ(ReadString(bytes), text) << c.length;
  }
}

TEST(ArchiveStrings, UnmarkedTextIsWindows1252) {
  EXPECT_EQ(ReadString(Bytes({0x04, 'C', 'a', 'f', 0xE9})).ToUtf8(), "Caf\xC3\xA9");
  EXPECT_EQ(ReadString(Bytes({0x01, 0x80})).ToUtf8(), "\xE2\x82\xAC");
  // an 8-bit text with a WORD length, and one with a DWORD length
  std::vector<BYTE> word = Bytes({0xFF, 0x00, 0x01});
  word.resize(3 + 256, 'x');
  EXPECT_EQ(ReadString(word).GetLength(), 256);
  std::vector<BYTE> dword = Bytes({0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'o', 'k'});
  EXPECT_EQ(ReadString(dword).ToUtf8(), "ok");
}

TEST(ArchiveStrings, LengthsPastTheEndAreRefusedBeforeReading) {
  // A length has to be checked against the bytes left before room is made for the text: the second
  // case claims 0x7FFFFFFF characters, about 4 GB, in an input of 10 bytes.
  const std::vector<BYTE> cases[] = {
      Bytes({0xFF, 0xFE, 0xFF, 0x05, 'a', 0}),  // 5 wide chars, 1 present
      Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),  // 2^31 chars claimed
      Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}),                    // marked twice
      Bytes({0xFF, 0xFE}),                                                  // cut in the marker
  };
  for (const auto& bytes : cases) {
    CArchive ar(bytes);
    CString s;
    EXPECT_THROW(ar >> s, CArchiveException);
  }
}

// A refusal keeps its message as pattern and values: the English text is the
// exception's own, and a translation replaces the patterns and the field
// names but never a value read from the file, even one that looks like a
// placeholder.
TEST(ArchiveMessages, TranslationReplacesPatternsButNotValues) {
  // A new class whose four-letter name is %2%1. If the name were put into the pattern first and
  // the placeholders replaced afterwards, it would be expanded too and the message would show
  // something else.
  std::vector<BYTE> bytes = Bytes({0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00, '%', '2', '%', '1'});
  try {
    CArchive ar(bytes);
    CArchive::Field outer(ar, "record", 3);
    CArchive::Field inner(ar, "date");
    ar.ReadNewObject(nullptr);
    ADD_FAILURE() << "accepted";
  } catch (const CArchiveException& e) {
    const std::string english = "record 3, date: unknown class \"%2%1\" at byte offset 0";
    EXPECT_EQ(std::string(e.what()), english);
    EXPECT_EQ(e.GetMessage().English(), english);
    EXPECT_EQ(e.GetMessage().Shown(nullptr).ToUtf8(), english);
    const TextShown upper = [](const char* text, long long) {
      std::string s(text);
      for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return CString::FromUtf8(s);
    };
    EXPECT_EQ(e.GetMessage().Shown(upper).ToUtf8(),
              "RECORD 3, DATE: UNKNOWN CLASS \"%2%1\" AT BYTE OFFSET 0");
  }
}

TEST(ArchiveCounts, WordAndDwordForms) {
  for (DWORD n : {0u, 0xFFFEu, 0xFFFFu, 0x12345u}) {
    const auto bytes = Store([&](CArchive& ar) { ar.WriteCount(n); });
    EXPECT_EQ(bytes.size(), n < 0xFFFF ? 2u : 6u);
    // ReadCount(1) refuses a count that the remaining bytes cannot hold, so the filler is needed
    // although no element is read. Counts up to 0xFFFE take a WORD; 0xFFFF there means that a
    // DWORD follows, so 0xFFFF itself takes 6 bytes.
    std::vector<BYTE> padded(bytes.size() + std::size_t{n}, 0);  // room for n one-byte elements
    std::copy(bytes.begin(), bytes.end(), padded.begin());
    CArchive ar(padded);
    EXPECT_EQ(ar.ReadCount(1), n);
  }
  const auto five = Bytes({0x05, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  CArchive ar(five);
  try {
    ar.ReadCount(2);  // 5 elements of 2 bytes need 10, 9 remain
    FAIL();
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.GetCause(), CArchiveException::endOfFile);
    EXPECT_EQ(e.GetOffset(), 0u);
  }
}

TEST(ArchiveObjects, TagsNumberClassesAndObjectsTogether) {
  CSampleBase a, b;
  CSampleOther c;
  a.m_value = 1;
  b.m_value = 2;
  c.m_value = 3;
  // Classes and objects share one run of numbers: CSampleBase is 1, a is 2, b is 3, CSampleOther
  // is 4 and c is 5. A class is written with its name the first time; after that its tag is 0x8000
  // plus its number, so b begins with 01 80. Null is a zero tag.
  const auto bytes = Store([&](CArchive& ar) {
    ar.WriteObject(&a);
    ar.WriteObject(&b);
    ar.WriteObject(&c);
    ar.WriteObject(nullptr);
  });
  const std::vector<BYTE> want = [] {
    std::vector<BYTE> w = Bytes({0xFF, 0xFF, 0, 0, 11, 0});
    for (char ch : std::string("CSampleBase")) w.push_back(static_cast<BYTE>(ch));
    for (int v : {1, 0, 0, 0, 0x01, 0x80, 2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 12, 0})
      w.push_back(static_cast<BYTE>(v));
    for (char ch : std::string("CSampleOther")) w.push_back(static_cast<BYTE>(ch));
    for (int v : {3, 0, 0, 0, 0, 0}) w.push_back(static_cast<BYTE>(v));
    return w;
  }();
  EXPECT_EQ(bytes, want);
  CArchive ar(bytes);
  for (DWORD v : {1u, 2u, 3u}) {
    auto obj = ar.ReadNewObject(RUNTIME_CLASS(CSampleBase));
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(static_cast<CSampleBase*>(obj.get())->m_value, v);
  }
  EXPECT_EQ(ar.ReadNewObject(nullptr, true), nullptr);
}

TEST(ArchiveObjects, NumbersFrom0x7FFFUseTheDwordTag) {
  std::vector<std::unique_ptr<CSampleBase>> many;
  CArchive ar;
  // class 1, objects 2..0x7FFE; the next object is 0x7FFF, so the class
  // description of the second class takes 0x8000 and its tag must be big.
  for (int i = 0; i < 0x7FFD; ++i) {
    many.push_back(std::make_unique<CSampleBase>());
    ar.WriteObject(many.back().get());
  }
  CSampleOther x, y;
  ar.WriteObject(&x);  // class 0x7FFF, object 0x8000
  const std::size_t before = ar.GetStoredBytes().size();
  // The short form would be 0x8000 + 0x7FFF = 0xFFFF, which already means a new class. So the WORD
  // 0x7FFF comes first as an escape, and the DWORD carries the class number with its top bit set.
  ar.WriteObject(&y);  // its class again: tag 0x7FFF and DWORD 0x80007FFF
  const auto& bytes = ar.GetStoredBytes();
  EXPECT_EQ(std::vector<BYTE>(bytes.begin() + before, bytes.begin() + before + 6),
            Bytes({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}));
  CArchive in(bytes);
  for (int i = 0; i < 0x7FFD + 2; ++i)
    ASSERT_NE(in.ReadNewObject(RUNTIME_CLASS(CSampleBase)), nullptr);
  EXPECT_EQ(in.GetRemaining(), 0u);
}

TEST(ArchiveObjects, DamagedTagsAreRefused) {
  const auto good = Store([](CArchive& ar) {
    CSampleBase a;
    ar.WriteObject(&a);
  });
  std::vector<BYTE> unknown = good;
  unknown[6] = 'X';  // "XSampleBase"
  std::vector<BYTE> longName = Bytes({0xFF, 0xFF, 0, 0, 64, 0});
  longName.resize(longName.size() + 64, 'A');
  auto withTail = [&](std::initializer_list<int> tail) {
    std::vector<BYTE> v = good;
    for (int b : tail) v.push_back(static_cast<BYTE>(b));
    return v;
  };
  struct Case {
    std::vector<BYTE> bytes;
    int objects;  // objects read before the bad one
    CArchiveException::Cause cause;
  };
  // Once `good` has been read, 1 is a class and 2 is an object, and the tails build on that. The
  // last one is a valid class tag followed by one byte of a 4-byte value.
  const Case cases[] = {
      {unknown, 0, CArchiveException::badClass},
      {longName, 0, CArchiveException::badClass},
      {Bytes({0x01, 0x80}), 0, CArchiveException::badIndex},     // class 1 is nothing yet
      {withTail({0x02, 0x80}), 1, CArchiveException::badIndex},  // 2 is an object, not a class
      {withTail({0x02, 0x00}), 1, CArchiveException::badIndex},  // a second reference to object 2
      {withTail({0x00, 0x00}), 1, CArchiveException::badValue},  // null where an object belongs
      {withTail({0x01, 0x80, 0x07}), 1, CArchiveException::endOfFile},
  };
  for (const auto& c : cases) {
    CArchive ar(c.bytes);
    for (int i = 0; i < c.objects; ++i) ar.ReadNewObject(RUNTIME_CLASS(CSampleBase));
    try {
      ar.ReadNewObject(RUNTIME_CLASS(CSampleBase));
      ADD_FAILURE() << "accepted";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.GetCause(), c.cause) << e.what();
    }
  }
  // a class that is registered but not the one required
  CArchive ar(good);
  // The check works in one direction: a stored base object does not satisfy a demand for the
  // derived class, while TagsNumberClassesAndObjectsTogether reads a CSampleOther where
  // CSampleBase is asked for.
  EXPECT_THROW(ar.ReadNewObject(RUNTIME_CLASS(CSampleOther)), CArchiveException);
}

TEST(ArchiveObjects, MessagesNameTheFieldAndOffset) {
  // The count 2 lies at offset 0, the marker at 2, the length 3 at 5 and the characters from 6.
  // Three characters need 6 bytes and 2 are left. The offset reported is that of the characters,
  // not of their length, and entries are counted from 1.
  const auto bytes = Bytes({0x02, 0x00, 0xFF, 0xFE, 0xFF, 0x03, 'a', 0});
  CArchive ar(bytes);
  try {
    CStringArray list;
    CArchive::Field field(ar, "shops");
    list.Serialize(ar);
    FAIL();
  } catch (const CArchiveException& e) {
    EXPECT_STREQ(e.what(),
                 "shops, entry 1: a text of 3 characters runs past the end (2 bytes left) at byte "
                 "offset 6");
  }
}
