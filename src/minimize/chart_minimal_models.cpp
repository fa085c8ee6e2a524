// All Minima on the chart.
#include "minimize/chart_minimal_models.h"

#include "minimize/chart_minimum_cover.h"

namespace zel {
namespace {

// The singular is used for exactly 1; 0 takes the plural.
std::string Count(std::uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

// Rows are added for every prime, whatever its status, and in chart order. A row number in the
// problem is therefore also the chart row number, and FindChartModels can copy results back
// without a mapping.
CoverProblem CoverProblemOf(const PrimeImplicantChart& chart) {
  CoverProblem problem;
  problem.column_count = chart.Columns().size();
  for (std::size_t row = 0; row < chart.Rows().size(); ++row) {
    std::vector<std::uint32_t> columns;
    chart.CoverOf(row).ForEach(
        [&](std::size_t c) { columns.push_back(static_cast<std::uint32_t>(c)); });
    problem.rows.push_back(std::move(columns));
    problem.costs.push_back(chart.Rows()[row].prime.literals);
  }
  return problem;
}

ChartModels FindChartModels(const PrimeImplicantChart& chart, std::size_t keep,
                            std::chrono::milliseconds time_limit, const MinimalCoversPoll& poll) {
  const CoverProblem problem = CoverProblemOf(chart);
  ChartModels result;
  // With no configurations there is nothing to search, and the result stays "not found".
  if (problem.column_count == 0) return result;
  const MinimalCovers covers = FindMinimalCovers(problem, keep, time_limit, poll);
  // An incomplete answer is dropped whole, so a result with found set holds at least one model.
  if (!covers.complete || covers.covers.empty()) return result;
  result.found = true;
  result.proven = covers.rows_proven;
  result.all_found = covers.all_found;
  result.primes = covers.rows;
  result.at_least = covers.lower_bound;
  result.count = covers.count;
  for (const CostedCover& cover : covers.covers) {
    result.models.push_back(
        {std::vector<std::size_t>(cover.rows.begin(), cover.rows.end()), cover.cost});
  }
  return result;
}

// The count is exact when the search found all models and a lower bound otherwise; a single model
// then reads "(At Least 1 Model)".
std::string ModelStatement(const ChartModels& models, std::size_t number) {
  const std::string primes = Count(models.primes, " Prime", " Primes");
  if (models.all_found) {
    return "Model " + std::to_string(number) + " of " + std::to_string(models.count) + ": " +
           primes + " (All Models Found)";
  }
  return "Model " + std::to_string(number) + " of " + std::to_string(models.count) + ": " + primes +
         " (At Least " + Count(models.count, " Model)", " Models)");
}

// The figures are copied into a ChartCoverOutcome so that both searches share one wording. The
// interrupted flag keeps its default, as CoverStatement does not read it.
std::string ModelsCoverStatement(const ChartModels& models) {
  ChartCoverOutcome outcome;
  outcome.found = models.found;
  outcome.proven = models.proven;
  outcome.primes = models.primes;
  outcome.at_least = models.at_least;
  return CoverStatement(outcome);
}

}  // namespace zel
