/*
 * Turns patterns and values into finished messages, in English or through the caller's TextShown
 * function. A CMessageText is a tree: English and Shown render the nested values first, then the
 * pattern, and Fill joins them. The count is put into the pattern before the values are, so a
 * value that contains "%n" keeps it.
 */
#include "ShownText.h"

namespace {
// The pattern with %1 to %9 replaced by the values, in one pass: a value
// that holds "%2" itself stays as it is.
template <typename Text, typename Piece>
Text Fill(const Text& pattern, const std::vector<Piece>& values) {
  Text out;
  const auto size = static_cast<std::size_t>(pattern.size());
  for (std::size_t i = 0; i < size; ++i) {
    const auto c = pattern[i];
    if (c == '%' && i + 1 < size && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      // "%1" is index 0. With two values "%3" has none and stays as written; "%12" reads as "%1"
      // followed by a "2".
      const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// The English form of a counted text, with its count in place of %n.
std::string CountedEnglish(const char* one, const char* many, long long n) {
  // Only exactly 1 takes the singular; 0 and negative counts take the plural.
  const std::string form = n == 1 ? one : many;
  std::string out;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
      out += std::to_string(n);
      ++i;
    } else {
      out += form[i];
    }
  }
  return out;
}
}  // namespace

CString ShowCountedText(TextShown shown, const char* one, const char* many, long long n) {
  return shown != nullptr ? shown(many, n) : CString::FromUtf8(CountedEnglish(one, many, n));
}

CMessageText CMessageText::Counted(const char* one, const char* many, long long n,
                                   std::vector<CMessageText> values) {
  // The plural becomes the ordinary pattern; a non-null m_one is what marks the message as counted
  // in English and Shown.
  CMessageText counted(many, std::move(values));
  counted.m_one = one;
  counted.m_count = n;
  return counted;
}

CMessageText CMessageText::Value(std::string text) {
  // The pattern stays null, which is how English and Shown know to return the text untouched.
  CMessageText value;
  value.m_value = std::move(text);
  return value;
}

std::string CMessageText::English() const {
  if (m_pattern == nullptr) return m_value;
  std::vector<std::string> values;
  values.reserve(m_values.size());
  for (const CMessageText& v : m_values) values.push_back(v.English());
  return Fill(m_one != nullptr ? CountedEnglish(m_one, m_pattern, m_count) : std::string(m_pattern),
              values);
}

CString CMessageText::Shown(TextShown shown) const {
  if (m_pattern == nullptr) return CString::FromUtf8(m_value);
  std::vector<std::u16string> values;
  values.reserve(m_values.size());
  // Nested patterns go through the same `shown`, while plain values return early above. The pieces
  // are UTF-16 because Fill appends them to a UTF-16 pattern.
  for (const CMessageText& v : m_values) values.push_back(v.Shown(shown).str());
  const CString pattern = m_one != nullptr ? ShowCountedText(shown, m_one, m_pattern, m_count)
                                           : ShowText(shown, m_pattern);
  return CString(Fill(pattern.str(), values));
}

CString ShowProfileName(TextShown shown, const CString& name) {
  const CString untitled = "Untitled";
  if (shown == nullptr || name.Left(untitled.GetLength()) != untitled) return name;
  // "Untitled" alone or followed by " " and a number; "Untitled car" is a name.
  const CString rest = name.Mid(untitled.GetLength());
  if (!rest.IsEmpty()) {
    // "Untitled 2" leaves " 2" and passes; "Untitled2" and "Untitled " with nothing after the
    // space are returned as they are.
    if (rest.GetLength() < 2 || rest[0] != ' ') return name;
    for (int i = 1; i < rest.GetLength(); ++i) {
      if (rest[i] < '0' || rest[i] > '9') return name;
    }
  }
  // Only the word is translated; the space and the number are appended unchanged.
  return ShowText(shown, MOTLOG_TEXT("Motlog", "Untitled")) + rest;
}
