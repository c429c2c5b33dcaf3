/*
 * Looks up currencies in one fixed table, by code or by symbol. Both searches take the first
 * match, so the table's order decides between currencies that share a symbol.
 */
#include "CCurrencies.h"

const std::vector<CCurrency>& CCurrencies::Known() {
  static const std::vector<CCurrency> known = {
      {"EUR", u"\u20ac"}, {"USD", "$"},   {"GBP", u"\u00a3"},  {"CHF", "CHF"},
      {"JPY", u"\u00a5"}, {"CAD", "CA$"}, {"AUD", "A$"},       {"SEK", "kr"},
      {"NOK", "kr"},      {"DKK", "kr."}, {"PLN", u"z\u0142"}, {"CZK", u"K\u010d"},
      {"INR", u"\u20b9"},
  };
  return known;
}

CCurrency CCurrencies::FindCode(const CString& code) {
  CString upper = code.Trimmed();
  for (char16_t& c : upper.str()) {
    // Only a to z are raised, whatever the locale: " eur " finds EUR.
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  for (const CCurrency& currency : Known()) {
    if (currency.code == upper) return currency;
  }
  return {};
}

CCurrency CCurrencies::FromSymbol(const CString& symbol, const CString& localeCode,
                                  const CString& localeSymbol) {
  if (symbol.IsEmpty()) return {};
  // The locale goes first because symbols repeat: "kr" gives NOK where that is the locale's
  // currency, otherwise SEK, the first in the table.
  if (symbol == localeSymbol && !localeCode.IsEmpty()) return {localeCode, symbol};
  for (const CCurrency& currency : Known()) {
    if (currency.symbol == symbol) return currency;
  }
  return {CString(), symbol};
}
