// All Minima on the prime implicant chart: every cover of the configurations to minimize by
// the fewest of the function's primes, over the whole chart as it was built (what the rules
// selected or removed does not count: their row dominance drops primes other minimal covers
// use). The first model comes with the statement the minimum cover makes.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "minimize/minimal_covers.h"
#include "minimize/prime_implicant_chart.h"

namespace zel {

// The log holds 128 functions: no more models than this go in at once.
inline constexpr std::size_t kModelsAddedAtOnce = 32;

struct ChartModel {
  std::vector<std::size_t> rows;  // chart rows, increasing
  unsigned literals = 0;
};

struct ChartModels {
  bool found = false;
  bool proven = false;       // no cover has fewer primes
  bool all_found = false;    // `count` is every model there is
  std::size_t primes = 0;    // in every model
  std::size_t at_least = 0;  // no cover has fewer primes
  std::uint64_t count = 0;
  std::vector<ChartModel> models;  // the fewest literals first, at most the number kept
};

// The chart as a covering problem: a row per prime, its columns and its literal count as cost.
CoverProblem CoverProblemOf(const PrimeImplicantChart& chart);

ChartModels FindChartModels(const PrimeImplicantChart& chart, std::size_t keep = kModelsAddedAtOnce,
                            std::chrono::milliseconds time_limit = kModelsTimeLimit,
                            const MinimalCoversPoll& poll = {});

// "Model 2 of 3: 6 Primes (All Models Found)", or "Model 2 of 40: 6 Primes (At Least 40
// Models)" when the search stopped. `number` counts from 1.
std::string ModelStatement(const ChartModels& models, std::size_t number);

// The minimum-cover statement of the first model: "Minimum Cover: 6 Primes (Proven)", or
// "Best Cover Found: 9 Primes (At Least 8 Needed)" when the search stopped first.
std::string ModelsCoverStatement(const ChartModels& models);

}  // namespace zel
