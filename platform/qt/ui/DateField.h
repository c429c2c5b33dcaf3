// DateField: a date the user types whole, as one text, or picks from a
// calendar. A sectioned date editor takes each key into the part under the
// cursor and keeps a wrong date when typing runs ahead of it (15.03.2023
// typed over 15.12.2026 kept December); this field reads the whole text
// when it is left (or Enter is pressed, or the dialog's OK asks), in the
// order and with the separator of the program's short date (the locale
// items CLocaleFormatter reads), with a four- or two-digit year, and also
// as yyyy-mm-dd. A text that is no date stays as typed, in red, says why to
// a screen reader, and keeps the last date read. The calendar opens from
// the button at the field's end, F4 or Alt+Down; Up and Down step the day.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QTime>

#include <functional>
#include <optional>

class QCalendarWidget;

class DateField : public QLineEdit {
 public:
  // The order of a date's parts, as LocaleItem::DateOrder gives it.
  enum class Order { monthDayYear, dayMonthYear, yearMonthDay };
  struct Form {
    Order order = Order::monthDayYear;
    QString separator = QStringLiteral("/");
  };
  // The program's short date as the locale items give it.
  static Form LocaleForm();
  // `date` in `form`, with a four-digit year and day and month unpadded.
  static QString Format(QDate date, const Form& form);
  // The date `text` names in `form` (three numbers apart by any marks, the
  // year of four digits or of two, which stand for the year nearest
  // `today`'s within 80 years back and 20 ahead) or as yyyy-mm-dd; nothing
  // when it names none, such as 31.2.2023.
  static std::optional<QDate> Parse(const QString& text, const Form& form, QDate today);

  // A field of the program's short date for dates from 1970 to 2106 (the
  // dates a log holds), showing today.
  explicit DateField(QWidget* parent = nullptr);

  // Shows `date` (a null date: none, where AllowNoDate lets it; kept within
  // the range) and takes it as the field's date, told as a change where it
  // differs; the time of day is kept.
  void SetDate(QDate date);
  QDate Date() const { return m_date; }
  // The date with a time of day that travels with it.
  void SetDateTime(const QDateTime& time);
  QDateTime DateTime() const { return QDateTime(m_date, m_time); }
  void SetDateRange(QDate low, QDate high);
  QDate Minimum() const { return m_low; }
  QDate Maximum() const { return m_high; }

  // From now on an empty field means no date and shows `text` greyed.
  void AllowNoDate(const QString& text);
  bool AllowsNoDate() const { return m_bNoDate; }

  // Reads the text as the field's date. FALSE, with the text left in red,
  // when it names no date (or an empty field where a date is needed).
  bool Commit();
  // What the text reads as now, before it is committed: a date, a null date
  // for none (where allowed), or nothing when the text names no date.
  std::optional<QDate> Read() const;
  // The date as it would be typed, an example for a message.
  QString Example() const;

  // Called when the field's date (or time of day) becomes another: set,
  // read from the text, picked or stepped.
  void SetOnDateChanged(std::function<void()> call) { m_onChanged = std::move(call); }
  // Called as the calendar comes up.
  void SetOnDropDown(std::function<void()> call) { m_onDropDown = std::move(call); }
  // Opens the calendar on the field's date (today where it has none).
  void ShowCalendar();
  // The calendar, once it has been opened; null before.
  QCalendarWidget* Calendar() const { return m_pCalendar; }
  // `date` as a person picks it in the calendar: shown, taken, and told
  // when it differs; the calendar closes and the field has the keyboard.
  void Pick(QDate date);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Takes and shows `date` at `time`, and tells a change.
  void Take(QDate date, QTime time);
  // The text of `date`, or empty for no date.
  void ShowDate(QDate date);
  // The red text and its reason, or the usual look.
  void MarkInvalid(bool invalid);

  Form m_form;
  QDate m_date;
  QTime m_time;
  QDate m_low;
  QDate m_high;
  bool m_bNoDate = false;
  bool m_bInvalid = false;
  QCalendarWidget* m_pCalendar = nullptr;
  std::function<void()> m_onChanged;
  std::function<void()> m_onDropDown;
};
