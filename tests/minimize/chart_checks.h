// Brute-force checks of a minimization result, written without the chart's code: what a term
// covers, whether it is a prime, whether a set of terms covers a table, the smallest cover.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "minimize/prime_implicants.h"
#include "support/random_truth_tables.h"

namespace zel::testing {

inline bool Inside(const PrimeImplicant& term, unsigned configuration) {
  return (configuration & term.ones) == term.ones && (configuration & term.zeros) == 0;
}

// Every configuration inside the term may be covered (minimize or don't care).
inline bool Implicant(const RandomTruthTable& table, const PrimeImplicant& term) {
  const std::uint8_t allowed = table.minimize_mask | table.dont_care_mask;
  for (unsigned c = 0; c < table.outputs.size(); ++c) {
    if (Inside(term, c) && (table.outputs[c] & allowed) == 0) return false;
  }
  return true;
}

// An implicant that loses that property when any one literal is dropped.
inline bool Prime(const RandomTruthTable& table, const PrimeImplicant& term) {
  if (!Implicant(table, term)) return false;
  for (int i = 0; i < table.variables; ++i) {
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << i);
    if (((term.ones | term.zeros) & bit) == 0) continue;
    PrimeImplicant wider = term;
    wider.ones &= static_cast<std::uint16_t>(~bit);
    wider.zeros &= static_cast<std::uint16_t>(~bit);
    if (Implicant(table, wider)) return false;
  }
  return true;
}

// Every configuration to minimize lies inside one of the terms.
inline bool CoversAll(const RandomTruthTable& table, const std::vector<PrimeImplicant>& terms) {
  for (unsigned c = 0; c < table.outputs.size(); ++c) {
    if ((table.outputs[c] & table.minimize_mask) == 0) continue;
    if (std::none_of(terms.begin(), terms.end(),
                     [&](const PrimeImplicant& t) { return Inside(t, c); })) {
      return false;
    }
  }
  return true;
}

// The fewest of `candidates` that cover every configuration to minimize (small tables only).
inline int SmallestCover(const RandomTruthTable& table,
                         const std::vector<PrimeImplicant>& candidates) {
  std::vector<unsigned> columns;
  for (unsigned c = 0; c < table.outputs.size(); ++c) {
    if (table.outputs[c] & table.minimize_mask) columns.push_back(c);
  }
  std::vector<std::vector<std::size_t>> rows_of(columns.size());
  std::vector<std::vector<bool>> covers(candidates.size(), std::vector<bool>(columns.size()));
  for (std::size_t r = 0; r < candidates.size(); ++r) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (Inside(candidates[r], columns[c])) {
        covers[r][c] = true;
        rows_of[c].push_back(r);
      }
    }
  }
  for (const auto& rows : rows_of) {
    if (rows.empty()) return -1;  // no cover at all
  }
  std::vector<int> covered(columns.size(), 0);
  // Depth-limited search: branch on the rows of the first uncovered column.
  std::function<bool(int)> search = [&](int budget) {
    std::size_t first = columns.size();
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (covered[c] == 0) {
        first = c;
        break;
      }
    }
    if (first == columns.size()) return true;
    if (budget == 0) return false;
    for (std::size_t r : rows_of[first]) {
      for (std::size_t c = 0; c < columns.size(); ++c) covered[c] += covers[r][c] ? 1 : 0;
      const bool found = search(budget - 1);
      for (std::size_t c = 0; c < columns.size(); ++c) covered[c] -= covers[r][c] ? 1 : 0;
      if (found) return true;
    }
    return false;
  };
  for (int size = 0;; ++size) {
    if (search(size)) return size;
  }
}

}  // namespace zel::testing
