// Exact minimization of a function record: its prime implicants into the term list, the
// chart over them, and the solution back into the term list.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minimize/chart_driver.h"
#include "minimize/chart_minimal_models.h"
#include "minimize/chart_minimum_cover.h"
#include "minimize/prime_implicant_chart.h"
#include "minimize/prime_implicant_progress.h"
#include "model/function_record.h"
#include "system/result_codes.h"

namespace zel {

// Every prime implicant of the function's configurations to minimize (don't cares joining in),
// each put at the front of its (empty) term list; with `show_progress` each term's label holds
// its literal count for the chart. 0, 303, 301 or a spill file's DOS error; on a failure the
// primes found so far stay and the caller drops the function.
ResultCode PrimeImplicants(FunctionRecord& function, bool show_progress,
                           PrimeImplicantProgress& progress,
                           const std::string& scratch_parent = "");

// The descriptive line of a cover the user completed: "Completed by Hand: 18 Primes (Not
// Checked for the Fewest)".
std::string HandCompletionNote(std::size_t primes);

// The chart of one minimization, with the function whose terms are its rows.
class ExactChart {
 public:
  // Builds the chart over the function's term list, front to back; terms covering no
  // configuration to minimize are taken out of the list.
  explicit ExactChart(FunctionRecord& function);

  PrimeImplicantChart& Chart() { return chart_; }
  const PrimeImplicantChart& Chart() const { return chart_; }
  FunctionRecord& Function() { return function_; }
  const FunctionRecord& Function() const { return function_; }

  // Replaces the term list with the solution: the selected and chosen rows' terms, then the
  // groups of equivalent primes (labels 1 on the first, 2 on the last); the other terms go.
  // The cover statement, when there is one, goes to the function too; a cover the user
  // completed without the search gets the hand-completion note first among its method notes.
  void ApplySolution();

  // What the minimum-cover search said of the rows now chosen; empty when the user's own
  // choice (or none) stands.
  const std::string& CoverStatement() const { return cover_statement_; }
  void SetCoverStatement(std::string statement) { cover_statement_ = std::move(statement); }

  // All Minima: the solution becomes the first of `models` instead, with its statements, and
  // the others go to the function's further models.
  void TakeModels(ChartModels models) { models_ = std::move(models); }

 private:
  void ApplyModels();

  FunctionRecord& function_;
  std::list<Term> terms_;  // the rows' terms, in the order the chart was built from
  std::vector<std::list<Term>::iterator> term_at_;
  PrimeImplicantChart chart_;
  std::string cover_statement_;
  ChartModels models_;
};

// Alt-M on a chart: the minimum-cover search completes the rows now chosen, and what it could
// say of them becomes the chart's cover statement.
ChartCoverOutcome TakeMinimumCover(ExactChart& chart, std::chrono::milliseconds time_limit,
                                   const CoverSearchPoll& poll = {});

// Builds the chart, reduces it (showing each step on `display` when given) and on 0 leaves the
// solution in the function. 2: stuck, `stuck` holds the chart for minimization by hand. 303:
// cancelled.
ResultCode MinimizeWithChart(FunctionRecord& function, ChartStepDisplay* display,
                             ReductionOrder order, std::unique_ptr<ExactChart>& stuck);

}  // namespace zel
