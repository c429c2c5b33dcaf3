// The CSV rows and the values in them: quoting, line numbers, damage;
// numbers, dates in every order and time zone, flags, texts.
#include "CCsvReader.h"
#include "CImportValues.h"
#include "ImportFixture.h"

namespace {
// Checks how CSV text is split into rows and how the texts in them become numbers, dates, flags
// and strings. A small helper drains a reader into a vector, so the row tests can compare whole
// results, line numbers and errors. The value tests work through tables where an empty optional,
// or a year of 0, marks text that must be refused rather than read approximately. The guessing
// functions are given several samples of a column or file, because a single value is often
// ambiguous.
std::vector<CCsvRow> Rows(std::string_view text, char separator = ',') {
  CCsvReader reader(text, separator);
  std::vector<CCsvRow> rows;
  // The same object goes back to Next after its contents were moved out, so the helper relies on
  // Next filling it afresh.
  CCsvRow row;
  while (reader.Next(row)) rows.push_back(std::move(row));
  return rows;
}

TEST(CsvReaderTest, QuotesLineBreaksAndLineNumbers) {
  // The literal is split after the byte order mark because the "a" would otherwise be read as
  // another digit of the hex escape. The first field is expected to be a plain "a", without the
  // mark.
  const auto rows = Rows(
      "\xEF\xBB\xBF"
      "a,\"b, \"\"c\"\"\",d\r\n\"two\nlines\",x\n\nlast,\"\"");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].line, 1);
  EXPECT_EQ(rows[0].Texts(), (std::vector<std::string>{"a", "b, \"c\"", "d"}));
  EXPECT_EQ(rows[1].line, 2);  // its field runs over lines 2 and 3
  EXPECT_EQ(rows[1].Texts(), (std::vector<std::string>{"two\nlines", "x"}));
  EXPECT_TRUE(rows[2].IsBlank());
  EXPECT_EQ(rows[2].line, 4);
  EXPECT_EQ(rows[3].line, 5);
  EXPECT_EQ(rows[3].Texts(), (std::vector<std::string>{"last", ""}));
  EXPECT_TRUE(rows[3].error.IsEmpty());

  // The open quote swallows the rest of the text, "3,4" included, so there are two rows instead of
  // three, and the error carries the line where the damaged row starts.
  const auto broken = Rows("ok,1\n\"never closed,2\n3,4\n");
  ASSERT_EQ(broken.size(), 2u);
  EXPECT_EQ(broken[1].line, 2);
  EXPECT_EQ(broken[1].error.English(), "a quoted field is not closed before the end of the file");
  EXPECT_EQ(CCsvReader::GuessSeparator("a;b;c,d\n1;2;3"), ';');
  EXPECT_EQ(CCsvReader::GuessSeparator("a\tb\tc\n"), '\t');
  // One comma against one semicolon: the comma wins the tie.
  EXPECT_EQ(CCsvReader::GuessSeparator("a,b;c\n"), ',');
  // The title line holds no separator, so the line after it has to decide.
  EXPECT_EQ(CCsvReader::GuessSeparator("## Vehicle\nName;Make\n"), ';');
}

// Fields that the quotes break up are put together as spreadsheets mean
// them; a tab separator is no space before a quote; a lone CR ends a line.
TEST(CsvReaderTest, QuotesInsideAndAroundFields) {
  // Spaces before an opening quote are dropped, those after the closing quote are kept. Once a
  // field has been closed, or has begun without a quote, further quotes are ordinary characters.
  // In "ab"" the last two quotes read as one escaped quote, which leaves the field open and the
  // row damaged.
  const struct {
    const char* text;
    char separator;
    std::vector<std::vector<std::string>> rows;
    bool damaged;
  } cases[] = {
      {"\t\"a\"\tb", '\t', {{"", "a", "b"}}, false},
      {"  \"a,b\"  ,c", ',', {{"a,b  ", "c"}}, false},
      {"\"a\"b\"c\",d", ',', {{"ab\"c\"", "d"}}, false},
      {"x\"y\",z", ',', {{"x\"y\"", "z"}}, false},
      {"a\rb\r\nc", ',', {{"a"}, {"b"}, {"c"}}, false},
      {"\"ab\"\"", ',', {{"ab\""}}, true},
      {"a;\"b\"\"c\";", ';', {{"a", "b\"c", ""}}, false},
      {"\"\",\"\"\"\"", ',', {{"", "\""}}, false},
  };
  for (const auto& c : cases) {
    const auto rows = Rows(c.text, c.separator);
    std::vector<std::vector<std::string>> texts;
    for (const CCsvRow& row : rows) texts.push_back(row.Texts());
    EXPECT_EQ(texts, c.rows) << c.text;
    // Only the last row is examined, since an unclosed quote runs to the end of the text. A new
    // case must yield at least one row, because back() on an empty vector is undefined.
    EXPECT_EQ(!rows.back().error.IsEmpty(), c.damaged) << c.text;
  }
}

TEST(ImportValuesTest, Numbers) {
  // A grouping mark is accepted only where the groups are right: 1,234.50 reads as 1234.5, but
  // 12,34,567 is refused. With a decimal point, 1,5 is refused too, instead of becoming 15 or 1.5.
  const struct {
    const char* text;
    char decimal;
    std::optional<double> value;
  } cases[] = {
      {"42.10", '.', 42.1},
      {" $19.99 ", '.', 19.99},
      {"68,85", ',', 68.85},
      {"-3.5", '.', -3.5},
      {"1e5", '.', std::nullopt},
      {"1,234.50", '.', 1234.5},
      {"$1,040.32", '.', 1040.32},
      {"1.040,32 \xE2\x82\xAC", ',', 1040.32},
      {"1 040,5", ',', 1040.5},
      {"1'040.5", '.', 1040.5},
      {"-$5.00", '.', -5.0},
      {"12,34,567", '.', std::nullopt},
      {"1,040.32", ',', std::nullopt},
      {"1,5", '.', std::nullopt},
      {"1.5", ',', std::nullopt},
      {"12x", '.', std::nullopt},
      {"", '.', std::nullopt},
      {"nan", '.', std::nullopt},
      {"\xE2\x82\xAC"
       "7",
       '.', 7.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CImportValues::Number(c.text, c.decimal), c.value) << c.text;
  }
  // The decimal mark of a file: marks before exactly three digits tell nothing.
  EXPECT_EQ(CImportValues::GuessDecimal({"11,2", "30120", "39,20", "1/3/2024"}), ',');
  EXPECT_EQ(CImportValues::GuessDecimal({"1.040,32", "12,500"}), ',');
  EXPECT_EQ(CImportValues::GuessDecimal({"$1,040.32", "12,500", "11,2"}), '.');
  // No sample settles it here: 12,500 could be either, and the date and the flag are not numbers.
  // The point is the default.
  EXPECT_EQ(CImportValues::GuessDecimal({"12,500", "03.01.2024", "True"}), '.');
}

TEST(ImportValuesTest, DatesInEveryOrderAndTheirLimits) {
  using O = DateOrder;
  // A date that begins with a four-digit year reads the same under dayMonthYear as under
  // automatic. Days that do not exist, such as 2023-02-29, are refused, not rolled into the next
  // month. 1969-12-31 and 2106-03-01 lie outside an unsigned 32-bit count of seconds from 1970.
  const struct {
    const char* text;
    O order;
    int y, m, d, hh, mm, ss;  // y 0: not a date
  } cases[] = {
      {"2024-01-05", O::automatic, 2024, 1, 5, 0, 0, 0},
      {"2024-03-02 17:45", O::dayMonthYear, 2024, 3, 2, 17, 45, 0},
      {"2024-03-02T17:45:30", O::automatic, 2024, 3, 2, 17, 45, 30},
      {"2024-03-02T17:45:30Z", O::automatic, 0, 0, 0, 0, 0, 0},  // UTC, not local time
      {"2024/02/29", O::automatic, 2024, 2, 29, 0, 0, 0},
      {"05.01.2024", O::dayMonthYear, 2024, 1, 5, 0, 0, 0},
      {"1/5/2024", O::monthDayYear, 2024, 1, 5, 0, 0, 0},
      {"1/5/24 2:30 PM", O::monthDayYear, 2024, 1, 5, 14, 30, 0},
      {"12/31/99 12:05 AM", O::monthDayYear, 1999, 12, 31, 0, 5, 0},
      {"2023-02-29", O::automatic, 0, 0, 0, 0, 0, 0},
      {"2024-13-01", O::automatic, 0, 0, 0, 0, 0, 0},
      {"06/31/2023", O::monthDayYear, 0, 0, 0, 0, 0, 0},
      {"1969-12-31", O::automatic, 0, 0, 0, 0, 0, 0},
      {"2106-03-01", O::automatic, 0, 0, 0, 0, 0, 0},
      {"2024-01-05 25:00", O::automatic, 0, 0, 0, 0, 0, 0},
      {"5 Jan 2024", O::automatic, 0, 0, 0, 0, 0, 0},
      {"1/5/2024", O::yearMonthDay, 0, 0, 0, 0, 0, 0},
  };
  for (const char* zone : {"UTC", "America/New_York", "Asia/Kolkata", "Pacific/Kiritimati"}) {
    TimeZone tz(zone);
    for (const auto& c : cases) {
      const std::optional<CTime> date = CImportValues::Date(c.text, c.order);
      if (c.y == 0) {
        EXPECT_FALSE(date) << c.text;
        continue;
      }
      // Must stop the test, as the lines below dereference the optional.
      ASSERT_TRUE(date) << c.text << " in " << zone;
      // The file's day is the day the program shows, in every zone.
      EXPECT_EQ(date->GetYear(), c.y) << c.text << " in " << zone;
      EXPECT_EQ(date->GetMonth(), c.m) << c.text;
      EXPECT_EQ(date->GetDay(), c.d) << c.text << " in " << zone;
      // The time is compared as seconds of the day: 2:30 PM gives 14 * 3600 + 30 * 60 = 52200 on
      // both sides.
      EXPECT_EQ(date->GetHour() * 3600 + date->GetMinute() * 60 + date->GetSecond(),
                c.hh * 3600 + c.mm * 60 + c.ss)
          << c.text;
    }
  }
  // Only 25/04/2024 decides, since 25 cannot be a month; it outweighs the order passed as the
  // second argument.
  EXPECT_EQ(CImportValues::GuessDateOrder({"2024-01-30", "03/04/2024", "25/04/2024"},
                                          DateOrder::monthDayYear),
            DateOrder::dayMonthYear);
  EXPECT_EQ(CImportValues::GuessDateOrder({"03/04/2024", "04/25/2024"}, DateOrder::dayMonthYear),
            DateOrder::monthDayYear);
  // A column that cannot tell, unless every date reads the same either way.
  EXPECT_EQ(CImportValues::GuessDateOrder({"03/04/2024", "2024-05-06"}, DateOrder::dayMonthYear),
            DateOrder::automatic);
  // 01/01 and 7.7 give the same day in either order, so the order passed in is returned.
  EXPECT_EQ(CImportValues::GuessDateOrder({"01/01/2024", "2024-05-06", "7.7.2024"},
                                          DateOrder::dayMonthYear),
            DateOrder::dayMonthYear);
  // Dates that disagree: the many decide, whichever comes first; as many of
  // each cannot tell.
  EXPECT_EQ(CImportValues::GuessDateOrder({"13/1/2024", "1/20/2024", "2/25/2024"},
                                          DateOrder::dayMonthYear),
            DateOrder::monthDayYear);
  EXPECT_EQ(CImportValues::GuessDateOrder({"1/20/2024", "13/1/2024", "14/2/2024"},
                                          DateOrder::monthDayYear),
            DateOrder::dayMonthYear);
  EXPECT_EQ(CImportValues::GuessDateOrder({"13/1/2024", "1/20/2024"}, DateOrder::monthDayYear),
            DateOrder::automatic);
  // The day-first reading comes first in the pair, the month-first one second, both written year
  // first.
  EXPECT_EQ(CImportValues::BothReadings("03/01/2026"),
            std::make_pair(std::string("2026-01-03"), std::string("2026-03-01")));
  // 13 cannot be a month, so the day-first reading is left empty.
  EXPECT_EQ(CImportValues::BothReadings("03/13/2026"),
            std::make_pair(std::string(), std::string("2026-03-13")));
}

TEST(ImportValuesTest, FlagsAndTexts) {
  EXPECT_EQ(CImportValues::Flag("True"), true);
  EXPECT_EQ(CImportValues::Flag(" yes "), true);
  // An empty field counts as false, whereas an unknown word gives no value at all, so callers can
  // tell the two apart.
  EXPECT_EQ(CImportValues::Flag(""), false);
  EXPECT_EQ(CImportValues::Flag("0"), false);
  EXPECT_EQ(CImportValues::Flag("maybe"), std::nullopt);
  // UTF-8 stays UTF-8; other bytes are Windows-1252; controls become spaces.
  EXPECT_EQ(CImportValues::Text("Br\xC3\xBC"
                                "cke"),
            CString(u"Br\u00FCcke"));
  // 0xFC followed by "c" is not valid UTF-8, so the bytes are read as Windows-1252. The control
  // character at the end becomes a space, and that space is not trimmed.
  EXPECT_EQ(CImportValues::Text("Br\xFC"
                                "cke\x1B"),
            CString(u"Br\u00FCcke "));
}
}  // namespace
