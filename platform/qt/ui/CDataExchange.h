// Dialog data exchange: moving values between a dialog's members and its
// controls (addressed by id), converting and checking them on the way out.
//
// A DoDataExchange lists DDX_ calls in a fixed order, each followed by the
// DDV_ checks of its value. Inwards (bSaveAndValidate FALSE) the values go
// into the controls; outwards they are read, converted and checked. The
// first refusal stops the exchange: every later call does nothing, and
// UpdateData shows the message, focuses the refused control and reports
// failure, so the dialog stays open and nothing reaches the caller.
#pragma once

#include "CString.h"
#include "CTime.h"
#include "WinTypes.h"

class CDialog;
class CWnd;

class CDataExchange {
 public:
  CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  const BOOL m_bSaveAndValidate;
  CDialog* const m_pDlgWnd;

  // The control `nID` (null when the dialog has none), remembered as the
  // control that the following checks refer to.
  CWnd* PrepareCtrl(int nID);
  int GetLastControl() const { return m_nLastControl; }

  // Refuses the value of the last prepared control with `message`.
  void Fail(const CString& message);
  BOOL HasFailed() const { return m_bFailed; }
  // An exchange goes on while nothing has been refused.
  BOOL IsActive() const { return !m_bFailed; }
  const CString& GetFailMessage() const { return m_strMessage; }
  int GetFailedControl() const { return m_nFailedControl; }

 private:
  int m_nLastControl = 0;
  BOOL m_bFailed = FALSE;
  int m_nFailedControl = 0;
  CString m_strMessage;
};

// Text of an edit, a combo box's edit field or a label. Numbers are shown
// as the shortest plain decimal text that reads back to the same value (so
// OK stores exactly what the dialog opened with) and read as plain decimal
// numbers with '.' or the locale's decimal separator of numbers (never a
// grouping separator); an empty or malformed number is refused with a
// request for a number.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Inwards: the control takes no more than `nChars` characters. Outwards: a
// longer text is refused with a message that gives the limit.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// Outwards: refuses a value outside [minVal, maxVal] with a request for a
// number between the two bounds. Floats are compared as floats.
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
// A check box: 1 checked, 0 not.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// A combo box. Inwards the first list item that begins with the text
// (ignoring case) is selected, otherwise the text is shown as it is;
// outwards the edit field's text is read.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// A date field; the time of day of the value passes through unchanged.
// Outwards a text that names no date (or no date the log can hold) is
// refused with a message that names the field and shows how to type one.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value);
// A date field that may hold no date (CDateTimeCtrl::AllowNoDate): `bHasDate`
// says whether it holds one; without one, `value` keeps what it held.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value, BOOL& bHasDate);
