// Fuzzing the Stata reader on one file's bytes.
#include <span>

#include "data/stata_format.h"
#include "fuzz_reading.h"

// Reads a Stata dictionary from the input, moves to the data and runs the shared case loop, ending
// quietly at the first step that fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zel;
  ByteInput input(std::make_unique<MemoryByteSource>(std::span(bytes, size)));
  ForeignDictionary dictionary;
  if (ReadStataDictionary(input, dictionary) != kOk) return 0;
  // The dictionary must come first, as it supplies this position.
  if (input.Seek(dictionary.data_position) != kOk) return 0;
  StataCaseCursor cursor(input, dictionary);
  fuzz::ReadEveryCase(dictionary, cursor, size > 0 ? bytes[size - 1] : 0, '-');
  return 0;
}
