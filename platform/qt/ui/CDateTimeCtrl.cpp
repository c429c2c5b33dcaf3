#include "CDateTimeCtrl.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>

#include "QtString.h"

MOTLOG_IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

namespace {

// The picker's lowest date stands for "no date"; no date the program keeps
// lies that early.
const QDate kNoDate(1970, 1, 1);

// Clears the date on Delete and Backspace; gives a picker without a date
// today's date before the user starts to type or opens its calendar.
class NoDateKeys : public QObject {
 public:
  explicit NoDateKeys(QDateTimeEdit* edit) : QObject(edit), m_edit(edit) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool empty = m_edit->date() == m_edit->minimumDate();
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) &&
          key->modifiers() == Qt::NoModifier) {
        m_edit->setDate(m_edit->minimumDate());
        return true;
      }
      if (empty && !key->text().isEmpty() && key->text()[0].isDigit()) {
        m_edit->setDate(QDate::currentDate());
      }
    } else if (event->type() == QEvent::MouseButtonPress && empty) {
      m_edit->setDate(QDate::currentDate());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDateTimeEdit* m_edit;
};

}  // namespace

void CDateTimeCtrl::SetTime(CTime time) {
  const struct tm local = time.GetLocalTm();
  m_nHour = local.tm_hour;
  m_nMinute = local.tm_min;
  m_nSecond = local.tm_sec;
  if (auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget())) {
    edit->setDate(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  }
}

CTime CDateTimeCtrl::GetTime() const {
  auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget());
  if (edit == nullptr) return CTime();
  const QDate d = edit->date();
  return CTime(d.year(), d.month(), d.day(), m_nHour, m_nMinute, m_nSecond);
}

void CDateTimeCtrl::AllowNoDate(const CString& text) {
  auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget());
  if (edit == nullptr || !edit->specialValueText().isEmpty()) return;
  edit->setMinimumDate(kNoDate);
  edit->setSpecialValueText(ToQString(text));
  edit->installEventFilter(new NoDateKeys(edit));
}

void CDateTimeCtrl::SetNoDate() {
  if (auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget())) edit->setDate(edit->minimumDate());
}

BOOL CDateTimeCtrl::HasDate() const {
  auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget());
  if (edit == nullptr) return TRUE;
  return edit->specialValueText().isEmpty() || edit->date() != edit->minimumDate() ? TRUE : FALSE;
}
