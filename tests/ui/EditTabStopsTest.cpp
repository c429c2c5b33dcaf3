// Tab stops of a multi-line edit, in dialog units of the edit's font.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "CDialog.h"
#include "CDialogDriver.h"
#include "CEdit.h"
#include "CResources.h"
#include "CScriptedUiDriver.h"
#include "DialogBuilder.h"
#include "UiTestSupport.h"
#include "WindowStyles.h"

namespace {
enum : int { IDD_TABS = 9201, IDC_LINES = 100, IDC_LINE = 101 };

TEST(EditTabStopsTest, MultiLineEditsTakeStopsInDialogUnits) {
  EnsureQtApplication();
  CResources::AddDialog({IDD_TABS,
                         "Tabs",
                         150,
                         80,
                         0,
                         {{IDC_LINES, CtlKind::edit, "", 5, 5, 100, 40, ES_MULTILINE | ES_READONLY},
                          {IDC_LINE, CtlKind::edit, "", 5, 50, 100, 12, 0}}});
  // Made before the dialog, so that it can take over the modal run DoModal starts below.
  CScriptedUiDriver driver;
  CDialog dlg(IDD_TABS);
  // The starting values fail the checks after DoModal if the script never runs: 0 is not greater
  // than 0, and TRUE is not the refusal expected.
  qreal at24 = 0, at48 = 0, expected = 0;
  BOOL lineTakesStops = TRUE;
  driver.OnNextDialog([&](CDialogDriver& d) {
    auto* lines = dynamic_cast<CEdit*>(d.GetControl(IDC_LINES));
    auto* plain = qobject_cast<QPlainTextEdit*>(lines->GetWidget());
    EXPECT_TRUE(lines->SetTabStops(24));
    at24 = plain->tabStopDistance();
    expected = DialogUnitsToPixels(plain, 24, 0).width();
    lines->SetTabStops(48);
    at48 = plain->tabStopDistance();
    // This edit was added without ES_MULTILINE, so it must refuse the stops its neighbour took.
    lineTakesStops = dynamic_cast<CEdit*>(d.GetControl(IDC_LINE))->SetTabStops(24);
    d.PressCancel();
  });
  dlg.DoModal();
  EXPECT_GT(at24, 0);
  EXPECT_EQ(at24, expected);
  // One pixel of slack allows for rounding: 10.5 pixels rounded to 11 doubles to 22, while 48
  // units would give 21.
  EXPECT_NEAR(at48, 2 * at24, 1);
  EXPECT_FALSE(lineTakesStops);
}
}  // namespace
