// Code page 437: the one table between its 256 characters and Unicode, and its case mapping
// (national letters included). Screens, file names and listings all go through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {
namespace cp437 {

// The Unicode character shown for a code-page-437 byte; the codes below 32 are their glyphs
// (16 the triangle, 24 to 27 the arrows, ...), 0 is a blank.
char32_t ToUnicode(std::uint8_t character);
// The code-page-437 byte of a Unicode character, or -1 when it has none.
int FromUnicode(char32_t code_point);

// Whole strings: bytes of code page 437 <-> UTF-8. Characters without a code-page-437 form,
// and broken UTF-8, become '?'. Control characters below 32 are kept as they are when
// converting to UTF-8 only if `glyphs` is false.
std::string ToUtf8(std::string_view cp437_text, bool glyphs = true);
std::string FromUtf8(std::string_view utf8_text);

// Case mapping: a-z and the national letters (for example 132 <-> 142).
std::uint8_t ToLower(std::uint8_t character);
std::uint8_t ToUpper(std::uint8_t character);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Named characters the screens draw.
inline constexpr std::uint8_t kLightShade = 176;
inline constexpr std::uint8_t kMediumShade = 177;
inline constexpr std::uint8_t kDarkShade = 178;
inline constexpr std::uint8_t kFullBlock = 219;
inline constexpr std::uint8_t kCheckMark = 251;
inline constexpr std::uint8_t kSquare = 254;
inline constexpr std::uint8_t kTriangleRight = 16;
inline constexpr std::uint8_t kTriangleLeft = 17;
inline constexpr std::uint8_t kArrowUp = 24;
inline constexpr std::uint8_t kArrowDown = 25;
inline constexpr std::uint8_t kArrowRight = 26;
inline constexpr std::uint8_t kArrowLeft = 27;
inline constexpr std::uint8_t kTriangleUp = 30;
inline constexpr std::uint8_t kTriangleDown = 31;
inline constexpr std::uint8_t kSingleHorizontal = 196;
inline constexpr std::uint8_t kSingleVertical = 179;
inline constexpr std::uint8_t kSingleTopLeft = 218;
inline constexpr std::uint8_t kSingleTopRight = 191;
inline constexpr std::uint8_t kSingleBottomLeft = 192;
inline constexpr std::uint8_t kSingleBottomRight = 217;
inline constexpr std::uint8_t kSingleTeeRight = 195;  // the left end of a rule
inline constexpr std::uint8_t kSingleTeeLeft = 180;   // its right end
inline constexpr std::uint8_t kDoubleHorizontal = 205;
inline constexpr std::uint8_t kDoubleVertical = 186;

}  // namespace cp437

// Only a-z: names and extensions are upper-cased without the national letters.
constexpr char AsciiToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string AsciiToUpper(std::string_view text);

}  // namespace zel
