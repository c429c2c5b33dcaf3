/*
 * Shows a modal message and translates between MB_ flags and Qt's buttons, icons and results. An
 * installed driver answers first, before any Qt box is built. Otherwise the box is built from the
 * flags, its buttons are relabelled when a translation is loaded, and the pressed button is mapped
 * back to an ID value.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "CWinApp.h"
#include "IUiDriver.h"
#include "QtString.h"
#include "Translation.h"

namespace {
QMessageBox::StandardButtons ButtonsOf(UINT nType) {
  // Each mask isolates one part of the flags: 0x0124 splits into MB_YESNO (0x0004),
  // MB_ICONQUESTION (0x0020) and MB_DEFBUTTON2 (0x0100).
  switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(UINT nType) {
  switch (nType & MB_ICONMASK) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int ResultOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    default:
      // Ok is the one other button that ButtonsOf can add.
      return IDOK;
  }
}
}  // namespace

int AfxMessageBox(const CString& text, UINT nType, UINT) {
  if (IUiDriver* driver = GetUiDriver()) return driver->OnMessageBox(text, nType);
  QMessageBox box(IconOf(nType), ToQString(AfxGetAppName()), ToQString(text), ButtonsOf(nType),
                  QApplication::activeWindow());
  // The buttons in the user's language, also where Qt's own translations
  // are not installed.
  const struct {
    QMessageBox::StandardButton button;
    const char* text;
  } names[] = {{QMessageBox::Ok, QT_TRANSLATE_NOOP("Motlog", "OK")},
               {QMessageBox::Yes, QT_TRANSLATE_NOOP("Motlog", "&Yes")},
               {QMessageBox::No, QT_TRANSLATE_NOOP("Motlog", "&No")},
               {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Motlog", "Cancel")}};
  if (!GetUserLanguage().IsEmpty()) {
    for (const auto& n : names) {
      // Null for the buttons this box does not have.
      if (QAbstractButton* button = box.button(n.button)) {
        button->setText(ToQString(Motlog::Tr(n.text)));
      }
    }
  }
  if ((nType & MB_DEFMASK) == MB_DEFBUTTON2) {
    const UINT buttons = nType & MB_TYPEMASK;
    // No is second in both Yes/No sets. A box with OK alone has no such button, and the call
    // changes nothing.
    box.setDefaultButton(buttons == MB_OKCANCEL ? QMessageBox::Cancel : QMessageBox::No);
  }
  return ResultOf(box.exec());
}
