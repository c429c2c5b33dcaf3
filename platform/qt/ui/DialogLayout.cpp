#include "DialogLayout.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>

#include "WindowStyles.h"

namespace {
// A control's place in the template, in dialog units. A drop-down's
// rectangle holds its dropped list and a one-line label's the room it had
// for wrapping; both count with the height of their closed line.
struct Placed {
  std::size_t index;
  int left, top, right, bottom;
};
using Group = std::vector<Placed>;

bool IsMultiLine(const char* text) { return text != nullptr && std::strchr(text, '\n') != nullptr; }

Placed PlaceOf(const CDialogItem& item, std::size_t index) {
  int height = item.cy;
  if (item.kind == CtlKind::comboBox) height = std::min(height, 12);
  if (item.kind == CtlKind::label && !IsMultiLine(item.text)) height = std::min(height, 10);
  return {index, item.x, item.y, item.x + item.cx, item.y + std::max(height, 1)};
}

bool Inside(const Placed& inner, const Placed& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// The rows of `items` from the top down: controls whose heights overlap
// share a row, which lists them from left to right.
std::vector<Group> Rows(Group items) {
  std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
  std::vector<Group> rows;
  int bottom = INT_MIN;
  for (const Placed& p : items) {
    if (rows.empty() || p.top >= bottom) {
      rows.emplace_back();
      bottom = p.bottom;
    } else {
      bottom = std::max(bottom, p.bottom);
    }
    rows.back().push_back(p);
  }
  for (Group& row : rows) {
    std::sort(row.begin(), row.end(),
              [](const Placed& a, const Placed& b) { return a.left < b.left; });
  }
  return rows;
}

class Arranger {
 public:
  Arranger(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets)
      : m_tmpl(tmpl), m_widgets(widgets) {}

  // Which controls stand inside which group box's frame.
  void SetSections(std::map<std::size_t, Group> members) { m_members = std::move(members); }

  // The rows of `items` as one form: a row led by a label (or a picture)
  // puts it left of the rest; a row that begins under the fields joins the
  // field column; any other row spans the form. Rows whose controls stand
  // in two columns side by side become the two columns' own forms.
  QFormLayout* Form(const Group& items) {
    const std::vector<Group> rows = Rows(items);
    int fieldColumn = INT_MAX;
    for (const Group& row : rows) {
      if (row.size() > 1 && LeadsRow(row.front())) fieldColumn = std::min(fieldColumn, row[1].left);
    }
    auto* form = new QFormLayout;
    for (std::size_t first = 0; first < rows.size();) {
      std::size_t last = rows.size();
      int split = -1;
      for (; last >= first + 2; --last) {
        split = ColumnSplit(rows, first, last);
        if (split >= 0) break;
      }
      if (split >= 0) {
        Group left, right;
        for (std::size_t r = first; r < last; ++r) {
          for (const Placed& p : rows[r]) (p.left < split ? left : right).push_back(p);
        }
        auto* columns = new QHBoxLayout;
        columns->addLayout(Form(left));
        columns->addLayout(Form(right));
        form->addRow(columns);
        first = last;
        continue;
      }
      AddRow(form, rows[first], fieldColumn);
      ++first;
    }
    return form;
  }

 private:
  const CDialogItem& Item(const Placed& p) const { return m_tmpl.items[p.index]; }
  QWidget* Widget(const Placed& p) const { return m_widgets[p.index]; }
  bool LeadsRow(const Placed& p) const {
    return Item(p).kind == CtlKind::label || Item(p).kind == CtlKind::icon;
  }
  bool IsControl(const Placed& p) const {
    const CtlKind kind = Item(p).kind;
    return kind != CtlKind::label && kind != CtlKind::icon && kind != CtlKind::groupBox;
  }

  // An x between two columns of rows [first, last): no control crosses it
  // and both sides hold controls in at least two of the rows (a column of
  // labels beside its fields is one form, not two columns); -1 when none.
  int ColumnSplit(const std::vector<Group>& rows, std::size_t first, std::size_t last) const {
    Group all;
    for (std::size_t r = first; r < last; ++r)
      all.insert(all.end(), rows[r].begin(), rows[r].end());
    std::sort(all.begin(), all.end(),
              [](const Placed& a, const Placed& b) { return a.left < b.left; });
    int reach = INT_MIN;
    for (const Placed& p : all) {
      if (reach != INT_MIN && p.left >= reach) {
        int leftRows = 0, rightRows = 0;
        for (std::size_t r = first; r < last; ++r) {
          bool leftSide = false, rightSide = false;
          for (const Placed& q : rows[r]) {
            if (!IsControl(q)) continue;
            (q.left < p.left ? leftSide : rightSide) = true;
          }
          leftRows += leftSide ? 1 : 0;
          rightRows += rightSide ? 1 : 0;
        }
        if (leftRows >= 2 && rightRows >= 2) return p.left;
      }
      reach = std::max(reach, p.right);
    }
    return -1;
  }

  void AddRow(QFormLayout* form, const Group& row, int fieldColumn) {
    const Placed& lead = row.front();
    if (row.size() == 1 && Item(lead).kind == CtlKind::groupBox) {
      form->addRow(Section(lead));
      return;
    }
    if (row.size() > 1 && LeadsRow(lead)) {
      // The lines of a label of several lines stand beside the rows of
      // fields after its first line, which heads them.
      const int lines = Item(lead).kind == CtlKind::label && IsMultiLine(Item(lead).text)
                            ? int(QString::fromUtf8(Item(lead).text).count(QLatin1Char('\n'))) + 1
                            : 1;
      const Group rest(row.begin() + 1, row.end());
      AddCell(form, Widget(lead), rest, lines, false);
      return;
    }
    AddCell(form, nullptr, row, 1, lead.left < fieldColumn);
  }

  // Puts `items` into one cell of `form` beside `label`: a single control
  // alone (it then takes the cell's width where it grows), else their rows
  // one under another, each from left to right. The lines of a label of
  // `labelLines` lines beyond one per row stand above the first row.
  void AddCell(QFormLayout* form, QWidget* label, const Group& items, int labelLines, bool span) {
    const std::vector<Group> rows = Rows(items);
    QLayout* cell = nullptr;
    QWidget* single =
        rows.size() == 1 && rows.front().size() == 1 ? Widget(rows.front().front()) : nullptr;
    if (single != nullptr && Item(rows.front().front()).kind == CtlKind::groupBox) {
      single = nullptr;
    }
    if (single == nullptr) {
      auto* lines = new QVBoxLayout;
      const int headLines = labelLines - int(rows.size());
      if (headLines > 0 && label != nullptr) {
        lines->addSpacing(headLines * label->fontMetrics().height());
      }
      for (const Group& row : rows) {
        auto* line = new QHBoxLayout;
        for (const Placed& p : row) {
          line->addWidget(Item(p).kind == CtlKind::groupBox ? Section(p) : Widget(p));
        }
        line->addStretch();
        lines->addLayout(line);
      }
      cell = lines;
    }
    if (span) {
      if (single != nullptr) {
        form->addRow(single);
      } else {
        form->addRow(cell);
      }
    } else if (single != nullptr) {
      form->addRow(label, single);
    } else {
      form->addRow(label, cell);
    }
  }

  // A group box with the rows of the controls inside its frame.
  QGroupBox* Section(const Placed& p) {
    auto* section = static_cast<QGroupBox*>(Widget(p));
    const auto it = m_members.find(p.index);
    if (it != m_members.end() && !it->second.empty()) section->setLayout(Form(it->second));
    return section;
  }

  const CDialogTemplate& m_tmpl;
  const std::vector<QWidget*>& m_widgets;
  std::map<std::size_t, Group> m_members;
};

QDialogButtonBox::ButtonRole RoleOf(int nID) {
  if (nID == IDOK) return QDialogButtonBox::AcceptRole;
  if (nID == IDCANCEL) return QDialogButtonBox::RejectRole;
  return QDialogButtonBox::ActionRole;
}

// The controls in `item` in the order Tab visits them.
void CollectTabOrder(QLayoutItem* item, std::vector<QWidget*>& out) {
  if (QWidget* widget = item->widget()) {
    QLayout* inner = nullptr;
    if (qobject_cast<QDialogButtonBox*>(widget) != nullptr ||
        qobject_cast<QGroupBox*>(widget) != nullptr) {
      inner = widget->layout();
    }
    if (inner != nullptr) {
      CollectTabOrder(inner, out);
    } else if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
      out.push_back(widget);
    }
    return;
  }
  QLayout* layout = item->layout();
  if (layout == nullptr) return;
  if (auto* form = qobject_cast<QFormLayout*>(layout)) {
    for (int row = 0; row < form->rowCount(); ++row) {
      for (QFormLayout::ItemRole role :
           {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
        if (QLayoutItem* cell = form->itemAt(row, role)) CollectTabOrder(cell, out);
      }
    }
    return;
  }
  for (int i = 0; i < layout->count(); ++i) CollectTabOrder(layout->itemAt(i), out);
}
}  // namespace

QLayout* LayOutDialogControls(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets,
                              QWidget* container, std::vector<QWidget*>& tabOrder) {
  Group placed;
  std::vector<std::size_t> buttons;
  for (std::size_t i = 0; i < tmpl.items.size(); ++i) {
    const CDialogItem& item = tmpl.items[i];
    // A hidden control keeps no room; it stays a child of the dialog.
    if (widgets[i] == nullptr || (item.style & WS_HIDDEN) != 0) continue;
    if (item.kind == CtlKind::pushButton) {
      buttons.push_back(i);
    } else {
      placed.push_back(PlaceOf(item, i));
    }
  }
  // A control inside a group box's frame belongs to its section.
  std::map<std::size_t, Group> members;
  Group loose;
  for (const Placed& p : placed) {
    const Placed* section = nullptr;
    for (const Placed& g : placed) {
      if (&g != &p && tmpl.items[g.index].kind == CtlKind::groupBox && Inside(p, g)) {
        section = &g;
        break;
      }
    }
    if (section != nullptr) {
      members[section->index].push_back(p);
    } else {
      loose.push_back(p);
    }
  }
  Arranger arranger(tmpl, widgets);
  arranger.SetSections(std::move(members));
  QFormLayout* form = arranger.Form(loose);

  // Rows keep together at the top unless a field of the form grows with
  // the window (a text box of several lines).
  auto* column = new QVBoxLayout;
  column->addLayout(form, 1);
  if ((form->expandingDirections() & Qt::Vertical) == 0) column->addStretch(1);
  QBoxLayout* root = column;
  if (!buttons.empty()) {
    // Buttons stacked one under another stay beside the fields; a row of
    // buttons (or one alone) goes below them.
    bool stacked = buttons.size() > 1;
    for (std::size_t i : buttons) stacked = stacked && tmpl.items[i].x == tmpl.items[buttons[0]].x;
    auto* box = new QDialogButtonBox(stacked ? Qt::Vertical : Qt::Horizontal, container);
    for (std::size_t i : buttons) {
      if (auto* button = qobject_cast<QPushButton*>(widgets[i])) {
        box->addButton(button, RoleOf(tmpl.items[i].nID));
      }
    }
    if (stacked) {
      root = new QHBoxLayout;
      root->addLayout(column, 1);
      root->addWidget(box, 0, Qt::AlignTop);
    } else {
      column->addWidget(box);
    }
  }
  root->setSizeConstraint(QLayout::SetMinimumSize);
  container->setLayout(root);

  tabOrder.clear();
  CollectTabOrder(root, tabOrder);
  for (std::size_t k = 1; k < tabOrder.size(); ++k) {
    QWidget::setTabOrder(tabOrder[k - 1], tabOrder[k]);
  }
  return root;
}
