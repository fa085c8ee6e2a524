// Letters of the output codes.
#include "model/output_codes.h"

namespace zel {

// Translates between output code bits and their letters, one at a time or as a set. A single code
// must match exactly, so a combination of bits gives '?', while the set form tests each bit.
char OutputLetter(OutputCode code) {
  switch (code) {
    case kOutputZero:
      return '0';
    case kOutputOne:
      return '1';
    case kOutputDontCare:
      return '-';
    case kOutputContradictory:
      return 'C';
    case kOutputLogical:
      return 'L';
    default:
      return '?';
  }
}

OutputCode OutputCodeOfLetter(char letter) {
  switch (letter) {
    case '0':
      return kOutputZero;
    case '1':
      return kOutputOne;
    case '-':
      return kOutputDontCare;
    case 'C':
    case 'c':
      return kOutputContradictory;
    case 'L':
    case 'l':
      return kOutputLogical;
    default:
      return 0;
  }
}

std::string OutputSetLetters(OutputCode mask) {
  std::string letters;
  for (int bit = 0; bit < 5; ++bit) {
    // Only bits 0 to 4 have letters: 2 | 8 | 64 gives "1C".
    if (mask & (1u << bit)) letters += kOutputLetters[bit];
  }
  return letters;
}

}  // namespace zel
