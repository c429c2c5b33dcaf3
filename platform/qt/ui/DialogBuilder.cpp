#include "DialogBuilder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

#include "CButton.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CStatic.h"
#include "ControlSignals.h"
#include "DateField.h"
#include "DialogLayout.h"
#include "QtString.h"
#include "WindowStyles.h"
#include "internal/Mnemonics.h"

namespace {
// A label of several lines (split by line breaks) heads the fields it
// names with its first line and stands each further line beside its field,
// where the layout has put it; without such fields it spreads its lines
// evenly over its height.
class LinesLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void SetLineFields(const std::vector<QWidget*>& fields) {
    m_fields.assign(fields.begin(), fields.end());
  }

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
    // An access key ('&' before its letter) is underlined, as QLabel does
    // for a label that names a field.
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (buddy() != nullptr) {
      QStyleOption option;
      option.initFrom(this);
      flags |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                   ? Qt::TextShowMnemonic
                   : Qt::TextHideMnemonic;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
      int middle = int(i) * pitch + pitch / 2;
      const std::size_t field = std::size_t(i) - 1;
      if (i == 0 && !m_fields.empty()) {
        middle = lineHeight / 2;
      } else if (i > 0 && field < m_fields.size() && m_fields[field] != nullptr) {
        const QWidget* beside = m_fields[field];
        middle = mapFrom(window(), beside->mapTo(window(), beside->rect().center())).y();
      }
      const QRect row(0, middle - lineHeight / 2, width(), lineHeight);
      style()->drawItemText(&painter, row, flags, palette(), isEnabled(), lines[i],
                            foregroundRole());
    }
  }

 private:
  std::vector<QPointer<QWidget>> m_fields;
};

// A text box of several lines asks for the room the template gave it, not
// for Qt's large default.
class TextBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  QSize sizeHint() const override { return minimumSize(); }
};

QWidget* MakeWidget(const CDialogItem& item, QWidget* container, std::unique_ptr<CWnd>& wrapper) {
  const QString text = QString::fromUtf8(item.text != nullptr ? item.text : "");
  switch (item.kind) {
    case CtlKind::label: {
      // One line a line of its text: the layout gives it the room.
      auto* label = new LinesLabel(text, container);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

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
        auto* plain = new TextBox(container);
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
      // The date typed whole in the program's short date, or picked.
      auto* date = new DateField(container);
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

namespace {
// The widths the template gave its fields stay theirs: a number field
// keeps room for its largest value, a text box its lines. A list and a date
// field are as wide as their longest entry where that is wider.
void SizeField(const CDialogItem& item, QWidget* widget, const QWidget* container) {
  const QSize size = DialogUnitsToPixels(container, item.cx, item.cy);
  switch (item.kind) {
    case CtlKind::edit:
      if ((item.style & ES_MULTILINE) != 0) {
        widget->setMinimumSize(size);
      } else {
        widget->setFixedWidth(size.width());
      }
      break;
    case CtlKind::comboBox:
    case CtlKind::datePicker:
      widget->setFixedWidth(std::max(size.width(), widget->sizeHint().width()));
      break;
    default:
      break;
  }
}

bool IsField(CtlKind kind) {
  return kind == CtlKind::edit || kind == CtlKind::comboBox || kind == CtlKind::datePicker;
}

// A label's text as a name: without the colon and the blanks around it.
QString AsName(QString text) {
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

// Ties each label to the fields it names and gives every control a name a
// screen reader can say: a label names the field after it in the template
// (check boxes between them have their own text), a label of several lines
// names the next fields one line each after its first ("Next Service" /
// "Date" / "Odometer": "Next Service Date", "Next Service Odometer"). The
// labels that name a field and the check boxes get access keys, no letter
// twice in a dialog; Alt and the key moves the focus to the field.
void LinkLabels(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets) {
  std::vector<std::size_t> keyed;  // labels and check boxes, in template order
  // The further lines of a label of several lines that name a field of
  // their own after the first (its "Odometer"): label, line and field.
  struct FieldLine {
    std::size_t label;
    qsizetype line;
    QWidget* field;
  };
  std::vector<FieldLine> fieldLines;
  for (std::size_t i = 0; i < tmpl.items.size(); ++i) {
    QWidget* widget = widgets[i];
    if (widget == nullptr) continue;
    const CtlKind kind = tmpl.items[i].kind;
    if (kind == CtlKind::checkBox) {
      widget->setAccessibleName(QString::fromUtf8(tmpl.items[i].text));
      keyed.push_back(i);
      continue;
    }
    if (kind == CtlKind::pushButton) {
      widget->setAccessibleName(QString::fromUtf8(tmpl.items[i].text));
      continue;
    }
    if (kind != CtlKind::label) continue;
    const QStringList lines = QString::fromUtf8(tmpl.items[i].text).split(QLatin1Char('\n'));
    std::vector<QWidget*> fields;
    for (std::size_t j = i + 1; j < tmpl.items.size(); ++j) {
      const CtlKind next = tmpl.items[j].kind;
      if (next == CtlKind::label || next == CtlKind::groupBox || next == CtlKind::pushButton) break;
      if (IsField(next) && widgets[j] != nullptr) fields.push_back(widgets[j]);
      if (fields.size() == std::size_t(std::max<qsizetype>(1, lines.size() - 1))) break;
    }
    if (fields.empty()) continue;
    auto* label = static_cast<QLabel*>(widget);
    label->setBuddy(fields.front());
    if (auto* lines = dynamic_cast<LinesLabel*>(label)) lines->SetLineFields(fields);
    if (lines.size() == 1) {
      fields.front()->setAccessibleName(AsName(lines.front()));
    } else {
      for (std::size_t f = 0; f < fields.size(); ++f) {
        fields[f]->setAccessibleName(AsName(lines.front()) + QLatin1Char(' ') +
                                     AsName(lines[qsizetype(f) + 1]));
        // The first line's key leads to the first field; each further
        // field has its line's own key.
        if (f > 0) fieldLines.push_back({i, qsizetype(f) + 1, fields[f]});
      }
    }
    keyed.push_back(i);
  }
  // The first lines take their keys first, so that a further line never
  // takes a key from a label; no key is used twice.
  QStringList texts;
  for (std::size_t i : keyed) {
    texts.push_back(QString::fromUtf8(tmpl.items[i].text).split(QLatin1Char('\n')).front());
  }
  for (const FieldLine& line : fieldLines) {
    texts.push_back(
        QString::fromUtf8(tmpl.items[line.label].text).split(QLatin1Char('\n'))[line.line]);
  }
  const QStringList marked = WithMnemonics(texts);
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    QWidget* widget = widgets[keyed[k]];
    QStringList lines = QString::fromUtf8(tmpl.items[keyed[k]].text).split(QLatin1Char('\n'));
    lines.front() = marked[qsizetype(k)];
    for (std::size_t f = 0; f < fieldLines.size(); ++f) {
      if (fieldLines[f].label == keyed[k]) {
        lines[fieldLines[f].line] = marked[qsizetype(keyed.size() + f)];
      }
    }
    const QString text = lines.join(QLatin1Char('\n'));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(text);
    }
    widget->setProperty(kAccessKeyProperty, true);
  }
  // Alt and a further line's key moves the focus to its field, as a
  // label's own key does, while the label is shown.
  for (std::size_t f = 0; f < fieldLines.size(); ++f) {
    const QKeySequence key = QKeySequence::mnemonic(marked[qsizetype(keyed.size() + f)]);
    if (key.isEmpty()) continue;
    QWidget* label = widgets[fieldLines[f].label];
    auto* shortcut = new QShortcut(key, label);
    QPointer<QWidget> field = fieldLines[f].field;
    QObject::connect(shortcut, &QShortcut::activated, label, [field] {
      if (field != nullptr && field->isEnabled()) field->setFocus(Qt::ShortcutFocusReason);
    });
  }
}
}  // namespace

void BuildDialogControls(const CDialogTemplate& tmpl, QWidget* container, CWnd* pOwner,
                         BuiltControls& out) {
  std::vector<QWidget*> widgets;
  for (const CDialogItem& item : tmpl.items) {
    std::unique_ptr<CWnd> wrapper;
    QWidget* widget = MakeWidget(item, container, wrapper);
    widgets.push_back(widget);
    if (widget == nullptr) continue;
    widget->setEnabled((item.style & WS_DISABLED) == 0);
    wrapper->AttachWidget(widget, pOwner, item.nID < 0 ? 0u : UINT(item.nID));
    ConnectControlSignals(widget, pOwner, item.nID < 0 ? 0u : UINT(item.nID));
    if (auto* combo = dynamic_cast<CComboBox*>(wrapper.get())) {
      const QStringList items = QString::fromUtf8(item.text != nullptr ? item.text : "")
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      for (const QString& entry : items) combo->AddString(FromQString(entry));
      qobject_cast<QComboBox*>(widget)->setCurrentIndex(-1);
    }
    SizeField(item, widget, container);
    if (item.nID != IDC_STATIC) out.byId[item.nID] = wrapper.get();
    out.wrappers.push_back(std::move(wrapper));
  }
  LinkLabels(tmpl, widgets);
  for (std::size_t i = 0; i < tmpl.items.size(); ++i) {
    const CDialogItem& item = tmpl.items[i];
    auto* label = qobject_cast<QLabel*>(widgets[i]);
    // A text that names no field and had the room of several lines (a
    // question, a notice) wraps within the width it had; a label stays on
    // its own lines.
    if (item.kind != CtlKind::label || label == nullptr || label->buddy() != nullptr ||
        label->text().contains(QLatin1Char('\n')) || item.cy < 16) {
      continue;
    }
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumWidth(DialogUnitsToPixels(container, item.cx, 0).width());
  }
  LayOutDialogControls(tmpl, widgets, container, out.tabOrder);
  // The controls of a group box have become its children, which hides them
  // until the window is shown; a control can take the focus before that.
  for (std::size_t i = 0; i < tmpl.items.size(); ++i) {
    if (widgets[i] != nullptr) widgets[i]->setVisible((tmpl.items[i].style & WS_HIDDEN) == 0);
  }
  // The controls have their places before the window is first shown: the
  // program's own start may read them.
  QLayout* layout = container->layout();
  layout->activate();
  if (container->isWindow()) container->adjustSize();
  layout->setGeometry(container->rect());
}

QSize MeasureDialogControls(const CDialogTemplate& tmpl, const QWidget* like) {
  QWidget scratch;
  scratch.setFont(like->font());
  BuiltControls built;
  BuildDialogControls(tmpl, &scratch, nullptr, built);
  return scratch.sizeHint();
}
