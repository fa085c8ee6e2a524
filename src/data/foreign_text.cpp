// Decoding the text of foreign data files.
#include "data/foreign_text.h"

#include <algorithm>
#include <optional>

#include "system/cp437.h"

namespace zel {

namespace {

// Turns names and values from foreign files into code points or code page 437 text, judging from
// the bytes whether they are UTF-8. An ASCII check comes first and spares the decoder where it
// can. The decoder accepts a text whole or not at all, so one bad byte makes its callers fall back
// to the bytes as they stand. No state is shared between calls.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The characters of valid UTF-8 (shortest forms, no surrogates); none when it is not.
std::optional<std::u32string> Utf8CodePoints(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int follow = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      follow = 1;
      point = lead & 0x1F;
      // Two bytes must encode at least 0x80: C0 80 would decode to 0, an overlong form, and is
      // refused below.
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      follow = 2;
      point = lead & 0x0F;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      follow = 3;
      point = lead & 0x07;
      least = 0x10000;
    } else {
      return std::nullopt;
    }
    // Without this check a sequence cut off by the end of the text would be read past it.
    if (i + static_cast<std::size_t>(follow) >= text.size()) return std::nullopt;
    for (int k = 1; k <= follow; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
      point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return std::nullopt;
    }
    points.push_back(point);
    i += static_cast<std::size_t>(follow) + 1;
  }
  return points;
}

}  // namespace

std::u32string ForeignCodePoints(std::string_view text) {
  if (!IsAscii(text)) {
    if (auto points = Utf8CodePoints(text)) return *std::move(points);
  }
  std::u32string points;
  points.reserve(text.size());
  for (const char c : text) points.push_back(static_cast<unsigned char>(c));
  return points;
}

std::string Cp437FromUtf8Text(std::string_view text) {
  if (IsAscii(text) || !Utf8CodePoints(text)) return std::string(text);
  return cp437::FromUtf8(text);
}

std::string CaseTextFromUtf8(std::string_view text, std::size_t length) {
  // Most values are ASCII, and only their first characters count.
  const std::string_view head = text.substr(0, length);
  // text[length] is read only when the text is longer than its head. A non-ASCII head needs the
  // whole text converted before the cut, which could otherwise split a multi-byte character.
  std::string shown = IsAscii(head) && (head.size() == text.size() ||
                                        static_cast<unsigned char>(text[length]) < 0x80)
                          ? std::string(head)
                          : Cp437FromUtf8Text(text);
  if (shown.size() > length) shown.resize(length);
  return shown;
}

}  // namespace zel
