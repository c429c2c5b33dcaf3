// The floor that loading a profile is measured against: one pass over the
// bytes of a profile file that checks every length and count against the
// bytes left and sums the figures, without making any object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

struct WalkFigures {
  std::size_t records = 0;
  float totalCost = 0;
  float distance = 0;
  float volume = 0;
  float fuelCost = 0;
  float maxOdometer = 0;
  std::uint32_t earliest = 0xFFFFFFFFu;
  std::uint32_t latest = 0;
};

// False when the bytes are not a profile file of fill-ups and service visits.
bool WalkProfile(std::span<const std::uint8_t> bytes, WalkFigures& figures);
