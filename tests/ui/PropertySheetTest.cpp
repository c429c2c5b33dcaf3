// Property sheets: leaving a page checks it, a refused page keeps the user,
// a page never shown keeps its values, OK checks the page on screen, and the
// page's fields come first for the keyboard.
#include <gtest/gtest.h>

#include <QPushButton>

#include "CDataExchange.h"
#include "CDialogDriver.h"
#include "CPropertySheet.h"
#include "CResources.h"
#include "CScriptedUiDriver.h"
#include "UiTestSupport.h"

namespace {
enum : int { IDD_PAGE1 = 9101, IDD_PAGE2 = 9102, IDC_COUNT = 200, IDC_NOTE = 201 };

class CPage1 : public CPropertyPage {
 public:
  CPage1() : CPropertyPage(IDD_PAGE1) {}
  int m_nCount = 0;
  int m_nExchanges = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    ++m_nExchanges;
    DDX_Text(pDX, IDC_COUNT, m_nCount);
    DDV_MinMaxInt(pDX, m_nCount, 0, 1000);
  }
};

class CPage2 : public CPropertyPage {
 public:
  CPage2() : CPropertyPage(IDD_PAGE2) {}
  CString m_strNote;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NOTE, m_strNote); }
};

class PropertySheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    CResources::AddDialog(
        {IDD_PAGE1, "Page 1", 150, 80, 0, {{IDC_COUNT, CtlKind::edit, "", 5, 5, 60, 12, 0}}});
    CResources::AddDialog(
        {IDD_PAGE2, "Page 2", 150, 80, 0, {{IDC_NOTE, CtlKind::edit, "", 5, 5, 100, 12, 0}}});
  }
  void SetUp() override {
    sheet.AddPage(&page1);
    sheet.AddPage(&page2);
  }
  CScriptedUiDriver driver;
  CPage1 page1;
  CPage2 page2;
  CPropertySheet sheet{"Sheet"};
};

TEST_F(PropertySheetTest, PageNeverShownKeepsItsValues) {
  page1.m_nCount = 5;
  page2.m_strNote = "stored";
  std::vector<CString> tabs;
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetPageCount(), 2);
    EXPECT_EQ(d.GetActivePage(), 0);
    EXPECT_EQ(d.GetControl(IDC_NOTE), nullptr);  // page 2 has no controls yet
    d.SetText(IDC_COUNT, "6");
    EXPECT_TRUE(d.PressOK());
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(page1.m_nCount, 6);
  EXPECT_EQ(page2.m_strNote, CString("stored"));
  EXPECT_EQ(driver.DialogCaptions()[0], CString("Sheet"));
}

TEST_F(PropertySheetTest, RefusedPageKeepsTheUserUntilFixed) {
  page1.m_nCount = 5;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetText(IDC_COUNT, "1001");
    EXPECT_FALSE(d.SelectPage(1));
    EXPECT_EQ(d.GetActivePage(), 0);
    EXPECT_TRUE(d.HasFocus(IDC_COUNT));
    d.SetText(IDC_COUNT, "1000");
    EXPECT_TRUE(d.SelectPage(1));
    d.SetText(IDC_NOTE, "typed");
    // Back and forth: page 1 is not filled again, so nothing typed is lost.
    EXPECT_TRUE(d.SelectPage(0));
    EXPECT_EQ(d.GetText(IDC_COUNT), CString("1000"));
    EXPECT_TRUE(d.PressOK());
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0],
            CString("Please type a whole number between 0 and 1000 in this field."));
  EXPECT_EQ(page1.m_nCount, 1000);
  EXPECT_EQ(page2.m_strNote, CString("typed"));
}

TEST_F(PropertySheetTest, OKChecksThePageOnScreenAndCancelKeepsMembers) {
  page1.m_nCount = 5;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetText(IDC_COUNT, "x");
    EXPECT_FALSE(d.PressOK());
    EXPECT_TRUE(d.IsOpen());
    d.PressCancel();
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(page1.m_nCount, 5);
  EXPECT_EQ(driver.Messages().size(), 1u);
  // The sheet can be shown again; its pages start afresh.
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(IDC_COUNT), CString("5"));
    d.PressOK();
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(PropertySheetTest, ClosingChecksNoPageAfterwards) {
  // The page with checks is the second tab, so closing moves the tabs past it.
  CPropertySheet swapped("Swapped");
  swapped.AddPage(&page2);
  swapped.AddPage(&page1);
  page1.m_nCount = 5;
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_TRUE(d.SelectPage(1));
    d.SetText(IDC_COUNT, "x");
    d.PressCancel();
  });
  EXPECT_EQ(swapped.DoModal(), IDCANCEL);
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_EQ(page1.m_nCount, 5);
}

// Where Tab goes from `widget`: the next widget in its window's focus chain
// that takes the focus from the keyboard.
QWidget* NextTabStop(QWidget* widget) {
  for (QWidget* w = widget->nextInFocusChain(); w != nullptr && w != widget;
       w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(widget->window()) &&
        w->isEnabled()) {
      return w;
    }
  }
  return nullptr;
}

TEST_F(PropertySheetTest, PageFieldsTakeTheFocusBeforeOKAndCancel) {
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_TRUE(d.HasFocus(IDC_COUNT));
    for (int page : {0, 1}) {
      ASSERT_TRUE(d.SelectPage(page));
      const int field = page == 0 ? IDC_COUNT : IDC_NOTE;
      EXPECT_TRUE(d.HasFocus(field)) << page;
      // Tab from the page's last field reaches OK, then Cancel.
      auto* ok = qobject_cast<QPushButton*>(NextTabStop(d.GetControl(field)->GetWidget()));
      ASSERT_NE(ok, nullptr) << page;
      EXPECT_TRUE(ok->isDefault()) << page;
      auto* cancel = qobject_cast<QPushButton*>(NextTabStop(ok));
      ASSERT_NE(cancel, nullptr);
      EXPECT_FALSE(cancel->isDefault());
    }
    d.PressCancel();
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// A sheet that holds its pages as members, as the program's sheets do: its
// pages are gone before the base sheet is destroyed.
class COwningSheet : public CPropertySheet {
 public:
  COwningSheet() : CPropertySheet("Owning") {
    AddPage(&m_page1);
    AddPage(&m_page2);
  }
  CPage1 m_page1;
  CPage2 m_page2;
};

TEST_F(PropertySheetTest, SheetMayHoldItsPagesAsMembers) {
  for (int shown : {0, 1}) {
    auto owning = std::make_unique<COwningSheet>();
    owning->m_page1.m_nCount = 4;
    driver.OnNextDialog([&](CDialogDriver& d) {
      if (shown == 1) {
        EXPECT_TRUE(d.SelectPage(1));
      }
      EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(owning->DoModal(), IDOK);
    EXPECT_EQ(owning->m_page1.m_nCount, 4);
    owning.reset();
  }
}
}  // namespace
