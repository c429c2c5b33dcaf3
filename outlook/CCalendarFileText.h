// CCalendarFileText: the text of an .ics file taken apart at its components,
// so that the program's own item can be cut out of a file that it shares with
// other people's events and tasks, leaving everything else byte for byte.
#pragma once

#include <optional>
#include <string>

#include "Types.h"

class CCalendarFileText {
 public:
  struct Removal {
    // The file holds an appointment or task under the identifier.
    bool found = false;
    // It holds anything else besides time zones: another program's event, task,
    // journal entry or other component, or another of the program's items.
    bool othersRemain = false;
    // The file without the identifier's components (a recurring item's
    // exceptions share its identifier): the other lines exactly as they
    // were, or, when the text cannot be cut apart safely, the rest as libical
    // writes it. Meaningful when `found` and `othersRemain`.
    std::string text;
  };

  // What is left of `text` once the components of item `oid` are taken out.
  // `text` is outside input: anything another program wrote is read without
  // harm. Nothing found when it does not parse or `oid` is 0.
  static Removal Remove(const std::string& text, DWORD oid);

  // `text` with the component of item `oid` (its master, not the exceptions
  // of a recurring item) replaced by `component`, every other line exactly
  // as it was; nothing when the component cannot be cut out safely.
  // The item `oid` alone as an .ics file: `text` itself when it holds
  // nothing else, else its calendar with only the item's components and the
  // time zones; nothing when it does not hold the item.
  static std::optional<std::string> Alone(const std::string& text, DWORD oid);

  static std::optional<std::string> Replace(const std::string& text, DWORD oid,
                                            const std::string& component);
};
