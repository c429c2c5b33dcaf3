/*
 * Joins two halves of a moment: the day lives in the DateField widget, the time of day in three
 * integers here. SetTime splits a CTime into them and GetTime joins them again. The reading
 * methods first ask the field what its text names, which has three outcomes: no value when the
 * text cannot be taken, an invalid QDate for no date, or a valid day.
 */
#include "CDateTimeCtrl.h"

#include "DateField.h"
#include "QtString.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

DateField* CDateTimeCtrl::Field() const { return dynamic_cast<DateField*>(GetWidget()); }

void CDateTimeCtrl::SetTime(CTime time) {
  const struct tm local = time.GetLocalTm();
  m_nHour = local.tm_hour;
  m_nMinute = local.tm_min;
  m_nSecond = local.tm_sec;
  if (DateField* field = Field()) {
    // tm counts years from 1900 and months from 0, so 15 March 2023 arrives as 123, 2, 15.
    field->SetDate(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  }
}

CTime CDateTimeCtrl::GetTime() const {
  const DateField* field = Field();
  if (field == nullptr) return CTime();
  const std::optional<QDate> typed = field->Read();
  const QDate d = typed && typed->isValid() ? *typed : field->Date();
  // No date comes back as 1 January 1970 at the kept time of day, so only HasDate tells it from a
  // real date.
  if (!d.isValid()) return CTime(1970, 1, 1, m_nHour, m_nMinute, m_nSecond);
  return CTime(d.year(), d.month(), d.day(), m_nHour, m_nMinute, m_nSecond);
}

void CDateTimeCtrl::AllowNoDate(const CString& text) {
  // A second call changes nothing; the text given first stays.
  if (DateField* field = Field(); field != nullptr && !field->AllowsNoDate()) {
    field->AllowNoDate(ToQString(text));
  }
}

void CDateTimeCtrl::SetNoDate() {
  if (DateField* field = Field()) field->SetDate(QDate());
}

BOOL CDateTimeCtrl::HasDate() const {
  const DateField* field = Field();
  if (field == nullptr) return TRUE;
  const std::optional<QDate> typed = field->Read();
  return (typed ? typed->isValid() : field->Date().isValid()) ? TRUE : FALSE;
}

CString CDateTimeCtrl::GetRefusal() const {
  const DateField* field = Field();
  if (field == nullptr || field->Read()) return CString();
  QString name = field->accessibleName();
  if (name.isEmpty()) name = ToQString(Motlog::Tr("This field"));
  const QString typed = field->text().trimmed();
  const CString example = FromQString(field->Example());
  const CString iso = FromQString(QDate::currentDate().toString(Qt::ISODate));
  if (typed.isEmpty()) {
    return CString::Format(Motlog::Tr("%s needs a date. Please type one such as %s or %s."),
                           FromQString(name), example, iso);
  }
  // The text parses as a date although Read refused it, so the message gives the range instead of
  // the form.
  if (DateField::Parse(typed, DateField::LocaleForm(), QDate::currentDate())) {
    return CString::Format(
        Motlog::Tr("%s: %s is outside the dates a log can hold, %s to %s."), FromQString(name),
        FromQString(typed),
        FromQString(DateField::Format(field->Minimum(), DateField::LocaleForm())),
        FromQString(DateField::Format(field->Maximum(), DateField::LocaleForm())));
  }
  return CString::Format(
      Motlog::Tr("%s: \"%s\" is not a date. Please type a date such as %s or %s."),
      FromQString(name), FromQString(typed), example, iso);
}
