// CCurrencies: the currencies a car's amounts can be kept in, by their ISO
// 4217 code and the symbol amounts are shown with.
#pragma once

#include <vector>

#include "CString.h"

struct CCurrency {
  CString code;    // "EUR"
  CString symbol;  // "€"

  // How a file names it: the code, else the symbol; empty for none.
  CString Name() const { return code.IsEmpty() ? symbol : code; }
};

class CCurrencies {
 public:
  // The currencies the preferences offer, in the order offered.
  static const std::vector<CCurrency>& Known();
  // The currency of `code` (any case) among Known; none: empty.
  static CCurrency FindCode(const CString& code);
  // The currency whose symbol is `symbol`: `localeCode` when `symbol` is
  // the locale's own (`localeSymbol`), else the first of Known with that
  // symbol, else a currency with that symbol and no code.
  static CCurrency FromSymbol(const CString& symbol, const CString& localeCode,
                              const CString& localeSymbol);
};
