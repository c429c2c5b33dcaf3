#include "CPropertySheet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CDialogDriver.h"
#include "CResources.h"
#include "DialogBuilder.h"
#include "IUiDriver.h"
#include "ModalWindow.h"
#include "QtString.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
// Ctrl+Tab and Ctrl+PageDown turn to the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp to the one before, from whichever field of the sheet has the
// focus: the keys reach the sheet before the field, so that a date field
// does not take Ctrl+PageDown for the next month.
class PageKeys : public QObject {
 public:
  PageKeys(QWidget* sheet, QTabWidget* tabs) : QObject(sheet), m_sheet(sheet), m_tabs(tabs) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(target);
    if (widget == nullptr || widget->window() != m_sheet) return false;
    const int step = Step(*static_cast<QKeyEvent*>(event));
    if (step == 0 || m_tabs->count() < 2) return false;
    if (event->type() == QEvent::ShortcutOverride) {
      // No shortcut of the window takes the key: it comes as a key press.
      event->accept();
      return true;
    }
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) % m_tabs->count());
    return true;
  }

 private:
  static int Step(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier) {
      if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_PageDown) return 1;
      if (key.key() == Qt::Key_PageUp) return -1;
    }
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) &&
        (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab)) {
      return -1;
    }
    return 0;
  }

  QWidget* m_sheet;
  QTabWidget* m_tabs;
};
}  // namespace

struct CPropertySheet::Impl {
  QTabWidget* tabs = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  bool switching = false;
};

CPropertySheet::CPropertySheet(const CString& caption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pImpl(std::make_unique<Impl>()),
      m_strCaption(caption),
      m_pParentWnd(pParentWnd),
      m_nStartPage(iSelectPage) {}

// The pages are not touched here: a derived sheet that holds its pages as
// members has destroyed them already, and DoModal released their controls.
CPropertySheet::~CPropertySheet() { DestroyWindow(); }

void CPropertySheet::AddPage(CPropertyPage* pPage) { m_pages.push_back(pPage); }

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[std::size_t(nPage)] : nullptr;
}

INT_PTR CPropertySheet::DoModal() {
  if (m_pages.empty()) return -1;
  auto* window = new ModalWindow(
      ModalParentWidget(m_pParentWnd), [this] { OnOK(); }, [this] { OnCancel(); });
  AttachWidget(window, m_pParentWnd, 0);
  window->setWindowTitle(ToQString(m_strCaption));
  auto* layout = new QVBoxLayout(window);
  m_pImpl->tabs = new QTabWidget(window);
  layout->addWidget(m_pImpl->tabs);
  for (CPropertyPage* page : m_pages) {
    auto* container = new QWidget(m_pImpl->tabs);
    // A page keeps its room before it is first shown, so that the sheet
    // does not change its size when the user turns to it.
    if (const CDialogTemplate* tmpl = CResources::FindDialog(page->GetTemplateID())) {
      container->setMinimumSize(MeasureDialogControls(*tmpl, container));
    }
    page->AttachWidget(container, this, 0);
    page->m_bCreated = FALSE;
    m_pImpl->tabs->addTab(container, ToQString(page->GetCaption()));
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, window);
  m_pImpl->ok = buttons->button(QDialogButtonBox::Ok);
  m_pImpl->cancel = buttons->button(QDialogButtonBox::Cancel);
  // Also where Qt's own translations are not installed.
  m_pImpl->ok->setText(ToQString(Motlog::Tr("OK")));
  m_pImpl->cancel->setText(ToQString(Motlog::Tr("Cancel")));
  m_pImpl->ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, window, [this] { OnOK(); });
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, [this] { OnCancel(); });
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  new PageKeys(window, m_pImpl->tabs);

  m_nResult = -1;
  m_bEnded = FALSE;
  m_nActive = -1;
  const int start = m_nStartPage < m_pages.size() ? int(m_nStartPage) : 0;
  m_pImpl->switching = true;
  m_pImpl->tabs->setCurrentIndex(start);
  m_pImpl->switching = false;
  Activate(start);
  // As in a dialog, the first field of the page takes the focus.
  if (CPropertyPage* page = GetActivePage()) page->FocusFirstControl();
  QObject::connect(m_pImpl->tabs, &QTabWidget::currentChanged, window,
                   [this](int index) { OnTabChanged(index); });

  if (IUiDriver* driver = GetUiDriver()) {
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    CDialogDriver handle(this);
    driver->OnDialog(handle);
    if (!m_bEnded) OnCancel();
    if (!m_bEnded) EndDialog(IDCANCEL);
  } else {
    window->exec();
    if (!m_bEnded) m_nResult = IDCANCEL;
  }
  Teardown();
  return m_nResult;
}

void CPropertySheet::Teardown() {
  // Removing the pages' tabs moves the current tab; that is no page switch,
  // and must not check a page after the sheet has closed.
  m_pImpl->switching = true;
  for (CPropertyPage* page : m_pages) {
    page->DestroyControls();
    page->DestroyWindow();
    page->m_bCreated = FALSE;
  }
  m_pImpl->tabs = nullptr;
  m_pImpl->ok = nullptr;
  m_pImpl->cancel = nullptr;
  DestroyWindow();
  m_pImpl->switching = false;
}

void CPropertySheet::Activate(int nPage) {
  CPropertyPage* page = GetPage(nPage);
  if (page == nullptr) return;
  m_nActive = nPage;
  if (!page->m_bCreated) {
    page->m_bCreated = TRUE;
    page->CreateControls(page->GetWidget());
    PutButtonsLast(page);
    page->OnInitDialog();
  }
  page->OnSetActive();
}

void CPropertySheet::PutButtonsLast(CPropertyPage* pPage) {
  // The page's controls are made after the buttons, so Tab would reach OK
  // and Cancel before the page's first field.
  QWidget* last = pPage->LastInTabOrder();
  if (last == nullptr) return;
  QWidget::setTabOrder(last, m_pImpl->ok);
  QWidget::setTabOrder(m_pImpl->ok, m_pImpl->cancel);
}

void CPropertySheet::OnTabChanged(int nPage) {
  if (m_pImpl->switching || nPage == m_nActive) return;
  m_pImpl->switching = true;
  // Stay on the page while it checks its values.
  m_pImpl->tabs->setCurrentIndex(m_nActive);
  CPropertyPage* leaving = GetActivePage();
  const bool accepted = leaving == nullptr || leaving->OnKillActive();
  if (accepted) m_pImpl->tabs->setCurrentIndex(nPage);
  m_pImpl->switching = false;
  if (!accepted) return;
  Activate(nPage);
  // The new page's first field takes the focus from the page that was left
  // (Ctrl+Tab, a click on a tab); a user who moves along the tabs themselves
  // with the arrow keys stays there.
  if (QApplication::focusWidget() != m_pImpl->tabs->tabBar()) GetPage(nPage)->FocusFirstControl();
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (GetPage(nPage) == nullptr) return FALSE;
  if (m_pImpl->tabs == nullptr) {
    m_nStartPage = UINT(nPage);
    return TRUE;
  }
  m_pImpl->tabs->setCurrentIndex(nPage);
  return m_nActive == nPage;
}

void CPropertySheet::EndDialog(int nResult) {
  m_nResult = nResult;
  m_bEnded = TRUE;
  if (auto* window = dynamic_cast<ModalWindow*>(GetWidget())) window->Finish(nResult);
}

void CPropertySheet::OnOK() {
  CPropertyPage* active = GetActivePage();
  if (active != nullptr && !active->OnKillActive()) return;
  for (CPropertyPage* page : m_pages) {
    if (page->m_bCreated) page->OnOK();
  }
  EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
  for (CPropertyPage* page : m_pages) {
    if (page->m_bCreated) page->OnCancel();
  }
  EndDialog(IDCANCEL);
}
