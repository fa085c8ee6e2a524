// Alt-M on the prime implicant chart: the fewest open primes that cover the configurations the
// reductions left (ties: the fewest literals), chosen as if by hand, with the open primes of
// the same cover so that the solution shows them as groups of equivalent primes.
#pragma once

#include <chrono>
#include <string>

#include "minimize/minimum_cover.h"
#include "minimize/prime_implicant_chart.h"

namespace zel {

struct ChartCoverOutcome {
  bool found = false;
  bool proven = false;
  std::size_t primes = 0;    // in the solution: the rows the rules selected and the cover
  std::size_t at_least = 0;  // no solution has fewer
  bool interrupted = false;  // the search child died: the search ended there
};

ChartCoverOutcome CompleteWithMinimumCover(PrimeImplicantChart& chart,
                                           std::chrono::milliseconds time_limit = kCoverTimeLimit,
                                           const CoverSearchPoll& poll = {});

// "Minimum Cover: 179 Primes (Proven)" or "Best Cover Found: 282 Primes (At Least 261 Needed)";
// empty when nothing was found.
std::string CoverStatement(const ChartCoverOutcome& outcome);

}  // namespace zel
