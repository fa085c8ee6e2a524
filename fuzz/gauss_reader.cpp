// Fuzzing the GAUSS reader: the first two bytes give the header's length, the header file
// follows, the rest is the data file.
#include <span>

#include "data/gauss_format.h"
#include "fuzz_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zel;
  if (size < 2) return 0;
  const std::size_t header_size = std::min<std::size_t>(size - 2, bytes[0] | (bytes[1] << 8));
  ByteInput header(std::make_unique<MemoryByteSource>(std::span(bytes + 2, header_size)));
  ForeignDictionary dictionary;
  if (ReadGaussDictionary(header, dictionary) != kOk) return 0;
  ByteInput data(std::make_unique<MemoryByteSource>(
      std::span(bytes + 2 + header_size, size - 2 - header_size)));
  GaussCaseCursor cursor(data, dictionary);
  fuzz::ReadEveryCase(dictionary, cursor, bytes[0], '2');
  return 0;
}
