// A set of chart columns (or rows) as a bitset of 64-bit words: bit i of the set is column i.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zel {

// Holds a fixed-size set of indices packed into 64-bit words, so that set operations work on 64
// members at a time. Single-member calls split an index into word i / 64 and bit i % 64, without a
// range check. Operations on two sets pair their words by position, so both must have been made
// with the same size.
class ColumnSet {
 public:
  ColumnSet() = default;
  explicit ColumnSet(std::size_t size, bool all = false)
      : size_(size), words_((size + 63) / 64, all ? ~std::uint64_t{0} : 0) {
    // Clears the bits past the end, which Count, ForEach and == would otherwise take for members.
    // A size of 70 gives two words, the last one holding 6 ones. Multiples of 64, including 0,
    // have no partial word.
    if (all && size % 64 != 0) words_.back() = (std::uint64_t{1} << (size % 64)) - 1;
  }

  std::size_t Size() const { return size_; }
  bool Test(std::size_t i) const { return (words_[i / 64] >> (i % 64) & 1) != 0; }
  void Set(std::size_t i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
  void Reset(std::size_t i) { words_[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }
  bool None() const {
    for (std::uint64_t w : words_) {
      if (w != 0) return false;
    }
    return true;
  }
  std::size_t Count() const {
    std::size_t count = 0;
    for (std::uint64_t w : words_) count += static_cast<std::size_t>(std::popcount(w));
    return count;
  }
  bool Intersects(const ColumnSet& other) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      if ((words_[w] & other.words_[w]) != 0) return true;
    }
    return false;
  }
  // Every member is also in `other`.
  bool SubsetOf(const ColumnSet& other) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      if ((words_[w] & ~other.words_[w]) != 0) return false;
    }
    return true;
  }
  ColumnSet And(const ColumnSet& other) const {
    ColumnSet result = *this;
    for (std::size_t w = 0; w < words_.size(); ++w) result.words_[w] &= other.words_[w];
    return result;
  }
  // Calls `visit(i)` for every member in increasing order.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      // Each step clears the lowest set bit of a copy: 1010 visits 1, then 3.
      for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1) {
        visit(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
      }
    }
  }
  const std::vector<std::uint64_t>& Words() const { return words_; }

  friend bool operator==(const ColumnSet&, const ColumnSet&) = default;

 private:
  std::size_t size_ = 0;
  std::vector<std::uint64_t> words_;
};

}  // namespace zel
