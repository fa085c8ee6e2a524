// Fuzzing the portable (export) file reader on one file's bytes.
#include <span>

#include "data/spss_export_format.h"
#include "fuzz_reading.h"

// Reads the dictionary of a portable file from the input and, if that succeeds, runs the shared
// case loop; one PortableText is handed to both steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zel;
  ByteInput input(std::make_unique<MemoryByteSource>(std::span(bytes, size)));
  PortableText text(input);
  ForeignDictionary dictionary;
  std::vector<PortableVariable> variables;
  if (ReadPortableDictionary(text, dictionary, variables) != kOk) return 0;
  PortableCaseCursor cursor(text, dictionary, variables);
  // The last byte also steers the conditions; empty input gives 0.
  fuzz::ReadEveryCase(dictionary, cursor, size > 0 ? bytes[size - 1] : 0, '-');
  return 0;
}
