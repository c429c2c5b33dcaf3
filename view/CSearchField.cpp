#include "CSearchField.h"

#include <QKeyEvent>
#include <QTimer>

#include "QtString.h"
#include "Translation.h"

namespace {
// Long enough that typing a word searches once, short enough to feel at once.
constexpr int kSearchDelayMs = 200;
}  // namespace

CSearchField::CSearchField(QWidget* parent) : QLineEdit(parent) {
  const QString name = ToQString(Motlog::Tr("Search records"));
  setPlaceholderText(name);
  setAccessibleName(name);
  setToolTip(
      ToQString(Motlog::Tr("Show only the records whose texts or amounts contain this (Ctrl+F)")));
  setClearButtonEnabled(true);
  m_pDelay = new QTimer(this);
  m_pDelay->setSingleShot(true);
  m_pDelay->setInterval(kSearchDelayMs);
  connect(m_pDelay, &QTimer::timeout, this, [this] { SearchNow(); });
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Emptied (by Esc, the clear button or deleting), every record is back at once.
    if (text.isEmpty()) {
      SearchNow();
    } else {
      m_pDelay->start();
    }
  });
}

void CSearchField::SearchNow() {
  m_pDelay->stop();
  const QString wanted = text();
  if (wanted == m_strSearched) return;
  m_strSearched = wanted;
  if (m_onSearch) m_onSearch(wanted);
}

void CSearchField::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
      clear();
      return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      SearchNow();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}
