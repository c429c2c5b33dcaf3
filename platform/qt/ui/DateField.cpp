/*
 * Turns typed text into a date and back. Text comes in through Read, which checks it with Parse
 * and against the range; Commit hands the result to Take, and so do the setters, the arrow keys
 * and the calendar's Pick. Take alone writes m_date and m_time, and it rewrites the text and calls
 * m_onChanged. Text that cannot be read leaves m_date as it was, so the two may differ until the
 * next Take.
 */
#include "DateField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "CTime.h"
#include "Locale.h"
#include "QtString.h"
#include "Translation.h"

namespace {
QDate LocalDate(CTime t) {
  const struct tm local = t.GetLocalTm();
  return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The red of a text that names no date, readable on light and dark fields.
const QColor kInvalidText(0xd0, 0x10, 0x10);
}  // namespace

DateField::Form DateField::LocaleForm() {
  const ILocaleSource& locale = GetLocaleSource();
  const CString order = locale.GetLocaleInfo(LocaleItem::DateOrder);
  Form form;
  form.separator = ToQString(locale.GetLocaleInfo(LocaleItem::DateSeparator));
  if (form.separator.isEmpty()) form.separator = QStringLiteral(" ");  // the parts stay apart
  // An empty order counts as '0', which like any character but '1' and '2' gives month, day, year.
  const char16_t first = order.IsEmpty() ? u'0' : order[0];
  form.order = first == u'1'   ? Order::dayMonthYear
               : first == u'2' ? Order::yearMonthDay
                               : Order::monthDayYear;
  return form;
}

QString DateField::Format(QDate date, const Form& form) {
  const QString d = QString::number(date.day());
  const QString m = QString::number(date.month());
  const QString y = QString::number(date.year());
  const QString& s = form.separator;
  switch (form.order) {
    case Order::dayMonthYear:
      return d + s + m + s + y;
    case Order::yearMonthDay:
      return y + s + m + s + d;
    case Order::monthDayYear:
      break;
  }
  return m + s + d + s + y;
}

std::optional<QDate> DateField::Parse(const QString& text, const Form& form, QDate today) {
  // Three runs of digits and nothing else but the marks between them.
  static const QRegularExpression whole(
      QStringLiteral("^\\s*(\\d+)[^\\d]{1,3}(\\d+)[^\\d]{1,3}(\\d+)[^\\d]{0,2}$"));
  const QRegularExpressionMatch match = whole.match(text);
  if (!match.hasMatch()) return std::nullopt;
  QString parts[3] = {match.captured(1), match.captured(2), match.captured(3)};
  for (const QString& part : parts) {
    if (part.size() > 4) return std::nullopt;
  }
  // A four-digit year first is year, month, day in any locale (ISO's order).
  Order order = form.order;
  if (parts[0].size() == 4) order = Order::yearMonthDay;
  int iYear = 2;
  int iMonth = 0;
  int iDay = 1;
  if (order == Order::dayMonthYear) {
    iDay = 0;
    iMonth = 1;
  } else if (order == Order::yearMonthDay) {
    iYear = 0;
    iMonth = 1;
    iDay = 2;
  }
  const QString& yearText = parts[iYear];
  // Only the year may have more than two digits: 3/2023/15 names no date.
  if (parts[iMonth].size() > 2 || parts[iDay].size() > 2) return std::nullopt;
  if (yearText.size() != 4 && yearText.size() != 2) return std::nullopt;
  int year = yearText.toInt();
  if (yearText.size() == 2) {
    // The year with these last two digits from 79 years back to 20 ahead.
    const int latest = today.year() + 20;
    // With today in 2026, latest is 2046: 46 gives 2046 - 0 = 2046, 47 gives 2046 - 99 = 1947 and
    // 23 gives 2046 - 23 = 2023.
    year = latest - ((latest - year) % 100 + 100) % 100;
  }
  const QDate date(year, parts[iMonth].toInt(), parts[iDay].toInt());
  if (!date.isValid()) return std::nullopt;
  return date;
}

// The range is set before SetDate, which clamps to it. Both ends are local days, so second 0 falls
// on 31 December 1969 where local time is behind UTC.
DateField::DateField(QWidget* parent)
    : QLineEdit(parent),
      m_form(LocaleForm()),
      m_low(LocalDate(CTime(0))),
      m_high(LocalDate(CTime(0xFFFFFFFFu))) {
  // The calendar's button at the field's end; it takes no focus of its own,
  // so Tab leaves the field in one step.
  QAction* calendar = addAction(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                                 style()->standardIcon(QStyle::SP_ArrowDown)),
                                QLineEdit::TrailingPosition);
  const QString tip = ToQString(Motlog::Tr("Open the calendar (F4)"));
  calendar->setText(tip);
  calendar->setToolTip(tip);
  connect(calendar, &QAction::triggered, this, [this] { ShowCalendar(); });
  // Edited again, the text is no longer marked: it is read when it is left.
  connect(this, &QLineEdit::textEdited, this, [this] { MarkInvalid(false); });
  SetDate(QDate::currentDate());
}

void DateField::SetDate(QDate date) { Take(date, m_time); }

void DateField::SetDateTime(const QDateTime& time) { Take(time.date(), time.time()); }

// A null date is refused, with the text untouched, unless AllowNoDate was called; a date outside
// the range moves to its nearer end. Members and text are set before m_onChanged runs, so the
// callback reads the new date. The text is rewritten even without a change: 3/5/23 becomes
// 3/5/2023.
void DateField::Take(QDate date, QTime time) {
  if (!date.isValid() && !m_bNoDate) return;
  date = date.isValid() ? std::clamp(date, m_low, m_high) : QDate();
  const bool changed = date != m_date || time != m_time;
  m_date = date;
  m_time = time;
  ShowDate(m_date);
  if (changed && m_onChanged) m_onChanged();
}

// Needs low <= high, as std::clamp does. A held date now outside moves to the nearer end and is
// told as a change; it also replaces text typed but not yet read.
void DateField::SetDateRange(QDate low, QDate high) {
  m_low = low;
  m_high = high;
  if (m_date.isValid()) SetDate(m_date);
}

void DateField::AllowNoDate(const QString& text) {
  m_bNoDate = true;
  setPlaceholderText(text);
}

std::optional<QDate> DateField::Read() const {
  const QString shown = text().trimmed();
  if (shown.isEmpty()) {
    if (m_bNoDate) return QDate();
    return std::nullopt;
  }
  const std::optional<QDate> date = Parse(shown, m_form, QDate::currentDate());
  // Take would clamp such a date; refusing it here marks what was typed instead of changing it.
  if (!date || *date < m_low || *date > m_high) return std::nullopt;
  return date;
}

QString DateField::Example() const { return Format(QDate::currentDate(), m_form); }

bool DateField::Commit() {
  const std::optional<QDate> date = Read();
  if (!date) {
    MarkInvalid(true);
    return false;
  }
  // A second call with the same text finds no difference, so Enter followed by loss of focus tells
  // one change.
  Take(*date, m_time);
  return true;
}

void DateField::ShowDate(QDate date) {
  setText(date.isValid() ? Format(date, m_form) : QString());
  // setText does not emit textEdited, so the mark has to be cleared here.
  MarkInvalid(false);
}

void DateField::MarkInvalid(bool invalid) {
  if (invalid == m_bInvalid) return;
  m_bInvalid = invalid;
  QPalette colours = palette();
  if (invalid) {
    colours.setColor(QPalette::Text, kInvalidText);
  } else {
    // The text's colour as the fields around it have it.
    const QPalette usual = parentWidget() != nullptr ? parentWidget()->palette() : QPalette();
    colours.setColor(QPalette::Text, usual.color(QPalette::Text));
  }
  setPalette(colours);
  setProperty("invalid", invalid);
  setAccessibleDescription(
      invalid ? ToQString(CString::Format(Motlog::Tr("Not a date: type one such as %s or %s."),
                                          FromQString(Example()),
                                          FromQString(QDate::currentDate().toString(Qt::ISODate))))
              : QString());
}

void DateField::keyPressEvent(QKeyEvent* event) {
  const bool open = (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) ||
                    (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
  if (open) {
    ShowCalendar();
    return;
  }
  // Up and Down step the day, as in a date editor of the desktop.
  if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
      event->modifiers() == Qt::NoModifier) {
    // Steps from the text as it reads now, even uncommitted; unreadable text falls back to m_date,
    // then to today. SetDate clamps, so Up on the range's last day stays there.
    const std::optional<QDate> typed = Read();
    QDate day = typed && typed->isValid() ? *typed : m_date;
    if (!day.isValid()) day = QDate::currentDate();
    SetDate(day.addDays(event->key() == Qt::Key_Up ? 1 : -1));
    return;
  }
  // Enter reads the date and then goes on to the dialog (its OK button).
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Commit();
  QLineEdit::keyPressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event) {
  Commit();
  QLineEdit::focusOutEvent(event);
}

void DateField::ShowCalendar() {
  // Made at the first opening and then reused, with the field as its parent and owner.
  if (m_pCalendar == nullptr) {
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->setWindowFlags(Qt::Popup);
    m_pCalendar->setAccessibleName(ToQString(Motlog::Tr("Calendar")));
    connect(m_pCalendar, &QCalendarWidget::activated, this, [this](QDate d) { Pick(d); });
    connect(m_pCalendar, &QCalendarWidget::clicked, this, [this](QDate d) { Pick(d); });
  }
  // Set at each opening, as the range may have changed, and before the selection, which the
  // calendar keeps within its range.
  m_pCalendar->setDateRange(m_low, m_high);
  const std::optional<QDate> typed = Read();
  const QDate start = typed && typed->isValid() ? *typed
                      : m_date.isValid()        ? m_date
                                                : QDate::currentDate();
  m_pCalendar->setSelectedDate(start);
  m_pCalendar->adjustSize();
  // Under the field, inside the screen.
  QPoint place = mapToGlobal(QPoint(0, height()));
  if (const QScreen* where = screen()) {
    const QRect room = where->availableGeometry();
    const QSize size = m_pCalendar->sizeHint();
    // Goes above the field when it would pass the bottom: with room to 1079, a field at 1000 of
    // height 24 and a calendar of 200, 1024 + 200 is too far, so y becomes 800.
    if (place.y() + size.height() > room.bottom())
      place.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
    // std::max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow, when the calendar is wider than the screen.
    place.setX(
        std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - size.width())));
  }
  m_pCalendar->move(place);
  if (m_onDropDown) m_onDropDown();
  m_pCalendar->show();
  m_pCalendar->setFocus(Qt::PopupFocusReason);
}

// The calendar is null if a caller picks before any opening. It is hidden first, since an open
// popup holds the keyboard that setFocus brings back to the field.
void DateField::Pick(QDate date) {
  if (m_pCalendar != nullptr) m_pCalendar->hide();
  if (!date.isValid()) return;
  setFocus(Qt::PopupFocusReason);
  Take(date, m_time);
}
