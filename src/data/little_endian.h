// Little-endian integers and IEEE 754 reals taken from the bytes of a record.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace zel {

// Assembles numbers byte by byte, lowest first, so the bytes 34 12 give 0x1234 whatever the host's
// byte order or the pointer's alignment. Signed and real values reinterpret the bits of the
// unsigned reads. The caller must supply 2, 4 or 8 readable bytes.
inline std::uint16_t LittleU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t LittleI16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(LittleU16(p));
}
// Each byte is widened before its shift, keeping the top byte out of an int's sign bit.
inline std::uint32_t LittleU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t LittleI32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(LittleU32(p));
}
inline std::uint64_t LittleU64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(LittleU32(p)) |
         (static_cast<std::uint64_t>(LittleU32(p + 4)) << 32);
}
inline float LittleSingle(const std::uint8_t* p) { return std::bit_cast<float>(LittleU32(p)); }
inline double LittleDouble(const std::uint8_t* p) { return std::bit_cast<double>(LittleU64(p)); }

}  // namespace zel
