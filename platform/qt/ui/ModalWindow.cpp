/*
 * Builds the modal window around its two callbacks and picks its parent.
 */
#include "ModalWindow.h"

#include <QApplication>

#include "CWnd.h"

ModalWindow::ModalWindow(QWidget* parent, std::function<void()> onOK,
                         std::function<void()> onCancel)
    : QDialog(parent), m_onOK(std::move(onOK)), m_onCancel(std::move(onCancel)) {
  setModal(true);
}

QWidget* ModalParentWidget(const CWnd* pParent) {
  // A child control or page stands for the top-level window that holds it.
  if (pParent != nullptr && pParent->GetWidget() != nullptr) return pParent->GetWidget()->window();
  return QApplication::activeWindow();
}
