// The styles of the editors' controls in their dialog templates.
#pragma once

#include "WindowStyles.h"

inline constexpr DWORD kNumberEdit = WS_BORDER | WS_TABSTOP;
// ES_WANTRETURN makes Enter start a new line; without it, a multiline edit in a dialog leaves
// Enter to the default button.
inline constexpr DWORD kNotesEdit =
    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
inline constexpr DWORD kHistoryCombo = CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// CBS_SORT orders added strings, so an item's index need not follow insertion order.
inline constexpr DWORD kChoiceCombo = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
inline constexpr DWORD kDate = DTS_SHORTDATEFORMAT | WS_TABSTOP;
inline constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
