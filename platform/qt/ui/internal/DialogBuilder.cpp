#include "internal/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>

#include <algorithm>

#include "CButton.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CStatic.h"
#include "CTime.h"
#include "Locale.h"
#include "QtString.h"
#include "WindowStyles.h"
#include "internal/ControlSignals.h"

namespace {
QPoint DialogUnitsToPoint(const QWidget* widget, int x, int y) {
  const QSize s = DialogUnitsToPixels(widget, x, y);
  return QPoint(s.width(), s.height());
}

// The date as the tree and the reports show it (the order and separator of
// the locale items that CLocaleFormatter::FormatDate reads), with a
// four-digit year; day and month are not padded, as a picker cannot pad
// with spaces.
QString ShortDateFormat() {
  const ILocaleSource& locale = GetLocaleSource();
  const CString order = locale.GetLocaleInfo(LocaleItem::DateOrder);
  QString separator = ToQString(locale.GetLocaleInfo(LocaleItem::DateSeparator));
  if (separator.isEmpty()) separator = QStringLiteral(" ");  // the fields must stay apart
  // Quoted, so that no letter of the separator is read as a field.
  const QString s = QLatin1Char('\'') + separator.replace(QLatin1Char('\''), QStringLiteral("''")) +
                    QLatin1Char('\'');
  const char16_t first = order.IsEmpty() ? u'0' : order[0];
  if (first == u'1')
    return QStringLiteral("d") + s + QStringLiteral("M") + s + QStringLiteral("yyyy");
  if (first == u'2')
    return QStringLiteral("yyyy") + s + QStringLiteral("M") + s + QStringLiteral("d");
  return QStringLiteral("M") + s + QStringLiteral("d") + s + QStringLiteral("yyyy");
}

QDate LocalDate(CTime t) {
  const struct tm local = t.GetLocalTm();
  return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// A label of several lines (split by line breaks) spreads them evenly over
// its height, so that each line can stand beside a field of its own; one
// line of text a row would put the lower lines above their fields.
class LinesLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    const QStringList lines = text().split(QLatin1Char('\n'));
    if (lines.size() < 2) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    const int lineHeight = fontMetrics().height();
    const int pitch = std::max(lineHeight, height() / int(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QRect row(0, int(i) * pitch + (pitch - lineHeight) / 2, width(), lineHeight);
      style()->drawItemText(&painter, row, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                            lines[i], foregroundRole());
    }
  }
};

// A date field whose calendar also opens from the keyboard: F4 or Alt+Down,
// as a drop-down list opens.
class DatePicker : public QDateEdit {
 public:
  using QDateEdit::QDateEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool open = (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) ||
                      (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier);
    if (open && calendarPopup()) {
      // The arrow at the field's right end opens it, for a key as for the pointer.
      const QPointF arrow(width() - 4, height() / 2.0);
      QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      mousePressEvent(&press);
      return;
    }
    QDateEdit::keyPressEvent(event);
  }
};

QWidget* MakeWidget(const CDialogItem& item, QWidget* container, std::unique_ptr<CWnd>& wrapper) {
  const QString text = QString::fromUtf8(item.text != nullptr ? item.text : "");
  switch (item.kind) {
    case CtlKind::label: {
      auto* label = new LinesLabel(text, container);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      wrapper = std::make_unique<CStatic>();
      return label;
    }
    case CtlKind::groupBox: {
      auto* group = new QGroupBox(text, container);
      wrapper = std::make_unique<CStatic>();
      return group;
    }
    case CtlKind::icon: {
      auto* label = new QLabel(container);
      const UINT number = text.startsWith(QLatin1Char('#')) ? text.mid(1).toUInt() : 0;
      QPixmap picture(ToQString(CResources::PicturePath(number)));
      if (!picture.isNull()) label->setPixmap(picture);
      wrapper = std::make_unique<CStatic>();
      return label;
    }
    case CtlKind::edit: {
      wrapper = std::make_unique<CEdit>();
      if ((item.style & ES_MULTILINE) != 0) {
        auto* plain = new QPlainTextEdit(container);
        plain->setTabChangesFocus(true);
        plain->setReadOnly((item.style & ES_READONLY) != 0);
        plain->setVerticalScrollBarPolicy((item.style & WS_VSCROLL) != 0 ? Qt::ScrollBarAsNeeded
                                                                         : Qt::ScrollBarAlwaysOff);
        return plain;
      }
      auto* edit = new QLineEdit(container);
      edit->setReadOnly((item.style & ES_READONLY) != 0);
      if ((item.style & ES_NUMBER) != 0) {
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
      }
      return edit;
    }
    case CtlKind::pushButton: {
      auto* button = new QPushButton(text, container);
      const bool isDefault = (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
      button->setDefault(isDefault);
      button->setAutoDefault(isDefault);
      wrapper = std::make_unique<CButton>();
      return button;
    }
    case CtlKind::checkBox: {
      auto* box = new QCheckBox(text, container);
      wrapper = std::make_unique<CButton>();
      return box;
    }
    case CtlKind::comboBox: {
      auto* combo = new QComboBox(container);
      combo->setEditable((item.style & CBS_TYPEMASK) != CBS_DROPDOWNLIST);
      combo->setInsertPolicy(QComboBox::NoInsert);
      // What the user typed stays as typed (a list has no completer to drop).
      if (combo->isEditable()) combo->setCompleter(nullptr);
      auto cb = std::make_unique<CComboBox>();
      cb->SetSorted((item.style & CBS_SORT) != 0);
      wrapper = std::move(cb);
      return combo;
    }
    case CtlKind::datePicker: {
      auto* date = new DatePicker(container);
      date->setCalendarPopup(true);
      date->setDisplayFormat(ShortDateFormat());
      date->setDateRange(LocalDate(CTime(0)), LocalDate(CTime(0xFFFFFFFFu)));
      wrapper = std::make_unique<CDateTimeCtrl>();
      return date;
    }
  }
  return nullptr;
}
}  // namespace

QSize DialogUnitsToPixels(const QWidget* widget, int cx, int cy) {
  const QFontMetrics metrics(widget->font());
  static const QString alphabet =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int baseX = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  const int baseY = metrics.height();
  return QSize(cx * baseX / 4, cy * baseY / 8);
}

void BuildDialogControls(const CDialogTemplate& tmpl, QWidget* container, CWnd* pOwner,
                         BuiltControls& out) {
  for (const CDialogItem& item : tmpl.items) {
    std::unique_ptr<CWnd> wrapper;
    QWidget* widget = MakeWidget(item, container, wrapper);
    if (widget == nullptr) continue;
    const QPoint topLeft = DialogUnitsToPoint(container, item.x, item.y);
    QSize size = DialogUnitsToPixels(container, item.cx, item.cy);
    // A combo box's rectangle includes its dropped list; the closed box
    // keeps its own height.
    if (item.kind == CtlKind::comboBox || item.kind == CtlKind::datePicker) {
      size.setHeight(widget->sizeHint().height());
    }
    widget->setGeometry(QRect(topLeft, size));
    if (item.kind == CtlKind::groupBox) widget->lower();
    widget->setEnabled((item.style & WS_DISABLED) == 0);
    widget->setVisible((item.style & WS_HIDDEN) == 0);
    wrapper->AttachWidget(widget, pOwner, item.nID < 0 ? 0u : UINT(item.nID));
    ConnectControlSignals(widget, pOwner, item.nID < 0 ? 0u : UINT(item.nID));
    if (auto* combo = dynamic_cast<CComboBox*>(wrapper.get())) {
      const QStringList items = QString::fromUtf8(item.text != nullptr ? item.text : "")
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      for (const QString& entry : items) combo->AddString(FromQString(entry));
      qobject_cast<QComboBox*>(widget)->setCurrentIndex(-1);
    }
    if (item.nID != IDC_STATIC) out.byId[item.nID] = wrapper.get();
    out.wrappers.push_back(std::move(wrapper));
  }
}
