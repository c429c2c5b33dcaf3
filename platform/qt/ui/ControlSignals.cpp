/*
 * Chooses the Qt signals to listen to by the control's run-time class and forwards each as a code
 * with the control's id. Focus is caught by an event filter instead, which goes on every control,
 * even one that matches no branch.
 */
#include "ControlSignals.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "CWnd.h"
#include "DateField.h"

namespace {
class FocusNotifier : public QObject {
 public:
  FocusNotifier(QWidget* control, CWnd* target, UINT id)
      : QObject(control), m_target(target), m_id(id) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) m_target->OnCommand(m_id, NM_SETFOCUS);
    // A filter runs before the control's own handler, so NM_KILLFOCUS of a date field arrives
    // before its focusOutEvent reads the text and may send DTN_DATETIMECHANGE.
    if (event->type() == QEvent::FocusOut) m_target->OnCommand(m_id, NM_KILLFOCUS);
    return false;
  }

 private:
  CWnd* m_target;
  UINT m_id;
};
}  // namespace

void ConnectControlSignals(QWidget* control, CWnd* pTarget, UINT nID) {
  if (pTarget == nullptr) return;
  auto notify = [pTarget, nID](int code) { pTarget->OnCommand(nID, code); };
  // DateField must be tested before QLineEdit, its base, or it would send EN_CHANGE instead of the
  // date notifications. It has no Q_OBJECT, hence dynamic_cast.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(button, &QAbstractButton::clicked, control, [notify] { notify(BN_CLICKED); });
  } else if (auto* date = dynamic_cast<DateField*>(control)) {
    date->SetOnDateChanged([notify] { notify(DTN_DATETIMECHANGE); });
    date->SetOnDropDown([notify] { notify(DTN_DROPDOWN); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(edit, &QLineEdit::textChanged, control, [notify] { notify(EN_CHANGE); });
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    QObject::connect(plain, &QPlainTextEdit::textChanged, control, [notify] { notify(EN_CHANGE); });
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    QObject::connect(combo, &QComboBox::editTextChanged, control, [notify] { notify(EN_CHANGE); });
    QObject::connect(combo, &QComboBox::currentIndexChanged, control,
                     [notify] { notify(CBN_SELCHANGE); });
  }
  control->installEventFilter(new FocusNotifier(control, pTarget, nID));
}
