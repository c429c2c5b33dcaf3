#include "CButton.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "CResources.h"
#include "ControlSignals.h"
#include "QtString.h"
#include "WindowStyles.h"

MOTLOG_IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace {
// A picture button draws no panel of its own, and with the panel the style
// leaves out the mark of the keyboard focus; it is drawn here.
class PictureButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Button);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    // The style's mark may be faint on a picture: a line in the selection
    // colour makes it plain.
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};
}  // namespace

BOOL CButton::Create(const CString& caption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                     UINT nID) {
  QWidget* parent = ParentWidget(pParentWnd);
  QAbstractButton* button = nullptr;
  if ((dwStyle & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    button = new QCheckBox(ToQString(caption), parent);
  } else {
    const bool picture = (dwStyle & BS_TYPEMASK) == BS_OWNERDRAW;
    auto* push = picture ? new PictureButton(ToQString(caption), parent)
                         : new QPushButton(ToQString(caption), parent);
    push->setAutoDefault(false);
    push->setFlat(picture);
    push->setFocusPolicy(Qt::TabFocus);
    button = push;
  }
  button->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  // The command's prompt tells what the button does; a button that shows a
  // picture only is also named by it.
  CString prompt = CResources::LoadString(nID);
  if (const int newline = prompt.Find(u'\n'); newline >= 0) prompt = prompt.Left(newline);
  if (!prompt.IsEmpty()) button->setToolTip(ToQString(prompt));
  button->setAccessibleName(ToQString(caption.IsEmpty() ? prompt : caption));
  AttachWidget(button, pParentWnd, nID);
  ConnectControlSignals(button, pParentWnd, nID);
  button->setVisible((dwStyle & WS_VISIBLE) != 0);
  button->setEnabled((dwStyle & WS_DISABLED) == 0);
  return TRUE;
}

int CButton::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(GetWidget());
  return button != nullptr && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int nCheck) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetWidget())) button->setChecked(nCheck != 0);
}
