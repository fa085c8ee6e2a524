// The textbook loops, kept plain as the measure of the fast search: every term of a group
// against every term of the next, duplicates found by walking the new group.
#pragma once

#include <cstdint>
#include <vector>

#include "minimize/prime_implicants.h"

namespace zel::testing {

// Finds the prime implicants round by round. Terms are grouped by their number of ones; each round
// joins pairs from neighbouring groups that differ in one variable into terms with one literal
// less, and a term that joined with no other goes into primes. The joined terms feed the next
// round, until a round joins nothing.
inline std::vector<PrimeImplicant> ReferencePrimeImplicants(
    int n, const std::vector<std::uint8_t>& outputs, std::uint8_t minimize_mask,
    std::uint8_t dont_care_mask) {
  struct Term {
    int group;
    int literals;
    unsigned ones;
    unsigned zeros;
  };
  const unsigned full = (1u << n) - 1;
  std::vector<unsigned char> power_of_two(1u << n, 0);
  for (int i = 0; i < n; ++i) power_of_two[1u << i] = 1;
  std::vector<std::vector<Term>> current(n + 2), fresh(n + 2);
  for (unsigned c = 0; c <= full; ++c) {
    if ((outputs[c] & (minimize_mask | dont_care_mask)) == 0) continue;
    const int group = __builtin_popcount(c);
    current[group].push_back({group, n, c, full - c});
  }
  std::vector<PrimeImplicant> primes;
  bool combined = true;
  while (combined) {
    combined = false;
    // k runs one past the last real group, so that group n also comes up as the lower one and its
    // unjoined terms are kept.
    for (int k = 1; k <= n + 1; ++k) {
      std::vector<Term> lower = current[k - 1];
      current[k - 1].clear();
      for (Term& x : lower) {
        for (Term& y : current[k]) {
          const unsigned d = x.ones ^ y.ones;
          // Dashes must sit in the same places: 001 and 011 differ by 010 in their ones and, with
          // zeros 110 and 100, also in their zeros, which gives ones 001 and zeros 100.
          if (d != (x.zeros ^ y.zeros) || d > full || power_of_two[d] == 0) continue;
          combined = true;
          const Term made{k - 1, x.literals - 1, x.ones & y.ones, x.zeros & y.zeros};
          // 13 marks a used term and lies above every real group for n up to 12. The mark on y is
          // still there when its group is copied as the lower one.
          x.group = 13;
          y.group = 13;
          bool duplicate = false;
          for (const Term& t : fresh[k - 1]) {
            if (t.ones == made.ones && t.zeros == made.zeros) duplicate = true;
          }
          if (!duplicate) fresh[k - 1].push_back(made);
        }
        if (x.group != 13) {
          primes.push_back({static_cast<std::uint16_t>(x.ones), static_cast<std::uint16_t>(x.zeros),
                            static_cast<std::uint8_t>(x.literals)});
        }
      }
    }
    current = fresh;
    for (auto& group : fresh) group.clear();
  }
  return primes;
}

}  // namespace zel::testing
