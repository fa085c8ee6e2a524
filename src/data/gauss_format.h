// The GAUSS header (.DHT) and the fixed-length records of its data file (.DAT).
#pragma once

#include <cstdint>
#include <vector>

#include "data/byte_input.h"
#include "data/foreign_dictionary.h"

namespace zel {

inline constexpr std::uint16_t kGaussSignature = 0xDADA;
inline constexpr std::size_t kGaussHeaderSize = 128;
inline constexpr std::size_t kGaussNameSize = 8;
// 255 doubles; records of larger (unknown) value sizes are read past, not kept whole.
inline constexpr std::size_t kGaussLongestKeptRecord = 255 * 8;

// Reads the header: 304 without the signature, 305 above 255 variables, a read error
// when it is short. Positions are 1-based offsets; record length = variables x value size.
ResultCode ReadGaussDictionary(ByteInput& header, ForeignDictionary& dictionary);

class GaussCaseCursor final : public ForeignCaseCursor {
 public:
  GaussCaseCursor(ByteInput& data, const ForeignDictionary& dictionary);
  ResultCode Next(bool& have_case) override;
  RawValue Value(int variable) const override;

 private:
  ByteInput& data_;
  const ForeignDictionary& dictionary_;
  std::size_t value_size_;
  std::vector<std::uint8_t> record_;
};

}  // namespace zel
