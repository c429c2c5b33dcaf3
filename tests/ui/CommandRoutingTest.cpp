// Commands by number: menus, buttons and shortcuts of the frame reach the
// view, the document and the application, and only handled ones are enabled.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include <vector>

#include "CButton.h"
#include "CCeCommandBar.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CResources.h"
#include "CSingleDocTemplate.h"
#include "CView.h"
#include "CWinApp.h"
#include "StdCommands.h"
#include "UiTestSupport.h"
#include "WindowStyles.h"

namespace {
// Runs command numbers through a small application made of a test document, view and frame, and
// finds out which target answered from a shared log. Each handler appends its own text, so one
// comparison shows both the chosen targets and their order. The resources under IDR_TEST must be
// registered before a frame exists, because the frame fills its command bar from them while it is
// being created. SetUp then empties the log and lets OnFileNew build the document, frame and view
// that the tests use.
enum : UINT {
  IDR_TEST = 9200,
  ID_VIEW_ONLY = 32001,
  ID_BOTH = 32002,
  ID_DOC_ONLY = 32003,
  ID_NOBODY = 32004,
  ID_BUTTON = 32005,
};

std::vector<CString>& Log() {
  static std::vector<CString> log;
  return log;
}

class CTestDoc : public CDocument {
  MOTLOG_DECLARE_DYNCREATE(CTestDoc)
 public:
  CTestDoc() {
    // The view maps this number as well. The log then holds "view both" alone, so the first target
    // that handles a number ends its route.
    MapCommand(ID_BOTH, [] { Log().push_back("doc both"); });
    MapCommand(ID_DOC_ONLY, [] { Log().push_back("doc only"); });
  }
};
MOTLOG_IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CTestView : public CView {
  MOTLOG_DECLARE_DYNCREATE(CTestView)
 public:
  CTestView() {
    MapCommand(ID_VIEW_ONLY, [] { Log().push_back("view only"); });
    MapCommand(ID_BOTH, [] { Log().push_back("view both"); });
    MapCommand(ID_BUTTON, [] { Log().push_back("button"); });
  }
  int OnCreate() override {
    // The view is the parent and ID_BUTTON the control's number, so a click comes back to the view
    // as that command.
    m_button.Create("Go", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 16), this, ID_BUTTON);
    return 0;
  }
  void OnDraw(CDC*) override {}
  CButton m_button;
};
MOTLOG_IMPLEMENT_DYNCREATE(CTestView, CView)

class CTestFrame : public CFrameWnd {
  MOTLOG_DECLARE_DYNCREATE(CTestFrame)
 public:
  int OnCreate() override {
    // The order matters: the bar must exist before it can take a menu and buttons, and || stops at
    // the first step that fails.
    if (!m_bar.Create(this) || !m_bar.InsertMenuBar(IDR_TEST) || !m_bar.LoadToolBar(IDR_TEST)) {
      return -1;
    }
    return 0;
  }
  CCeCommandBar m_bar;
};
MOTLOG_IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

class CTestApp : public CWinApp {
 public:
  CTestApp() : CWinApp("Test") {
    MapCommand(ID_APP_ABOUT, [] { Log().push_back("app about"); });
  }
};

class CommandRoutingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    CResources::AddString(IDR_TEST, "Test\n\nTest\nTest files (*.tst)\n.tst\nTest.Document\nTest");
    // The part after the line break becomes the action's tooltip, "View".
    CResources::AddString(ID_VIEW_ONLY, "Run the view's command\nView");
    // ID_NOBODY stands in a menu and on the toolbar although no target maps it, so that its action
    // exists and can be seen disabled.
    CResources::AddMenuBar(
        IDR_TEST,
        {{{"File", 0, {{"View Only", ID_VIEW_ONLY, {}}, {"", 0, {}}, {"Exit", ID_APP_EXIT, {}}}},
          1,
          0},
         {{"Edit", 0, {{"Both", ID_BOTH, {}}, {"Document", ID_DOC_ONLY, {}}}}, 2, 0},
         {{"Tools", 0, {{"Nobody", ID_NOBODY, {}}, {"About", ID_APP_ABOUT, {}}}}, 3, 0}});
    CResources::AddToolBar(IDR_TEST, {{ID_VIEW_ONLY, 0}, {ID_NOBODY, 0}});
    // ID_FILE_NEW appears in this table only, in no menu or button, and still gets an action.
    CResources::AddAccelerators(IDR_TEST, {{"Ctrl+N", ID_FILE_NEW}, {"Ctrl+Q", ID_APP_EXIT}});
  }
  void SetUp() override {
    Log().clear();
    app.AddDocTemplate(new CSingleDocTemplate(IDR_TEST, RUNTIME_CLASS(CTestDoc),
                                              RUNTIME_CLASS(CTestFrame), RUNTIME_CLASS(CTestView)));
    app.OnFileNew();
    frame = dynamic_cast<CTestFrame*>(app.m_pMainWnd);
    // A fatal failure in SetUp keeps the test body from running, so the tests use the frame
    // without checking it again.
    ASSERT_NE(frame, nullptr);
  }
  CTestApp app;
  CTestFrame* frame = nullptr;
};

TEST_F(CommandRoutingTest, NumbersReachViewThenDocumentThenApplication) {
  frame->SendCommand(ID_VIEW_ONLY);
  frame->SendCommand(ID_BOTH);
  frame->SendCommand(ID_DOC_ONLY);
  frame->SendCommand(ID_APP_ABOUT);
  // Nothing handles this number, so five commands leave four entries.
  frame->SendCommand(ID_NOBODY);
  EXPECT_EQ(Log(), (std::vector<CString>{"view only", "view both", "doc only", "app about"}));
}

TEST_F(CommandRoutingTest, MenuItemsButtonsAndShortcutsShareOneActionPerNumber) {
  EXPECT_EQ(frame->m_bar.GetMenuTitles(), (std::vector<CString>{"File", "Edit", "Tools"}));
  EXPECT_EQ(frame->m_bar.GetButtonCommands(), (std::vector<UINT>{ID_VIEW_ONLY, ID_NOBODY}));
  QAction* viewOnly = frame->GetCommandAction(ID_VIEW_ONLY);
  // The menu resource says "View Only" without an ampersand; the mnemonic is added when the menu
  // is built.
  EXPECT_EQ(viewOnly->text(), QStringLiteral("&View Only"));  // Alt+V in its menu
  EXPECT_EQ(viewOnly->toolTip(), QStringLiteral("View"));
  viewOnly->trigger();
  EXPECT_EQ(Log(), std::vector<CString>{"view only"});
  // Enabled exactly when some target handles the number.
  EXPECT_TRUE(viewOnly->isEnabled());
  EXPECT_FALSE(frame->GetCommandAction(ID_NOBODY)->isEnabled());
  EXPECT_FALSE(frame->GetCommandAction(ID_FILE_NEW)->isEnabled());
  EXPECT_EQ(frame->GetCommandAction(ID_APP_EXIT)->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+Q")));
  // None of the test classes maps this number, so its handler comes from a base class.
  EXPECT_TRUE(frame->GetCommandAction(ID_APP_EXIT)->isEnabled());
}

TEST_F(CommandRoutingTest, ViewButtonsRaiseTheirNumberInTheView) {
  auto* view = dynamic_cast<CTestView*>(frame->GetActiveView());
  ASSERT_NE(view, nullptr);
  // QPushButton::click raises the signal before it returns, so the log can be read without running
  // the event loop.
  qobject_cast<QPushButton*>(view->m_button.GetWidget())->click();
  EXPECT_EQ(Log(), std::vector<CString>{"button"});
}

TEST_F(CommandRoutingTest, TitleFollowsTheDocument) {
  CDocument* doc = frame->GetActiveDocument();
  EXPECT_EQ(frame->GetWidget()->windowTitle(), QStringLiteral("Untitled - Test"));
  doc->SetTitle("Roadster");
  EXPECT_EQ(frame->GetWidget()->windowTitle(), QStringLiteral("Roadster - Test"));
}
}  // namespace
