// The number fields of the record editors, the car profile dialog and the
// preferences: each shows the stored value so that OK stores it again
// unchanged, and each is wide enough for its largest value.
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "AppFixture.h"
#include "CFuelRecordDlg.h"
#include "CMaintenancePropertySheet.h"

namespace {
using Fuel = CFuelRecordDlg;

// The offset of the first byte where `a` and `b` differ; -1 when equal.
long FirstDifference(const std::vector<BYTE>& a, const std::vector<BYTE>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return static_cast<long>(i);
  }
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}
using P1 = CMaintenancePropertyPage1;
using P2 = CMaintenancePropertyPage2;

struct StoredValue {
  const char* name;
  float value;
  const char* shown;  // the text every number field shows for it
};

class NumberFieldsTest : public AppFixture, public ::testing::WithParamInterface<StoredValue> {
 protected:
  // A profile whose every number field (but the year) holds `v`: a fill-up
  // on 5 March 2003 and a service visit on 20 April 2003.
  void StartWithEverywhere(float v) {
    CMotlogord log;
    log.GetProfile()->InitNew();
    log.GetProfile()->SetName("Roadster");
    log.GetProfile()->SetYear(2001);
    log.GetProfile()->SetOriginalOdometer(v);
    log.GetPrefs()->LoadFromSettings();
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->SetDate(CTime(2003, 3, 5, 12, 0, 0));
    fill->SetStartOdometer(v);
    fill->SetOdometer(v);
    fill->SetQuantity(v);
    fill->SetCost(v);
    fill->SetConditions("City");
    fill->ComputeEconomy();
    log.AddRecord(std::move(fill));
    auto service = std::make_unique<CMaintenanceRecord>();
    service->SetDate(CTime(2003, 4, 20, 12, 0, 0));
    service->SetNextServiceDate(CTime(2003, 10, 20, 12, 0, 0));
    service->SetOdometer(v);
    service->SetNextOdometer(v);
    service->SetPartsCost(v);
    service->SetLaborCost(v);
    service->SetCost(v);
    service->SetItem("Oil Change");
    service->SetAppointment(0);
    log.AddRecord(std::move(service));
    log.Recompute();  // the stored figures, as the program saves them
    ASSERT_TRUE(CProfileFile::Write(docs + "/Roadster.cmr", log, nullptr));
    LastProfileIs(docs, "Roadster");
    Start();
  }
};

TEST_P(NumberFieldsTest, OkInEveryEditorLeavesTheProfileByteForByte) {
  const StoredValue c = GetParam();
  StartWithEverywhere(c.value);
  const CString file = docs + "/Roadster.cmr";
  const std::vector<BYTE> before = Bytes(file);
  ASSERT_FALSE(before.empty());
  const CString shown(c.shown);

  // The fill-up (shown second: the tree is newest first).
  Tree().SelectItem(RecordItem(1));
  driver.OnNextDialog([&](CDialogDriver& d) {
    for (int id : {Fuel::IDC_START_ODOMETER, Fuel::IDC_CURRENT_ODOMETER, Fuel::IDC_QUANTITY,
                   Fuel::IDC_FUEL_COST}) {
      EXPECT_EQ(d.GetText(id), shown) << id;
    }
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  EXPECT_EQ(FirstDifference(Bytes(file), before), -1) << "fuel dialog";

  // The service visit, with both pages shown, so that both exchange.
  Tree().SelectItem(RecordItem(0));
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(P1::IDC_ODOMETER), shown);
    EXPECT_EQ(d.GetText(P1::IDC_NEXT_ODOMETER), shown);
    ASSERT_TRUE(d.SelectPage(1));
    EXPECT_EQ(d.GetText(P2::IDC_PARTS), shown);
    EXPECT_EQ(d.GetText(P2::IDC_LABOR), shown);
    EXPECT_EQ(d.GetText(P2::IDC_TOTAL), shown);
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  EXPECT_EQ(FirstDifference(Bytes(file), before), -1) << "maintenance sheet";

  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(IDC_ORIGINAL_ODOMETER), shown);
    EXPECT_EQ(d.GetText(IDC_CAR_YEAR), CString("2001"));
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(FirstDifference(Bytes(file), before), -1) << "car profile dialog";
  EXPECT_EQ(driver.Dialogs().size(), 3u);
  EXPECT_TRUE(driver.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, NumberFieldsTest,
                         ::testing::Values(StoredValue{"Odometer", 123456.7f, "123456.7"},
                                           StoredValue{"TenMillion", 9999999.5f, "10000000"},
                                           StoredValue{"Tenth", 0.1f, "0.1"},
                                           StoredValue{"Thousandth", 0.001f, "0.001"},
                                           StoredValue{"Cents", 65535.99f, "65535.99"},
                                           StoredValue{"Million", 1234567.0f, "1234567"}),
                         [](const ::testing::TestParamInfo<StoredValue>& info) {
                           return std::string(info.param.name);
                         });

// Whether the edit shows `text` whole, without scrolling it.
bool ShowsWhole(const QLineEdit* edit, const QString& text) {
  QStyleOptionFrame frame;
  frame.initFrom(edit);
  frame.rect = edit->rect();
  frame.lineWidth =
      edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
  const QRect contents = edit->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &frame, edit)
                             .marginsRemoved(edit->textMargins());
  // QLineEdit keeps 2 pixels free on either side, and the cursor takes one.
  return QFontMetrics(edit->font()).horizontalAdvance(text) + 2 * 2 + 1 <= contents.width();
}

struct WidestText {
  int id;
  const char* text;
};

// Every field of the dialog on screen shows its widest text whole.
void ExpectWideEnough(CDialogDriver& d, std::initializer_list<WidestText> fields) {
  for (const WidestText& f : fields) {
    CWnd* control = d.GetControl(f.id);
    ASSERT_NE(control, nullptr) << f.id;
    const auto* edit = qobject_cast<const QLineEdit*>(control->GetWidget());
    ASSERT_NE(edit, nullptr) << f.id;
    EXPECT_TRUE(ShowsWhole(edit, QString::fromLatin1(f.text)))
        << f.text << " in field " << f.id << " of " << edit->width() << " pixels";
  }
}

class NumberFieldWidthTest : public AppFixture {};

TEST_F(NumberFieldWidthTest, EveryFieldShowsItsLargestValueWhole) {
  StartWithTheSample();
  // Bounded fields: the bound with a decimal more; the others as the
  // odometers. The running total shows two decimals.
  driver.OnNextDialog([](CDialogDriver& d) {
    // The row's label and check box keep room for their texts beside it.
    const QWidget* label = d.GetControl(Fuel::IDC_LABEL_START_ODOMETER)->GetWidget();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(QStringLiteral("Start Odometer:")),
              label->width());
    const QWidget* unknown = d.GetControl(Fuel::IDC_START_UNKNOWN)->GetWidget();
    EXPECT_LE(unknown->sizeHint().width(), unknown->width());
    ExpectWideEnough(d, {{Fuel::IDC_START_ODOMETER, "123987.6"},
                         {Fuel::IDC_START_ODOMETER, "9999999.9"},
                         {Fuel::IDC_CURRENT_ODOMETER, "99999999.9"},
                         {Fuel::IDC_QUANTITY, "99999999.9"},
                         {Fuel::IDC_FUEL_COST, "99999999.9"}});
    d.PressCancel();
  });
  Command(ID_ADD_FUEL_RECORD);
  driver.OnNextDialog([](CDialogDriver& d) {
    ExpectWideEnough(d, {{P1::IDC_ODOMETER, "99999999.9"},
                         {P1::IDC_NEXT_ODOMETER, "99999999.9"},
                         {P1::IDC_WARRANTY, "1000"}});
    ASSERT_TRUE(d.SelectPage(1));
    ExpectWideEnough(d, {{P2::IDC_PARTS, "99999999.9"},
                         {P2::IDC_LABOR, "99999999.9"},
                         {P2::IDC_TOTAL, "100000000.00"}});
    d.PressCancel();
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  driver.OnNextDialog([](CDialogDriver& d) {
    ExpectWideEnough(d, {{IDC_CAR_YEAR, "3000"}, {IDC_ORIGINAL_ODOMETER, "100000000"}});
    d.PressCancel();
  });
  Command(ID_FILE_EDIT_PROFILE);
  driver.OnNextDialog([](CDialogDriver& d) {
    ExpectWideEnough(d, {{IDC_REMINDER_MINUTES, "525600"}});  // a year
    d.PressCancel();
  });
  Command(ID_TOOLS_PREFERENCES);
  EXPECT_EQ(driver.Dialogs().size(), 4u);
}
}  // namespace
