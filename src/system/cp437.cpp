// Code page 437 <-> Unicode and its case mapping.
#include "system/cp437.h"

#include <array>

namespace zel::cp437 {
namespace {

// Converts text between code page 437 and Unicode, and changes letter case within the code page.
// The table is indexed by the byte, so going to Unicode is a plain lookup, while FromUnicode
// searches the same table backwards; one table therefore decides both directions. ToUtf8 and
// FromUtf8 apply these two mappings along a whole string and do the UTF-8 encoding and decoding
// themselves. The case functions work on code page bytes, not on Unicode, so UTF-8 text has to
// pass through FromUtf8 first. The order of the entries is their meaning: inserting or moving one
// shifts the bytes after it.
constexpr std::array<char32_t, 256> kUnicode = {
    // 0x00: the glyphs of the control codes
    0x0020,
    0x263A,
    0x263B,
    0x2665,
    0x2666,
    0x2663,
    0x2660,
    0x2022,
    0x25D8,
    0x25CB,
    0x25D9,
    0x2642,
    0x2640,
    0x266A,
    0x266B,
    0x263C,
    0x25BA,
    0x25C4,
    0x2195,
    0x203C,
    0x00B6,
    0x00A7,
    0x25AC,
    0x21A8,
    0x2191,
    0x2193,
    0x2192,
    0x2190,
    0x221F,
    0x2194,
    0x25B2,
    0x25BC,
    // 0x20..0x7E: ASCII
    0x0020,
    0x0021,
    0x0022,
    0x0023,
    0x0024,
    0x0025,
    0x0026,
    0x0027,
    0x0028,
    0x0029,
    0x002A,
    0x002B,
    0x002C,
    0x002D,
    0x002E,
    0x002F,
    0x0030,
    0x0031,
    0x0032,
    0x0033,
    0x0034,
    0x0035,
    0x0036,
    0x0037,
    0x0038,
    0x0039,
    0x003A,
    0x003B,
    0x003C,
    0x003D,
    0x003E,
    0x003F,
    0x0040,
    0x0041,
    0x0042,
    0x0043,
    0x0044,
    0x0045,
    0x0046,
    0x0047,
    0x0048,
    0x0049,
    0x004A,
    0x004B,
    0x004C,
    0x004D,
    0x004E,
    0x004F,
    0x0050,
    0x0051,
    0x0052,
    0x0053,
    0x0054,
    0x0055,
    0x0056,
    0x0057,
    0x0058,
    0x0059,
    0x005A,
    0x005B,
    0x005C,
    0x005D,
    0x005E,
    0x005F,
    0x0060,
    0x0061,
    0x0062,
    0x0063,
    0x0064,
    0x0065,
    0x0066,
    0x0067,
    0x0068,
    0x0069,
    0x006A,
    0x006B,
    0x006C,
    0x006D,
    0x006E,
    0x006F,
    0x0070,
    0x0071,
    0x0072,
    0x0073,
    0x0074,
    0x0075,
    0x0076,
    0x0077,
    0x0078,
    0x0079,
    0x007A,
    0x007B,
    0x007C,
    0x007D,
    0x007E,
    0x2302,
    // 0x80
    0x00C7,
    0x00FC,
    0x00E9,
    0x00E2,
    0x00E4,
    0x00E0,
    0x00E5,
    0x00E7,
    0x00EA,
    0x00EB,
    0x00E8,
    0x00EF,
    0x00EE,
    0x00EC,
    0x00C4,
    0x00C5,
    0x00C9,
    0x00E6,
    0x00C6,
    0x00F4,
    0x00F6,
    0x00F2,
    0x00FB,
    0x00F9,
    0x00FF,
    0x00D6,
    0x00DC,
    0x00A2,
    0x00A3,
    0x00A5,
    0x20A7,
    0x0192,
    // 0xA0
    0x00E1,
    0x00ED,
    0x00F3,
    0x00FA,
    0x00F1,
    0x00D1,
    0x00AA,
    0x00BA,
    0x00BF,
    0x2310,
    0x00AC,
    0x00BD,
    0x00BC,
    0x00A1,
    0x00AB,
    0x00BB,
    0x2591,
    0x2592,
    0x2593,
    0x2502,
    0x2524,
    0x2561,
    0x2562,
    0x2556,
    0x2555,
    0x2563,
    0x2551,
    0x2557,
    0x255D,
    0x255C,
    0x255B,
    0x2510,
    // 0xC0
    0x2514,
    0x2534,
    0x252C,
    0x251C,
    0x2500,
    0x253C,
    0x255E,
    0x255F,
    0x255A,
    0x2554,
    0x2569,
    0x2566,
    0x2560,
    0x2550,
    0x256C,
    0x2567,
    0x2568,
    0x2564,
    0x2565,
    0x2559,
    0x2558,
    0x2552,
    0x2553,
    0x256B,
    0x256A,
    0x2518,
    0x250C,
    0x2588,
    0x2584,
    0x258C,
    0x2590,
    0x2580,
    // 0xE0
    0x03B1,
    0x00DF,
    0x0393,
    0x03C0,
    0x03A3,
    0x03C3,
    0x00B5,
    0x03C4,
    0x03A6,
    0x0398,
    0x03A9,
    0x03B4,
    0x221E,
    0x03C6,
    0x03B5,
    0x2229,
    0x2261,
    0x00B1,
    0x2265,
    0x2264,
    0x2320,
    0x2321,
    0x00F7,
    0x2248,
    0x00B0,
    0x2219,
    0x00B7,
    0x221A,
    0x207F,
    0x00B2,
    0x25A0,
    0x00A0,
};

// Upper/lower pairs among the national letters of code page 437.
constexpr std::array<std::array<std::uint8_t, 2>, 7> kCasePairs = {{
    {142, 132},  // A umlaut
    {143, 134},  // A ring
    {128, 135},  // C cedilla
    {144, 130},  // E acute
    {146, 145},  // AE
    {153, 148},  // O umlaut
    {154, 129},  // U umlaut
}};

// Picks the shortest UTF-8 form by the size of the code point. The lead byte carries the top bits
// and each following byte six more under the 10xxxxxx pattern.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00C7 (byte 128) splits into 3 and 7, giving C3 87.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+2591 (byte 176) splits into 2, 0x16 and 0x11, giving E2 96 91.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

char32_t ToUnicode(std::uint8_t character) { return kUnicode[character]; }

// ASCII and the control codes answer without a search; the rest is a linear scan. Both U+007F and
// the table's own U+2302 give byte 127, so this is not a strict inverse of ToUnicode.
int FromUnicode(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<int>(code_point);
  if (code_point < 0x20) return static_cast<int>(code_point);  // control codes stay themselves
  if (code_point == 0x7F) return 0x7F;
  // Entry 0 is a blank like entry 32 and is left out, so a blank can never come back as a zero
  // byte. The low entries do take part: U+2191 gives 24.
  for (int i = 1; i < 256; ++i)
    if (kUnicode[static_cast<std::size_t>(i)] == code_point) return i;
  return -1;
}

std::string ToUtf8(std::string_view cp437_text, bool glyphs) {
  std::string out;
  // A lower bound, not the final size: a single byte such as 176 grows to three.
  out.reserve(cp437_text.size());
  for (char ch : cp437_text) {
    auto byte = static_cast<std::uint8_t>(ch);
    // With `glyphs` false a line feed stays a line feed; with it true byte 10 becomes the drawn
    // character U+25D9. Byte 127 is not covered by this test and becomes U+2302 either way.
    if (!glyphs && byte < 0x20)
      out += ch;
    else
      AppendUtf8(out, kUnicode[byte]);
  }
  return out;
}

// Decodes one sequence at a time: the lead byte gives the length and the top bits, the following
// bytes are shifted in, and FromUnicode maps the result.
std::string FromUtf8(std::string_view utf8_text) {
  std::string out;
  out.reserve(utf8_text.size());
  std::size_t i = 0;
  while (i < utf8_text.size()) {
    auto b = static_cast<std::uint8_t>(utf8_text[i]);
    char32_t c = 0;
    // Stays 0 when the byte cannot start a sequence, such as a stray continuation byte 0x80 to
    // 0xBF; the check below then rejects it.
    std::size_t length = 0;
    if (b < 0x80) {
      c = b;
      length = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F;
      length = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F;
      length = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07;
      length = 4;
    }
    // The length is checked against the end of the text before the loop reads ahead, so a sequence
    // cut off at the end is rejected without reading past it.
    bool valid = length > 0 && i + length <= utf8_text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      auto next = static_cast<std::uint8_t>(utf8_text[i + k]);
      if ((next & 0xC0) != 0x80)
        valid = false;
      else
        c = (c << 6) | (next & 0x3F);
    }
    // Only the lead byte is skipped, so that a good character after a broken start survives: E2 41
    // gives "?A".
    if (!valid) {
      out += '?';
      ++i;
      continue;
    }
    int mapped = FromUnicode(c);
    // The sign has to be tested before the narrowing, since -1 cast to a byte would be 255, a real
    // character.
    out += mapped < 0 ? '?' : static_cast<char>(static_cast<std::uint8_t>(mapped));
    i += length;
  }
  return out;
}

// A letter whose other case is not in the code page is returned unchanged, in both directions: 133
// (a grave) has no capital here, so ToUpper leaves it at 133.
std::uint8_t ToLower(std::uint8_t character) {
  if (character >= 'A' && character <= 'Z') return static_cast<std::uint8_t>(character + 32);
  for (const auto& pair : kCasePairs)
    if (pair[0] == character) return pair[1];
  // This pair is not in kCasePairs, so both functions handle it on their own and must be changed
  // together.
  if (character == 165) return 164;  // N tilde
  return character;
}

std::uint8_t ToUpper(std::uint8_t character) {
  if (character >= 'a' && character <= 'z') return static_cast<std::uint8_t>(character - 32);
  for (const auto& pair : kCasePairs)
    if (pair[1] == character) return pair[0];
  if (character == 164) return 165;
  return character;
}

// One byte maps to one byte, so the length never changes and positions in the text stay valid.
std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(ToLower(static_cast<std::uint8_t>(ch)));
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(ToUpper(static_cast<std::uint8_t>(ch)));
  return out;
}

}  // namespace zel::cp437

namespace zel {

std::string AsciiToUpper(std::string_view text) {
  std::string out(text);
  // The char argument selects the constexpr overload in the header, so this is no recursion. Bytes
  // from 128 up pass unchanged.
  for (char& ch : out) ch = AsciiToUpper(ch);
  return out;
}

}  // namespace zel
