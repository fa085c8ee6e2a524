// The base-3 index over the observed configurations.
#include "truthtable/configuration_index.h"

#include <array>

#include "model/truth_table_limits.h"

namespace zel {
namespace {

constexpr std::size_t kMaskValues = std::size_t{1} << kMaxIndependentVariables;

// Sum of 3^i over the set bits i of a mask.
constexpr std::array<std::uint32_t, kMaskValues> MakeTernaryTable() {
  std::array<std::uint32_t, kMaskValues> table{};
  for (std::size_t mask = 0; mask < kMaskValues; ++mask) {
    std::uint32_t value = 0;
    std::uint32_t power = 1;
    for (int bit = 0; bit < kMaxIndependentVariables; ++bit) {
      if ((mask >> bit) & 1U) value += power;
      power *= 3;
    }
    table[mask] = value;
  }
  return table;
}

constexpr std::array<std::uint32_t, kMaskValues> kTernary = MakeTernaryTable();

std::size_t SlotCount(int n) {
  std::size_t count = 1;
  for (int k = 0; k < n; ++k) count *= 3;
  return count;
}

}  // namespace

std::size_t ConfigurationIndex::BytesFor(int n) { return SlotCount(n) * sizeof(std::int32_t); }

ConfigurationIndex::ConfigurationIndex(const DataSet& data, int n) : slots_(SlotCount(n), 0) {
  std::int32_t position = 0;
  for (const ObservedConfiguration& configuration : data.configurations) {
    if (Find(configuration.ones_mask, configuration.zeros_mask) < 0) {
      Insert(configuration.ones_mask, configuration.zeros_mask, position);
    }
    ++position;
  }
}

// Digit 2 where the variable is 1, 1 where it is 0, 0 for a dash. Masks beyond the index's
// variables cannot occur: AddCase builds them from n variables only.
std::uint32_t ConfigurationIndex::Slot(Mask ones, Mask zeros) {
  return 2 * kTernary[ones & (kMaskValues - 1)] + kTernary[zeros & (kMaskValues - 1)];
}

std::int32_t ConfigurationIndex::Find(Mask ones, Mask zeros) const {
  const std::uint32_t slot = Slot(ones, zeros);
  if (slot >= slots_.size()) return -1;
  return slots_[slot] - 1;
}

void ConfigurationIndex::Insert(Mask ones, Mask zeros, std::int32_t position) {
  const std::uint32_t slot = Slot(ones, zeros);
  if (slot < slots_.size()) slots_[slot] = position + 1;
}

}  // namespace zel
