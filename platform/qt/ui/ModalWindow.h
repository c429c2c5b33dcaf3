// Within the layer: the top-level window of a dialog or property sheet.
// Enter on the default button, Escape and the close button reach the
// program's OnOK and OnCancel instead of closing the window by themselves.
#pragma once

#include <functional>

#include <QDialog>

class CWnd;

class ModalWindow : public QDialog {
 public:
  ModalWindow(QWidget* parent, std::function<void()> onOK, std::function<void()> onCancel);
  // Closes the window (and ends exec) with `result`.
  void Finish(int result) { QDialog::done(result); }

  void accept() override { m_onOK(); }
  void reject() override { m_onCancel(); }

 private:
  std::function<void()> m_onOK;
  std::function<void()> m_onCancel;
};

// The widget a modal window of `pParent` is placed over: its window, else
// the active window, else none.
QWidget* ModalParentWidget(const CWnd* pParent);
