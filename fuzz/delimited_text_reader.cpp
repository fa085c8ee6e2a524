// Fuzzing the delimited-text reader on one file's bytes; the last byte picks tab-separated
// text or the comma-or-semicolon kind.
#include <span>

#include "data/delimited_text_format.h"
#include "fuzz_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zel;
  const std::uint8_t choice = size > 0 ? bytes[size - 1] : 0;
  const bool tab = (choice & 8) != 0;
  ByteInput input(std::make_unique<MemoryByteSource>(std::span(bytes, size)));
  ForeignDictionary dictionary;
  if (ReadDelimitedTextDictionary(input, tab, {}, dictionary) != kOk) return 0;
  DelimitedTextDialect dialect;
  if (ReadDelimitedTextDialect(input, tab, dialect) != kOk) return 0;
  DelimitedTextCursor cursor(input, dictionary, dialect);
  if (cursor.Start() != kOk) return 0;
  fuzz::ReadEveryCase(dictionary, cursor, choice, '-');
  return 0;
}
