// The forgiving reading of a number that the running cost total uses while
// the user is still typing.
#pragma once

#include "CString.h"

// The longest leading decimal number of `text` after leading white space:
// optional sign, digits with at most one point ('.' or the locale's decimal
// separator of numbers), optional exponent; no thousands separators. The rest of the text is
// ignored, and a text that does not begin with a number gives 0. Only the first 63 characters
// count, each reduced to its low 8 bits. A number beyond a double's range gives plus or minus
// infinity.
double ReadLeadingNumber(const CString& text);
