// Values for tests that try many inputs at random.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>

// Any float, from random bit patterns: huge, tiny, negative, infinite and
// not-a-number values all come up.
inline float AnyFloat(std::mt19937& random) {
  const std::uint32_t bits = random();
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
