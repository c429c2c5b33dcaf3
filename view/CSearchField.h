// CSearchField: the field above the record tree that a search is typed
// into. What is typed is searched for a moment after the last key, so that
// a large log is not searched again at every key; Enter searches at once,
// Esc empties the field (and so shows every record again), and the button
// at its end empties it too.
#pragma once

#include <QLineEdit>

#include <functional>

class QTimer;

class CSearchField : public QLineEdit {
 public:
  explicit CSearchField(QWidget* parent);

  // Called with the text to search for (empty: none).
  void SetOnSearch(std::function<void(const QString&)> call) { m_onSearch = std::move(call); }
  // Searches for the text now, if it has not been searched for yet.
  void SearchNow();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTimer* m_pDelay = nullptr;
  std::function<void(const QString&)> m_onSearch;
  // The text last handed on, so that each is searched for once.
  QString m_strSearched;
};
