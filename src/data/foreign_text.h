// The text of foreign data files (names and values), which modern files hold in UTF-8 and
// older ones in a one-byte code page, turned into the program's code page 437.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// The characters of a text: UTF-8 where it is valid UTF-8, else one character per byte
// (Latin-1).
std::u32string ForeignCodePoints(std::string_view text);

// A text for the screen: valid UTF-8 in code page 437, characters it lacks as "?"; any
// other text, ASCII included, as it stands (older files hold their own code page).
std::string Cp437FromUtf8Text(std::string_view text);

// A text value of a file that holds UTF-8, as a case carries it: in code page 437 as above,
// cut to `length` characters.
std::string CaseTextFromUtf8(std::string_view text, std::size_t length);

}  // namespace zel
