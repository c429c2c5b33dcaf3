/*
 * Walks the bytes of a stored profile once, front to back, and adds up its figures without
 * building records. A Cursor does the reading: each step checks the bytes left, and one that
 * doesn't fit clears a flag that stays cleared. WalkProfile can therefore read a run of fields and
 * test ok() afterwards. The figures change as records pass, so after a false result they may hold
 * part of a file.
 */
#include "CheckedWalk.h"

#include <cstring>
#include <string_view>

namespace {
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  bool ok() const { return m_ok; }
  bool AtEnd() const { return m_pos == m_bytes.size(); }

  std::uint32_t Read(std::size_t size) {
    // m_pos never passes the end, so this subtraction can't wrap, as m_pos + size might.
    if (m_bytes.size() - m_pos < size) {
      m_ok = false;
      return 0;
    }
    std::uint32_t value = 0;
    // Lowest byte first: 34 12 reads as 0x1234.
    for (std::size_t i = 0; i < size; ++i) value |= std::uint32_t{m_bytes[m_pos + i]} << (8 * i);
    m_pos += size;
    return value;
  }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Read(2)); }
  std::uint32_t Dword() { return Read(4); }
  float Float() {
    const std::uint32_t bits = Read(4);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  void Skip(std::uint64_t size) {
    if (m_bytes.size() - m_pos < size) {
      m_ok = false;
      return;
    }
    m_pos += static_cast<std::size_t>(size);
  }
  // The length prefix grows as needed: 05 means 5 bytes, FF 2C 01 means 300, and FF FF FF is
  // followed by a four-byte length. FF FE FF marks two-byte characters, so FF FE FF 05 skips 10
  // bytes.
  void Text() {
    std::uint64_t length = Read(1);
    bool wide = false;
    if (length == 0xFF) {
      length = Word();
      if (length == 0xFFFE) {
        wide = true;
        length = Read(1);
        if (length == 0xFF) length = Word();
      }
      if (length == 0xFFFF) length = Dword();
    }
    Skip(wide ? 2 * length : length);
  }
  std::uint32_t Count() {
    const std::uint32_t count = Word();
    return count == 0xFFFF ? Dword() : count;
  }
  std::string_view Name(std::size_t size) {
    if (m_bytes.size() - m_pos < size) {
      m_ok = false;
      return {};
    }
    std::string_view name(reinterpret_cast<const char*>(m_bytes.data() + m_pos), size);
    m_pos += size;
    return name;
  }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_pos = 0;
  bool m_ok = true;
};

enum Kind { none, fuel, service };
}  // namespace

bool WalkProfile(std::span<const std::uint8_t> bytes, WalkFigures& figures) {
  Cursor in(bytes);
  if (in.Word() != 0xFFFF) return false;
  in.Word();
  if (in.Name(in.Word()) != "CMotlogord") return false;
  in.Text(), in.Text(), in.Text(), in.Text();
  in.Dword(), in.Text(), in.Float(), in.Text(), in.Float();
  in.Text(), in.Float(), in.Text(), in.Float(), in.Dword(), in.Dword(), in.Float();
  const std::uint32_t count = in.Count();
  // Allows one record for each 8 bytes of file, so an 800-byte file claiming 101 is refused before
  // the loop.
  if (!in.ok() || count > bytes.size() / 8) return false;
  // Class numbers of the two record classes as the file gives them.
  std::uint32_t next = 3, fuelClass = 0, serviceClass = 0;
  for (std::uint32_t i = 0; i < count && in.ok(); ++i) {
    std::uint32_t tag = in.Word();
    if (tag == 0x7FFF) tag = in.Dword() | 0x80000000u;
    Kind kind = none;
    if (tag == 0xFFFF) {
      in.Word();
      const std::string_view name = in.Name(in.Word());
      if (name == "CFuelMileageRecord") fuelClass = next, kind = fuel;
      if (name == "CMaintenanceRecord") serviceClass = next, kind = service;
      ++next;
    } else if (tag & 0x8000u) {
      const std::uint32_t number = tag & (tag > 0xFFFF ? 0x7FFFFFFFu : 0x7FFFu);
      kind = number == fuelClass ? fuel : number == serviceClass ? service : none;
    }
    if (kind == none) return false;
    // Classes and objects share one numbering. The outer class and object took 1 and 2; a first
    // fill-up makes its class 3 and itself 4, the next one refers back to 3 and is 5, and a first
    // service then takes 6 and 7.
    ++next;
    const std::uint32_t type = in.Dword();
    const std::uint32_t date = in.Dword();
    const float odometer = in.Float();
    in.Text();
    const float cost = in.Float();
    in.Dword(), in.Dword(), in.Text(), in.Float();
    if (type != (kind == fuel ? 1u : 2u)) return false;
    figures.totalCost += cost;
    if (date < figures.earliest) figures.earliest = date;
    if (date > figures.latest) figures.latest = date;
    if (kind == fuel) {
      const float quantity = in.Float();
      in.Text();
      const float start = in.Float();
      const std::uint32_t flags = in.Dword();
      if (odometer > figures.maxOdometer) figures.maxOdometer = odometer;
      // With the lowest flag bit set, volume and distance are left out, while the cost below still
      // counts.
      if ((flags & 1u) == 0) {
        figures.volume += quantity;
        figures.distance += odometer - start;
      }
      figures.fuelCost += cost;
    } else {
      in.Text(), in.Float(), in.Dword(), in.Float(), in.Float(), in.Text();
      in.Dword(), in.Text(), in.Dword(), in.Dword(), in.Dword(), in.Dword();
    }
    ++figures.records;
  }
  in.Float(), in.Float(), in.Float(), in.Dword();
  // Leftover bytes fail the walk as well as missing ones.
  return in.ok() && in.AtEnd();
}
