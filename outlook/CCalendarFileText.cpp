/*
 * Takes one item's components out of a calendar text, swaps its master for another, or keeps it
 * alone. libical's parse tree decides which components carry the identifier, and a separate scan
 * over the lines finds them again as byte ranges, so that the text can be edited without being
 * written anew. Remove and Replace parse their edited text and count its items once more. On a
 * mismatch Remove falls back to libical's writing, while Replace returns nothing. No state is kept
 * between calls.
 */
#include "CCalendarFileText.h"

#include <libical/ical.h>

#include <cctype>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "CCalendarItem.h"
#include "ICalParts.h"

using namespace CalendarParts;

namespace {

// An item is any component of a calendar but its time zones.
bool IsItem(icalcomponent* c) {
  icalcomponent* parent = icalcomponent_get_parent(c);
  return parent != nullptr && icalcomponent_isa(parent) == ICAL_VCALENDAR_COMPONENT &&
         icalcomponent_isa(c) != ICAL_VTIMEZONE_COMPONENT;
}

// The identifier must not be 0 here: OidFromUid gives 0 for a foreign or absent UID, so 0 would
// match other programs' events. The public methods turn 0 away before they use the result.
bool IsOurs(icalcomponent* c, DWORD oid) {
  const icalcomponent_kind kind = icalcomponent_isa(c);
  return (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT) &&
         CCalendarItem::OidFromUid(icalcomponent_get_uid(c)) == oid;
}

// The items under `c`: how many in all, and which are the identifier's.
void Collect(icalcomponent* c, int depth, DWORD oid, int& items,
             std::vector<icalcomponent*>& ours) {
  // An item is counted whole and not entered, so an alarm inside an event adds nothing to the
  // count.
  if (IsItem(c)) {
    ++items;
    if (IsOurs(c, oid)) ours.push_back(c);
    return;
  }
  if (depth >= kMaxDepth) return;
  for (icalcomponent* child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT);
       child != nullptr; child = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
    Collect(child, depth + 1, oid, items, ours);
  }
}

std::string Upper(std::string text) {
  // The cast matters: toupper is undefined for negative values, which bytes above 127 can be where
  // char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Half open: `end` is the first byte after the line break of the END line.
struct Range {
  std::size_t start;
  std::size_t end;
  bool master;  // not an exception of a recurring item
};

// The byte ranges of the identifier's components in `text`, found line by
// line (folded lines joined); nothing when the nesting does not add up.
std::optional<std::vector<Range>> OurRanges(const std::string& text, DWORD oid) {
  // A component whose END has not been met yet, with what its own lines have told so far.
  struct Open {
    std::string name;
    std::size_t start;
    std::string uid;
    bool exception = false;
  };
  std::vector<Open> stack;
  std::vector<Range> ranges;
  bool ok = true;
  // Handles one logical line that spans [start, end) of the text.
  const auto handle = [&](const std::string& line, std::size_t start, std::size_t end) {
    // The value starts at the first colon outside quotes: in ATTENDEE;CN="a:b":mailto:x it is the
    // one after the closing quote.
    std::size_t colon = std::string::npos;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == ':' && !quoted) {
        colon = i;
        break;
      }
    }
    if (colon == std::string::npos) return;
    const std::string name = Upper(line.substr(0, line.find_first_of(";:")));
    const std::string value = line.substr(colon + 1);
    if (name == "BEGIN") {
      if (stack.size() >= static_cast<std::size_t>(kMaxDepth) + 8) ok = false;
      stack.push_back({Upper(value), start, {}});
    } else if (name == "END") {
      // An END that closes nothing, or something other than the innermost component, makes every
      // range doubtful, so the whole scan is given up.
      if (stack.empty() || stack.back().name != Upper(value)) {
        ok = false;
        return;
      }
      const Open closed = std::move(stack.back());
      stack.pop_back();
      // With the closed component popped, the top of the stack is its parent. The same kinds count
      // as in IsOurs, and only directly inside a VCALENDAR.
      const bool item = !stack.empty() && stack.back().name == "VCALENDAR" &&
                        (closed.name == "VEVENT" || closed.name == "VTODO");
      if (item && CCalendarItem::OidFromUid(closed.uid.c_str()) == oid) {
        ranges.push_back({closed.start, end, !closed.exception});
      }
    } else if (name == "UID" && !stack.empty() && stack.back().uid.empty()) {
      // Lines go to the innermost open component, so the UID of an alarm does not replace that of
      // its event. The first UID wins.
      stack.back().uid = value;
    } else if (name == "RECURRENCE-ID" && !stack.empty()) {
      stack.back().exception = true;
    }
  };

  std::string logical;
  std::size_t logicalStart = 0;
  bool have = false;
  for (std::size_t pos = 0; pos < text.size() && ok;) {
    std::size_t next = text.find('\n', pos);
    next = next == std::string::npos ? text.size() : next + 1;
    std::string content = text.substr(pos, next - pos);
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
      content.pop_back();
    }
    // A line starting with a space or tab continues the one before, less that one character:
    // "UID:motlog-1" followed by " 2" is motlog-12, not item 1.
    if (have && !content.empty() && (content[0] == ' ' || content[0] == '\t')) {
      logical += content.substr(1);
    } else {
      // A logical line is complete only when the next one starts, so it is handled one step late,
      // with `pos` as its end.
      if (have) handle(logical, logicalStart, pos);
      logical = std::move(content);
      logicalStart = pos;
      have = true;
    }
    pos = next;
  }
  // The last line has no successor to trigger it. Without this call the final END would be missed
  // and the stack never emptied.
  if (have && ok) handle(logical, logicalStart, text.size());
  if (!ok || !stack.empty()) return std::nullopt;
  return ranges;
}

// libical's own writing of `root` without the identifier's components.
std::string Rewritten(icalcomponent* root, const std::vector<icalcomponent*>& ours) {
  // Removing a component from its parent hands it to the caller, so it is freed here. The pointers
  // in `ours` are dead afterwards.
  for (icalcomponent* c : ours) {
    icalcomponent* parent = icalcomponent_get_parent(c);
    icalcomponent_remove_component(parent, c);
    icalcomponent_free(c);
  }
  return Written(root);
}

}  // namespace

CCalendarFileText::Removal CCalendarFileText::Remove(const std::string& text, DWORD oid) {
  Removal removal;
  if (oid == 0) return removal;
  ComponentPtr root = Parse(text);
  if (!root) return removal;
  int items = 0;
  std::vector<icalcomponent*> ours;
  Collect(root.get(), 0, oid, items, ours);
  if (ours.empty()) return removal;
  removal.found = true;
  // With three items of which two are ours, a master and its exception, 3 > 2 leaves others. If
  // all are ours the text stays empty.
  removal.othersRemain = items > static_cast<int>(ours.size());
  if (!removal.othersRemain) return removal;

  // Cut the lines out, then make sure libical reads the rest as the same
  // file without them; anything else is rewritten by libical instead.
  if (const auto ranges = OurRanges(text, oid)) {
    std::string rest;
    std::size_t kept = 0;
    // Copies the gaps between the ranges. For ranges 100 to 180 and 300 to 360 in 500 bytes, it
    // keeps 0 to 100, 180 to 300 and 360 to 500.
    for (const Range& range : *ranges) {
      rest.append(text, kept, range.start - kept);
      kept = range.end;
    }
    rest.append(text, kept, std::string::npos);
    if (ComponentPtr check = Parse(rest)) {
      int restItems = 0;
      std::vector<icalcomponent*> restOurs;
      Collect(check.get(), 0, oid, restItems, restOurs);
      // This also catches a scan that found fewer components than libical: one left behind still
      // shows up in `restOurs`.
      if (restOurs.empty() && restItems == items - static_cast<int>(ours.size())) {
        removal.text = std::move(rest);
        return removal;
      }
    }
  }
  removal.text = Rewritten(root.get(), ours);
  return removal;
}

std::optional<std::string> CCalendarFileText::Replace(const std::string& text, DWORD oid,
                                                      const std::string& component) {
  ComponentPtr root = Parse(text);
  if (!root || oid == 0) return std::nullopt;
  int items = 0;
  std::vector<icalcomponent*> ours;
  Collect(root.get(), 0, oid, items, ours);
  const auto ranges = OurRanges(text, oid);
  if (ours.empty() || !ranges) return std::nullopt;
  for (const Range& range : *ranges) {
    if (!range.master) continue;
    // The range includes its last line break, so `component` has to end with one of its own, or
    // the next line is joined to it.
    std::string result = text.substr(0, range.start) + component + text.substr(range.end);
    // The same file with the one component changed, or nothing.
    ComponentPtr check = Parse(result);
    if (!check) return std::nullopt;
    int checkItems = 0;
    std::vector<icalcomponent*> checkOurs;
    Collect(check.get(), 0, oid, checkItems, checkOurs);
    // Both counts must be unchanged, which also refuses a `component` that carries another
    // identifier or holds more than one item.
    if (checkItems != items || checkOurs.size() != ours.size()) return std::nullopt;
    return result;
  }
  return std::nullopt;
}

std::optional<std::string> CCalendarFileText::Alone(const std::string& text, DWORD oid) {
  ComponentPtr root = Parse(text);
  if (!root || oid == 0) return std::nullopt;
  int items = 0;
  std::vector<icalcomponent*> ours;
  Collect(root.get(), 0, oid, items, ours);
  if (ours.empty()) return std::nullopt;
  if (items == static_cast<int>(ours.size())) return text;
  // Every other item goes; the calendar's own properties and its time zones stay.
  std::vector<icalcomponent*> others;
  // The components are gathered first and removed afterwards, because libical keeps its iteration
  // position inside the parent component.
  ForEachItem(root.get(), 0, [&](icalcomponent* c) {
    if (!IsOurs(c, oid)) others.push_back(c);
  });
  for (icalcomponent* c : others) {
    icalcomponent_remove_component(icalcomponent_get_parent(c), c);
    icalcomponent_free(c);
  }
  return Written(root.get());
}
