// Within the layer: numbers as the dialogs show and read them.
#pragma once

#include <optional>

#include "CString.h"

// The shortest plain decimal text that reads back as the same float, never
// in exponent form and without digit groups, with the locale's decimal
// separator of numbers: 0, 123456.7 (123456,7 in German), 1234567, 0.001,
// 10000000. Shown in the fields, so that OK stores exactly what was opened,
// and in messages.
CString FormatDialogFloat(float value);
// A plain decimal number with '.' or the locale's decimal separator of
// numbers as its point (WithPlainDecimalPoint: also with the locale's digit
// groups) and an optional exponent;
// blanks around it are allowed, anything else is refused. A number beyond
// the range of a float is refused too. The text is rounded to a float once,
// directly (a detour through double could round twice).
std::optional<float> ParseDialogFloat(const CString& text);
// An optional sign and digits, with blanks around them; refused when it
// does not fit an int.
std::optional<int> ParseDialogInt(const CString& text);
