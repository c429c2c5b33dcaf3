// A driver for tests: answers what the layer shows from queues of steps
// given beforehand, and records everything that was shown. It installs
// itself while it lives.
//
// What comes with nothing queued: a dialog is cancelled, a file dialog and a
// pop-up menu are dismissed, and each is noted in Unexpected(); a message
// box with only OK is answered OK (read it in Messages()), any other
// message box is answered Cancel or No and noted as unexpected.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "CDialogDriver.h"
#include "IUiDriver.h"

class CScriptedUiDriver : public IUiDriver {
 public:
  using DialogStep = std::function<void(CDialogDriver&)>;

  CScriptedUiDriver();
  ~CScriptedUiDriver() override;
  CScriptedUiDriver(const CScriptedUiDriver&) = delete;
  CScriptedUiDriver& operator=(const CScriptedUiDriver&) = delete;

  // The next dialog to open is handed to `step`.
  void OnNextDialog(DialogStep step);
  // The next dialog: records its template, then OK (or Cancel).
  void PressOKOnNextDialog();
  void PressCancelOnNextDialog();
  // The next message box is answered with `answer` (IDOK, IDYES, ...).
  void AnswerNextMessage(int answer);
  // `whileShown` runs while the next message box is up (what happens while
  // the user reads it), before it is answered.
  void OnNextMessage(std::function<void()> whileShown);
  // The next file dialog chooses `path`; an empty path cancels it.
  void AnswerNextFileDialog(const CString& path);
  // The next pop-up menu chooses `nID` (0 dismisses it).
  void ChooseNextPopupItem(UINT nID);

  const std::vector<CString>& Messages() const { return m_messages; }
  // The MB_ flags each message box was shown with, in the same order.
  const std::vector<UINT>& MessageTypes() const { return m_messageTypes; }
  // Template numbers of the dialogs that opened, in order (0 for a sheet).
  const std::vector<UINT>& Dialogs() const { return m_dialogs; }
  const std::vector<CString>& DialogCaptions() const { return m_captions; }
  const std::vector<CFileDialogRequest>& FileDialogs() const { return m_fileDialogs; }
  const std::vector<std::vector<CPopupMenuItem>>& PopupMenus() const { return m_popups; }
  const std::vector<CString>& OpenedUrls() const { return m_urls; }
  const std::vector<CString>& Unexpected() const { return m_unexpected; }
  // Whether every queued answer was used.
  bool AllUsed() const;

  void OnDialog(CDialogDriver& dialog) override;
  int OnMessageBox(const CString& text, UINT nType) override;
  CString OnFileDialog(const CFileDialogRequest& request) override;
  UINT OnPopupMenu(const std::vector<CPopupMenuItem>& items) override;
  void OnOpenUrl(const CString& url) override;

 private:
  IUiDriver* m_pPrevious;
  std::deque<DialogStep> m_dialogSteps;
  std::deque<int> m_answers;
  std::deque<std::function<void()>> m_whileShown;
  std::deque<CString> m_files;
  std::deque<UINT> m_popupChoices;
  std::vector<CString> m_messages;
  std::vector<UINT> m_messageTypes;
  std::vector<UINT> m_dialogs;
  std::vector<CString> m_captions;
  std::vector<CFileDialogRequest> m_fileDialogs;
  std::vector<std::vector<CPopupMenuItem>> m_popups;
  std::vector<CString> m_urls;
  std::vector<CString> m_unexpected;
};
