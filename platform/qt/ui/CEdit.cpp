/*
 * Applies text limits, selections and tab stops to whichever Qt widget is attached, a QLineEdit or
 * a QPlainTextEdit.
 */
#include "CEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "DialogBuilder.h"

MOTLOG_IMPLEMENT_DYNAMIC(CEdit, CWnd)

void CEdit::SetLimitText(int nMax) {
  m_nLimit = nMax > 0 ? nMax : 0;
  if (auto* edit = qobject_cast<QLineEdit*>(GetWidget())) {
    // setMaxLength cuts text that is already longer, so the limit is raised to fit: a limit of 10
    // with 14 characters present sets 14. 32767 is Qt's own default.
    const int limit = m_nLimit > 0 ? std::max(m_nLimit, int(edit->text().size())) : 32767;
    edit->setMaxLength(limit);
  }
}

BOOL CEdit::IsMultiLine() const { return qobject_cast<QPlainTextEdit*>(GetWidget()) != nullptr; }

void CEdit::SetSel(int nStart, int nEnd) {
  if (auto* edit = qobject_cast<QLineEdit*>(GetWidget())) {
    const int end = nEnd < 0 ? int(edit->text().size()) : nEnd;
    // Qt wants a length here, so 2 to 5 becomes start 2, length 3.
    edit->setSelection(nStart, end - nStart);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget())) {
    QTextCursor cursor = plain->textCursor();
    cursor.setPosition(nStart);
    cursor.movePosition(nEnd < 0 ? QTextCursor::End : QTextCursor::NoMove, QTextCursor::KeepAnchor);
    if (nEnd >= 0) cursor.setPosition(nEnd, QTextCursor::KeepAnchor);
    plain->setTextCursor(cursor);
  }
}

BOOL CEdit::SetTabStops(int cxEachStop) {
  auto* plain = qobject_cast<QPlainTextEdit*>(GetWidget());
  if (plain == nullptr) return FALSE;
  plain->setTabStopDistance(DialogUnitsToPixels(plain, cxEachStop, 0).width());
  return TRUE;
}
