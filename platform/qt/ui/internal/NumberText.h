// Within the layer: numbers as the dialogs show and read them, the same
// whatever the user's locale.
#pragma once

#include <optional>

#include "CString.h"

// General format with six significant digits, as printf's "%g": 0, 12345.6,
// 1.23457e+06.
CString FormatDialogFloat(float value);
// The shortest plain decimal form that reads back as `value`: 10000000, 0.5
// (bounds in messages).
CString FormatBound(float value);
// A plain decimal number with '.' as its point and an optional exponent;
// blanks around it are allowed, anything else is refused. A number beyond
// the range of a float is refused too.
std::optional<double> ParseDialogFloat(const CString& text);
// An optional sign and digits, with blanks around them; refused when it
// does not fit an int.
std::optional<int> ParseDialogInt(const CString& text);
