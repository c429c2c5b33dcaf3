/*
 * Wraps one Qt widget in the window calls the rest of the program uses. The link runs both ways:
 * the window holds a guarded pointer to its widget, and the widget carries the window's address in
 * a property. AttachWidget sets both ends and DestroyWindow clears them. Calls that reach the
 * widget through GetWidget test for null first, so before creation or after destruction they do
 * nothing or give an empty or FALSE result. The text calls choose by the widget's class and
 * convert line breaks and access keys on the way.
 */
#include "CWnd.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "CFrameWnd.h"
#include "DialogBuilder.h"
#include "QtString.h"
#include "internal/Mnemonics.h"

MOTLOG_IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {
constexpr const char* kWndProperty = "motlogWnd";

// Stored texts keep "\r\n" between lines, as profiles have always held them.
QString FromWindowsLines(const CString& text) {
  QString s = ToQString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}
// Labels and check boxes of a dialog carry an access key the program's text
// does not have: it reads and writes its own text, and the key stays.
bool HasAccessKey(const QWidget* w) { return w->property(kAccessKeyProperty).toBool(); }
QString KeepAccessKey(const QWidget* w, const QString& old, const QString& text) {
  return HasAccessKey(w) ? WithSameMnemonic(text, old) : text;
}
// The reverse of KeepAccessKey, so text written by SetWindowText reads back without the access
// key's mark.
QString PlainText(const QWidget* w, const QString& text) {
  return HasAccessKey(w) ? WithoutMnemonic(text) : text;
}

// Expects bare "\n", as toPlainText gives: "a\nb" becomes "a\r\nb". Text already holding "\r\n"
// would get a second "\r".
CString ToWindowsLines(const QString& text) {
  QString s = text;
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return FromQString(s);
}
}  // namespace

struct CWnd::Impl {
  // Turns null by itself when Qt deletes the widget, for instance along with its parent widget, so
  // this window is never left with a dangling pointer.
  QPointer<QWidget> widget;
};

CWnd::CWnd() : m_pImpl(std::make_unique<Impl>()) {}

CWnd::~CWnd() { DestroyWindow(); }

QWidget* CWnd::GetWidget() const { return m_pImpl->widget.data(); }

// `widget` must not be null, nor the one already attached, because the old widget is deleted
// first.
void CWnd::AttachWidget(QWidget* widget, CWnd* pParent, UINT nID) {
  DestroyWindow();
  m_pImpl->widget = widget;
  m_pParent = pParent;
  m_nID = nID;
  // Stored as void* made from a CWnd*, so FromWidget must cast back to exactly CWnd*.
  widget->setProperty(kWndProperty, QVariant::fromValue(static_cast<void*>(this)));
}

QWidget* CWnd::ParentWidget(const CWnd* pParent) {
  return pParent != nullptr ? pParent->GetWidget() : nullptr;
}

// Both links are cut before the delete, so code that runs while the widget is dying finds no
// window through FromWidget and no widget through GetWidget. A second call does nothing.
void CWnd::DestroyWindow() {
  if (QWidget* w = m_pImpl->widget.data()) {
    w->setProperty(kWndProperty, QVariant());
    m_pImpl->widget = nullptr;
    delete w;
  }
}

CWnd* CWnd::FromWidget(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  // A widget without the property yields an empty QVariant, which converts to null.
  return static_cast<CWnd*>(widget->property(kWndProperty).value<void*>());
}

CFrameWnd* CWnd::GetParentFrame() const {
  // Starts at the parent, so a frame does not find itself; owners are not followed.
  for (CWnd* p = m_pParent; p != nullptr; p = p->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(p)) return frame;
  }
  return nullptr;
}

void CWnd::SetToolTipText(const CString& text) {
  if (QWidget* w = GetWidget()) w->setToolTip(ToQString(text));
}

CString CWnd::GetToolTipText() const {
  QWidget* w = GetWidget();
  return w != nullptr ? FromQString(w->toolTip()) : CString();
}

void CWnd::SetWindowText(const CString& text) {
  QWidget* w = GetWidget();
  if (w == nullptr) return;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(ToQString(text));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(FromWindowsLines(text));
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (combo->isEditable()) {
      combo->setEditText(ToQString(text));
    } else {
      // Text not in the list gives index -1, which leaves the combo box with nothing selected.
      combo->setCurrentIndex(combo->findText(ToQString(text)));
    }
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(KeepAccessKey(w, button->text(), ToQString(text)));
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(KeepAccessKey(w, label->text(), ToQString(text)));
    // The field it names is named anew.
    if (label->buddy() != nullptr && !label->text().contains(QLatin1Char('\n'))) {
      // Built from `text`, not from the label's caption, which may hold an added access key. "Name
      // :" loses its colon, then the space before it, and gives "Name".
      QString name = ToQString(text).trimmed();
      if (name.endsWith(QLatin1Char(':'))) name.chop(1);
      label->buddy()->setAccessibleName(name.trimmed());
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(ToQString(text));
  } else if (w->isWindow()) {
    w->setWindowTitle(ToQString(text));
  }
}

CString CWnd::GetWindowText() const {
  QWidget* w = GetWidget();
  if (w == nullptr) return CString();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return FromQString(edit->text());
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return ToWindowsLines(plain->toPlainText());
  if (auto* combo = qobject_cast<QComboBox*>(w)) return FromQString(combo->currentText());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    return FromQString(PlainText(w, button->text()));
  }
  if (auto* label = qobject_cast<QLabel*>(w)) return FromQString(PlainText(w, label->text()));
  if (auto* group = qobject_cast<QGroupBox*>(w)) return FromQString(group->title());
  return FromQString(w->windowTitle());
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  QWidget* w = GetWidget();
  if (w == nullptr) return FALSE;
  // Also TRUE when only a parent is disabled, since isEnabled takes the parents into account.
  const BOOL wasDisabled = !w->isEnabled();
  w->setEnabled(bEnable != 0);
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return GetWidget() != nullptr && GetWidget()->isEnabled(); }

BOOL CWnd::ShowWindow(int nCmdShow) {
  QWidget* w = GetWidget();
  if (w == nullptr) return FALSE;
  const BOOL wasVisible = w->isVisible();
  w->setVisible(nCmdShow != SW_HIDE);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  QWidget* w = GetWidget();
  if (w == nullptr) return FALSE;
  // isHidden would miss a hidden parent between a child and its window; isVisibleTo checks those
  // too.
  return w->isWindow() ? !w->isHidden() : w->isVisibleTo(w->window());
}

void CWnd::SetAccessibleName(const CString& name) {
  if (QWidget* w = GetWidget()) w->setAccessibleName(ToQString(name));
}

void CWnd::SetFocus() {
  if (QWidget* w = GetWidget()) w->setFocus(Qt::OtherFocusReason);
}

void CWnd::Invalidate(BOOL) {
  if (QWidget* w = GetWidget()) w->update();
}

void CWnd::UpdateWindow() {
  // Paints before returning, where update in Invalidate only queues a paint.
  if (QWidget* w = GetWidget()) w->repaint();
}

void CWnd::GetClientRect(CRect* pRect) const {
  const QWidget* w = GetWidget();
  *pRect = w != nullptr ? CRect(0, 0, w->width(), w->height()) : CRect();
}

void CWnd::GetWindowRect(CRect* pRect) const {
  const QWidget* w = GetWidget();
  if (w == nullptr) {
    *pRect = CRect();
    return;
  }
  // Right and bottom are computed because QRect::right() is one less: left 10 and width 100 give
  // 110 here, not 109.
  const QRect g = w->geometry();
  *pRect = CRect(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

void CWnd::MoveWindow(const CRect& rect) {
  if (QWidget* w = GetWidget()) w->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags) {
  QWidget* w = GetWidget();
  if (w == nullptr) return FALSE;
  // On a top-level window, move places the outer frame, while setGeometry in MoveWindow places the
  // area inside it.
  if ((nFlags & SWP_NOMOVE) == 0) w->move(x, y);
  if ((nFlags & SWP_NOSIZE) == 0) w->resize(cx, cy);
  return TRUE;
}

void CWnd::CenterWindow() {
  QWidget* w = GetWidget();
  if (w == nullptr || !w->isWindow()) return;
  QRect area;
  if (QWidget* parent = w->parentWidget()) {
    area = parent->window()->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  // An 800 by 600 area at (0, 0) has its centre at (399, 299), so a 200 by 100 window goes to
  // (299, 249). Without a parent or screen the area is invalid and the window stays put.
  if (area.isValid()) w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

BOOL CWnd::OnCommand(UINT nID, int nCode) {
  // Notifications other than clicks count as not handled; a derived class that wants them
  // overrides this.
  if (nCode != BN_CLICKED) return FALSE;
  return OnCmdMsg(nID, CmdCall::run);
}
