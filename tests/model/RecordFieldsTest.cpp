// The tables of each kind's fields: one entry a field, wired to the member it
// names, and every field that can be written kept by the profile file.
#include <cmath>
#include <set>
#include <string>

#include "CLocaleFormatter.h"
#include "CRecordFields.h"
#include "ModelFixture.h"

namespace {
std::string Text(const CRecordField& field, const CRecordBase& record) {
  struct Print {
    std::string& out;
    void operator()(std::u16string_view v) const { out = "text " + CString(v).ToUtf8(); }
    void operator()(float v) const { out = "number " + std::to_string(v); }
    void operator()(long long v) const { out = "integer " + std::to_string(v); }
    void operator()(bool v) const { out = v ? "flag true" : "flag false"; }
    void operator()(CTime v) const { out = "date " + std::to_string(v.GetTime()); }
  };
  std::string out;
  field.VisitValue(record, Print{out});
  return out;
}

// Gives the `n`th writable field a value no other field gets.
void Write(const CRecordField& field, CRecordBase& record, int n) {
  if (field.setText != nullptr) field.setText(record, CString::Format("text %d", n));
  if (field.setNumber != nullptr) field.setNumber(record, 100.5f + static_cast<float>(n));
  if (field.setInteger != nullptr) field.setInteger(record, 1000 + n);
  if (field.setFlag != nullptr) field.setFlag(record, true);
  if (field.setDate != nullptr) field.setDate(record, CTime(1080000000u + 86400u * n));
}
// A new record of `kind` with the defaults of its own InitNew.
std::unique_ptr<CRecordBase> New(DWORD kind) {
  std::unique_ptr<CRecordBase> record = CMotlogord::CreateRecord(static_cast<int>(kind));
  if (kind == RECORD_FUEL) static_cast<CFuelMileageRecord&>(*record).InitNew();
  if (kind == RECORD_MAINTENANCE) static_cast<CMaintenanceRecord&>(*record).InitNew();
  return record;
}
}  // namespace

TEST(RecordFieldsTest, EachKindListsItsFieldsOnceAfterTheSharedOnes) {
  const auto fuel = CRecordFields::Of(RECORD_FUEL);
  const auto service = CRecordFields::Of(RECORD_MAINTENANCE);
  for (const auto& fields : {fuel, service}) {
    std::set<std::string> names;
    std::set<int> columns, lines;
    bool inShared = true;
    for (const CRecordField& f : fields) {
      SCOPED_TRACE(f.name);
      EXPECT_TRUE(names.insert(f.name).second);
      EXPECT_TRUE(!f.shared || inShared) << "a shared field after the kind's own";
      inShared = inShared && f.shared;
      // The reader of its kind of value and no other; a writer, if any, alike.
      const bool readers[] = {f.getText != nullptr, f.getNumber != nullptr, f.getInteger != nullptr,
                              f.getFlag != nullptr, f.getDate != nullptr};
      const bool writers[] = {f.setText != nullptr, f.setNumber != nullptr, f.setInteger != nullptr,
                              f.setFlag != nullptr, f.setDate != nullptr};
      for (int v = 0; v < 5; ++v) {
        EXPECT_EQ(readers[v], v == static_cast<int>(f.value));
        if (v != static_cast<int>(f.value)) {
          EXPECT_FALSE(writers[v]);
        }
      }
      if (f.pageColumn > 0) {
        EXPECT_TRUE(columns.insert(f.pageColumn).second);
        EXPECT_NE(f.pageHeading, nullptr);
      }
      if (f.treeOrder > 0) {
        EXPECT_TRUE(lines.insert(f.treeOrder).second);
        EXPECT_NE(f.treeLine, nullptr);
      }
    }
    // The page's cells are numbered from 1 without a gap.
    EXPECT_EQ(columns.empty() ? 0 : *columns.rbegin(), static_cast<int>(columns.size()));
  }
  // Both kinds begin with the same shared fields, so that a table of every
  // record has one column for each.
  std::size_t shared = 0;
  while (shared < fuel.size() && fuel[shared].shared) ++shared;
  ASSERT_GT(shared, 0u);
  for (std::size_t i = 0; i < shared; ++i) {
    EXPECT_TRUE(service[i].shared);
    EXPECT_STREQ(fuel[i].name, service[i].name);
  }
  EXPECT_FALSE(service[shared].shared);
  EXPECT_EQ(CRecordFields::Of(RECORD_NONE).size(), shared);
}

TEST_F(ModelTest, EveryWrittenFieldReadsBackAndSurvivesTheProfileFile) {
  for (const DWORD kind : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    SCOPED_TRACE(CRecordFields::KindName(kind));
    const auto fields = CRecordFields::Of(kind);
    std::unique_ptr<CRecordBase> record = New(kind);
    ASSERT_EQ(CRecordFields::KindOf(*record), kind);
    for (std::size_t i = 0; i < fields.size(); ++i) Write(fields[i], *record, static_cast<int>(i));
    std::vector<std::string> written(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      SCOPED_TRACE(fields[i].name);
      written[i] = Text(fields[i], *record);
      const bool writable = fields[i].setText || fields[i].setNumber || fields[i].setInteger ||
                            fields[i].setFlag || fields[i].setDate;
      if (!writable) continue;
      // Written alone into a new record, the field shows its value, and the
      // same as among all the others: no writer lands in another's member.
      std::unique_ptr<CRecordBase> alone = New(kind);
      const std::string before = Text(fields[i], *alone);
      Write(fields[i], *alone, static_cast<int>(i));
      EXPECT_NE(Text(fields[i], *alone), before);
      EXPECT_EQ(Text(fields[i], *alone), written[i]);
    }
    CMotlogord log;
    log.GetProfile()->InitNew();
    log.AddRecord(std::move(record));
    const auto loaded = CProfileFile::Load(CProfileFile::Store(log));
    ASSERT_EQ(loaded->GetRecordCount(), 1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].unit == CFieldUnit::economy) continue;  // derived on loading
      EXPECT_EQ(Text(fields[i], *loaded->GetRecord(0)), written[i]) << fields[i].name;
    }
  }
}

// A field's row in its kind's editor: a control that shows its kind of
// value and can write it back, numbers no other control of the dialog has,
// turns in the exchange from 1 without a gap, and one field with a label a
// line (the check boxes beside it carry their own texts).
TEST(RecordFieldsTest, EachEditorRowShowsItsKindOfValueUnderNumbersOfItsOwn) {
  using C = CFieldControl;
  for (const DWORD kind : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    SCOPED_TRACE(CRecordFields::KindName(kind));
    std::set<int> ids, turns;
    std::set<int> labelled;  // lines with a labelled field
    std::size_t rows = 0;
    for (const CRecordField& f : CRecordFields::Of(kind)) {
      const CFieldEditor& row = f.editor;
      SCOPED_TRACE(f.name);
      EXPECT_EQ(row.control == C::none, row.exchange == 0);
      if (row.control == C::none) continue;
      ++rows;
      EXPECT_TRUE(turns.insert(row.exchange).second);
      EXPECT_TRUE(ids.insert(row.id).second) << row.id;
      EXPECT_GT(row.line, 0);
      EXPECT_GT(row.width, 0);
      EXPECT_NE(row.text, nullptr);
      bool writes = false;
      switch (row.control) {
        case C::number:
          writes = (f.value == CFieldValue::number && f.setNumber != nullptr) ||
                   (f.value == CFieldValue::integer && f.setInteger != nullptr);
          break;
        case C::notes:
        case C::history:
          writes = f.value == CFieldValue::text && f.setText != nullptr;
          break;
        case C::date:
          writes = f.value == CFieldValue::date && f.setDate != nullptr;
          break;
        case C::check:
          writes = f.value == CFieldValue::flag && f.setFlag != nullptr;
          break;
        case C::none:
          break;
      }
      EXPECT_TRUE(writes);
      if (row.control == C::check) {
        EXPECT_EQ(row.labelId, 0);
      } else {
        EXPECT_FALSE(row.trailing);
        EXPECT_NE(row.labelId, 0);
        EXPECT_TRUE(ids.insert(row.labelId).second) << row.labelId;
        EXPECT_TRUE(labelled.insert(row.line).second) << "two labelled fields on line " << row.line;
      }
    }
    EXPECT_EQ(turns.empty() ? 0 : *turns.rbegin(), static_cast<int>(turns.size()));
    EXPECT_EQ(CRecordFields::EditorRows(kind).size(), rows);
  }
  // The fill-up's dialog shows its fields; a service visit has its sheet.
  EXPECT_FALSE(CRecordFields::EditorRows(RECORD_FUEL).empty());
  EXPECT_TRUE(CRecordFields::EditorRows(RECORD_MAINTENANCE).empty());
}

TEST_F(ModelTest, AFillUpsPricePerUnitIsItsCostOverItsQuantityAndNoneWithoutOne) {
  const CRecordField* price = nullptr;
  for (const CRecordField& f : CRecordFields::Of(RECORD_FUEL)) {
    if (std::string(f.name) == "pricePerVolume") price = &f;
  }
  ASSERT_NE(price, nullptr);
  // Only the CSV carries it by name, after its currency column; the tree's
  // line follows every other line of the fill-up.
  EXPECT_EQ(price->outputs, CRecordField::csvEnd);
  EXPECT_EQ(CRecordFields::TreeLines(RECORD_FUEL).back(), price);
  CUserPreferences prefs;
  prefs.SetVolumeUnits("Liters");
  const CLocaleFormatter formatter;
  const CFieldShow show{formatter, prefs, nullptr};
  const struct {
    float cost, quantity;
    const char* line;  // empty: no line
  } cases[] = {{45.5f, 30.1f, "Price: $1.512/Lit"},
               {0.0f, 40.0f, "Price: $0.000/Lit"},
               {61.6f, 38.5f, "Price: $1.600/Lit"},
               {30.0f, 0.0f, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto fill = Fill(CTime(2004, 3, 5, 12, 0, 0), 1300, c.cost, c.quantity, 1000);
    const float value = price->getNumber(*fill);
    if (c.quantity == 0) {
      EXPECT_TRUE(std::isnan(value));
    } else {
      EXPECT_FLOAT_EQ(value, c.cost / c.quantity);
    }
    EXPECT_EQ(price->treeLine(*fill, show).ToUtf8(), c.line);
  }
}
