// Finds an observed configuration by its ones and zeros masks in constant time.
#pragma once

#include <cstdint>
#include <vector>

#include "data/data_set.h"
#include "model/term_masks.h"

namespace zel {

// Each variable of a configuration is 0, 1 or a dash, so the pair of masks is a number of n
// base-3 digits: a perfect index of 3^n slots (531441 at 12 variables). The list keeps its
// order of first appearance; the index only points into it.
class ConfigurationIndex {
 public:
  // Indexes the configurations already in the list (the first of equal ones wins).
  ConfigurationIndex(const DataSet& data, int n);

  // Position in the list, or -1.
  std::int32_t Find(Mask ones, Mask zeros) const;
  void Insert(Mask ones, Mask zeros, std::int32_t position);

  // Bytes an index for n variables takes, for the memory guard.
  static std::size_t BytesFor(int n);

 private:
  static std::uint32_t Slot(Mask ones, Mask zeros);
  std::vector<std::int32_t> slots_;  // position + 1; 0 = none
};

}  // namespace zel
