/*
 * Puts a list-box style interface over a QComboBox. Each method looks the widget up anew, and
 * without one returns CB_ERR, zero or an empty text, or does nothing. SelectString goes through
 * FindString and SetCurSel, which keeps the edit field in step with the selection. Order is kept
 * by AddString alone, so turning sorting on does not rearrange items already there.
 */
#include "CComboBox.h"

#include <QComboBox>
#include <QLineEdit>

#include "QtString.h"

MOTLOG_IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {
QComboBox* Combo(const CWnd* wnd) { return qobject_cast<QComboBox*>(wnd->GetWidget()); }
}  // namespace

int CComboBox::AddString(const CString& text) {
  QComboBox* combo = Combo(this);
  if (combo == nullptr) return CB_ERR;
  const QString item = ToQString(text);
  int index = combo->count();
  if (m_bSorted) {
    index = 0;
    // Passing over equal items keeps them in order of arrival: "Beta" added to "Alpha", "beta",
    // "Gamma" goes in at index 2. The scan relies on the list being in order already.
    while (index < combo->count() &&
           QString::compare(combo->itemText(index), item, Qt::CaseInsensitive) <= 0) {
      ++index;
    }
  }
  // Inserting must not replace what the edit field shows.
  const QString shown = combo->currentText();
  const bool editable = combo->isEditable();
  combo->insertItem(index, item);
  // Qt can select the first item put into an empty list, which would overwrite typed text.
  if (editable && combo->currentText() != shown) combo->setEditText(shown);
  return index;
}

int CComboBox::GetCount() const {
  QComboBox* combo = Combo(this);
  return combo != nullptr ? combo->count() : 0;
}

CString CComboBox::GetLBText(int nIndex) const {
  QComboBox* combo = Combo(this);
  return combo != nullptr ? FromQString(combo->itemText(nIndex)) : CString();
}

void CComboBox::ResetContent() {
  if (QComboBox* combo = Combo(this)) combo->clear();
}

int CComboBox::FindString(int nStartAfter, const CString& text) const {
  QComboBox* combo = Combo(this);
  if (combo == nullptr || text.IsEmpty()) return CB_ERR;
  const QString prefix = ToQString(text);
  // The search ends at the last item and does not wrap round to the start.
  for (int i = nStartAfter + 1; i < combo->count(); ++i) {
    if (combo->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) return i;
  }
  return CB_ERR;
}

// Unlike FindString, an empty text is compared too and finds an empty item.
int CComboBox::FindStringExact(int nStartAfter, const CString& text) const {
  QComboBox* combo = Combo(this);
  if (combo == nullptr) return CB_ERR;
  const QString wanted = ToQString(text);
  for (int i = nStartAfter + 1; i < combo->count(); ++i) {
    if (QString::compare(combo->itemText(i), wanted, Qt::CaseInsensitive) == 0) return i;
  }
  return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, const CString& text) {
  const int index = FindString(nStartAfter, text);
  if (index != CB_ERR) SetCurSel(index);
  return index;
}

int CComboBox::GetCurSel() const {
  QComboBox* combo = Combo(this);
  return combo != nullptr ? combo->currentIndex() : CB_ERR;
}

void CComboBox::SetCurSel(int nIndex) {
  QComboBox* combo = Combo(this);
  if (combo == nullptr) return;
  combo->setCurrentIndex(nIndex);
  // Choosing the index that is already current changes nothing in Qt, so text typed over it would
  // stay without this.
  if (combo->isEditable() && nIndex >= 0) combo->setEditText(combo->itemText(nIndex));
}

void CComboBox::LimitText(int nMax) {
  m_nLimit = nMax > 0 ? nMax : 0;
  QComboBox* combo = Combo(this);
  if (combo == nullptr || combo->lineEdit() == nullptr) return;
  QLineEdit* edit = combo->lineEdit();
  // QLineEdit cuts text longer than its maximum. With a limit of 10 and 14 characters present the
  // maximum becomes 14, while GetLimitText still gives 10. Zero or less lifts the limit to
  // QLineEdit's default, 32767.
  edit->setMaxLength(m_nLimit > 0 ? std::max(m_nLimit, int(edit->text().size())) : 32767);
}
