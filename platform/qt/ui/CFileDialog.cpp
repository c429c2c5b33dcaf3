/*
 * Asks for a file path, through Qt's dialog or a UI driver, and applies the same rules to either
 * answer. Ask gets one raw path, empty when cancelled; DoModal adds the default extension,
 * confirms replacing a file and repeats until a path is accepted. The name getters then cut up the
 * stored path.
 */
#include "CFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "CFile.h"
#include "IUiDriver.h"
#include "MessageBox.h"
#include "ModalWindow.h"
#include "QtString.h"
#include "Translation.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const CString& defExt, const CString& fileName,
                         DWORD flags, const CString& filter, CWnd* pParentWnd)
    : m_bOpen(bOpenFileDialog),
      m_strDefExt(defExt),
      m_strFileName(fileName),
      m_dwFlags(flags),
      m_strFilter(filter),
      m_pParentWnd(pParentWnd) {}

CString CFileDialog::ToQtFilter(const CString& filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'), Qt::SkipEmptyParts);
  QStringList out;
  // Parts come in pairs of name and patterns, and an unpaired last part is dropped. "Text
  // (*.txt)|*.txt;*.log||" becomes "Text (*.txt *.log)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open > 0) name = name.left(open).trimmed();
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << name + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return FromQString(out.join(QStringLiteral(";;")));
}

CString CFileDialog::Ask() {
  if (IUiDriver* driver = GetUiDriver()) {
    return driver->OnFileDialog(
        {m_bOpen, m_strFilter, m_strDefExt, m_strFileName, m_dwFlags, m_strFolder});
  }
  QFileDialog dialog(ModalParentWidget(m_pParentWnd));
  dialog.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt would check the name before the extension is added, so its question is turned off and
  // DoModal asks about the final path.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!m_strFilter.IsEmpty()) dialog.setNameFilter(ToQString(ToQtFilter(m_strFilter)));
  if (!m_strFolder.IsEmpty()) dialog.setDirectory(ToQString(m_strFolder));
  if (!m_strFileName.IsEmpty()) dialog.selectFile(ToQString(m_strFileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return CString();
  return FromQString(dialog.selectedFiles().first());
}

INT_PTR CFileDialog::DoModal() {
  for (;;) {
    CString path = Ask();
    if (path.IsEmpty()) return IDCANCEL;
    // With the default "txt", "day" becomes "day.txt" while "day.bak" stays as typed. This must
    // come before the check for an existing file.
    if (!m_bOpen && !m_strDefExt.IsEmpty() && QFileInfo(ToQString(path)).suffix().isEmpty()) {
      path = path + "." + m_strDefExt;
    }
    if (!m_bOpen && (m_dwFlags & OFN_OVERWRITEPROMPT) != 0 && CFile::Exists(path)) {
      const CString question =
          CString::Format(Motlog::Tr("%s already exists.\nDo you want to replace it?"), path);
      // Any answer but Yes opens the file dialog again instead of cancelling.
      if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING) != IDYES) continue;
    }
    m_strPath = path;
    return IDOK;
  }
}

CString CFileDialog::GetFileName() const { return m_strPath.Mid(m_strPath.ReverseFind(u'/') + 1); }

CString CFileDialog::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(u'.');
  // A leading dot does not start an extension: ".txt" is all title, and GetFileExt gives an empty
  // string for it.
  return dot > 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(u'.');
  return dot > 0 ? name.Mid(dot + 1) : CString();
}
