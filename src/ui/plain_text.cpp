// Screen text made plain ASCII for listings.
#include "ui/plain_text.h"

namespace zel {
namespace {

// Maps each screen character to exactly one listing character, so columns stay aligned and the
// result is as long as the input.
char PlainCharacter(unsigned char c) {
  switch (c) {
    case 196:
      return '-';
    case 179:
      return '|';
    case 180:
    case 191:
    case 192:
    case 195:
    case 217:
    case 218:
      return '+';
    case 205:
      return '=';
    case 24:
      return 'T';
    case 25:
      return 'B';
    case 26:
      return 'R';
    case 27:
      return 'L';
    case 8:
    case 10:
    case 13:
      return '#';
    default:
      break;
  }
  // Codes without a case above that lie outside 32 to 127 become blanks: 186, the double vertical
  // line, prints as a space.
  if (c > 127 || c < 32) return ' ';
  return static_cast<char>(c);
}

}  // namespace

std::string ToPlainText(std::string_view line) {
  std::string plain(line.size(), ' ');
  for (std::size_t i = 0; i < line.size(); ++i) {
    plain[i] = PlainCharacter(static_cast<unsigned char>(line[i]));
  }
  return plain;
}

}  // namespace zel
