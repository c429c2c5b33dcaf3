/*
 * Plays the user in tests: each request from the UI layer is logged first, then answered from the
 * front of the queue for its kind, with a default when that queue is empty. The queues are first
 * in, first out and independent, so order matters within a kind but not between kinds. Installing
 * in the constructor and restoring in the destructor lets drivers nest like a stack.
 */
#include "CScriptedUiDriver.h"

#include "CPropertySheet.h"

// The driver in force is saved before this one replaces it, so nested drivers must be destroyed in
// reverse order of construction.
CScriptedUiDriver::CScriptedUiDriver() : m_pPrevious(GetUiDriver()) { SetUiDriver(this); }

CScriptedUiDriver::~CScriptedUiDriver() { SetUiDriver(m_pPrevious); }

void CScriptedUiDriver::OnNextDialog(DialogStep step) { m_dialogSteps.push_back(std::move(step)); }

void CScriptedUiDriver::PressOKOnNextDialog() {
  OnNextDialog([](CDialogDriver& dialog) { dialog.PressOK(); });
}

void CScriptedUiDriver::PressCancelOnNextDialog() {
  OnNextDialog([](CDialogDriver& dialog) { dialog.PressCancel(); });
}

void CScriptedUiDriver::AnswerNextMessage(int answer) { m_answers.push_back(answer); }

void CScriptedUiDriver::OnNextMessage(std::function<void()> whileShown) {
  m_whileShown.push_back(std::move(whileShown));
}

void CScriptedUiDriver::AnswerNextFileDialog(const CString& path) { m_files.push_back(path); }

void CScriptedUiDriver::ChooseNextPopupItem(UINT nID) { m_popupChoices.push_back(nID); }

bool CScriptedUiDriver::AllUsed() const {
  return m_dialogSteps.empty() && m_answers.empty() && m_whileShown.empty() && m_files.empty() && m_popupChoices.empty();
}

void CScriptedUiDriver::OnDialog(CDialogDriver& dialog) {
  const bool sheet = dynamic_cast<CPropertySheet*>(dialog.GetWindow()) != nullptr;
  m_dialogs.push_back(sheet ? 0u : dialog.GetTemplateID());
  m_captions.push_back(dialog.GetCaption());
  if (m_dialogSteps.empty()) {
    m_unexpected.push_back("dialog: " + dialog.GetCaption());
    return;  // the layer cancels it
  }
  // Taken off the queue before it runs, because the step may itself open a dialog, which must find
  // the next step at the front.
  DialogStep step = std::move(m_dialogSteps.front());
  m_dialogSteps.pop_front();
  step(dialog);
}

int CScriptedUiDriver::OnMessageBox(const CString& text, UINT nType) {
  m_messages.push_back(text);
  m_messageTypes.push_back(nType);
  // One box can use an entry from both queues. The step runs before the answers are looked at, so
  // it may still queue the answer for this very box.
  if (!m_whileShown.empty()) {
    const std::function<void()> step = std::move(m_whileShown.front());
    m_whileShown.pop_front();
    step();
  }
  if (!m_answers.empty()) {
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  switch (nType & MB_TYPEMASK) {
    case MB_OK:
      return IDOK;
    case MB_YESNO:
      m_unexpected.push_back("question: " + text);
      return IDNO;
    default:
      m_unexpected.push_back("question: " + text);
      return IDCANCEL;
  }
}

CString CScriptedUiDriver::OnFileDialog(const CFileDialogRequest& request) {
  m_fileDialogs.push_back(request);
  if (m_files.empty()) {
    m_unexpected.push_back("file dialog");
    return CString();
  }
  CString path = m_files.front();
  m_files.pop_front();
  return path;
}

UINT CScriptedUiDriver::OnPopupMenu(const std::vector<CPopupMenuItem>& items) {
  m_popups.push_back(items);
  if (m_popupChoices.empty()) {
    m_unexpected.push_back("pop-up menu");
    return 0;
  }
  const UINT choice = m_popupChoices.front();
  m_popupChoices.pop_front();
  return choice;
}

void CScriptedUiDriver::OnOpenUrl(const CString& url) { m_urls.push_back(url); }
