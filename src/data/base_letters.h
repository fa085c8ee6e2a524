// Latin letters with diacritics as the ASCII letters they are built on, for variable names.
#pragma once

#include <string_view>

namespace zel {

// The upper-case ASCII spelling of a Latin letter beyond ASCII: its base letter (Ü and ü: U,
// é: E, ø: O) or the usual spelling of a ligature or national letter (ß: SS, æ: AE, þ: TH);
// empty for every other character.
std::string_view BaseLetters(char32_t letter);

}  // namespace zel
