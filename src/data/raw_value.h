// One value of a foreign data file as its reader found it, before it becomes a code.
#pragma once

#include <cstdint>
#include <string>

namespace zel {

struct RawValue {
  enum class Kind : std::uint8_t { kMissing, kInteger, kSingle, kDouble, kText };

  Kind kind = Kind::kMissing;  // kMissing: the file type's own missing marker
  std::int32_t integer = 0;
  float single = 0.0F;
  double real = 0.0;
  std::string text;  // the characters that count for the type, cut to kRawTextLength

  static RawValue Missing() { return {}; }
  static RawValue Integer(std::int32_t v) {
    RawValue r;
    r.kind = Kind::kInteger;
    r.integer = v;
    return r;
  }
  static RawValue Single(float v) {
    RawValue r;
    r.kind = Kind::kSingle;
    r.single = v;
    return r;
  }
  static RawValue Double(double v) {
    RawValue r;
    r.kind = Kind::kDouble;
    r.real = v;
    return r;
  }
  static RawValue Text(std::string v) {
    RawValue r;
    r.kind = Kind::kText;
    r.text = std::move(v);
    return r;
  }
};

// Texts longer than this reach neither a CaseID nor a Select If comparison.
inline constexpr std::size_t kRawTextLength = 12;

}  // namespace zel
