// Exact minimization on a function record.
#include "minimize/exact_minimization.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "minimize/working_term.h"
#include "system/memory.h"

namespace zel {
namespace {

// Adds the program's heap reserve to whatever the caller's progress checks.
class ReserveCheck : public PrimeImplicantProgress {
 public:
  explicit ReserveCheck(PrimeImplicantProgress& inner) : inner_(inner) {}
  void Open(int variables) override { inner_.Open(variables); }
  void ShowCounters(int iteration, std::uint32_t terms, bool arrow_up,
                    std::uint32_t compared) override {
    inner_.ShowCounters(iteration, terms, arrow_up, compared);
  }
  void ShowCompared(std::uint32_t compared) override { inner_.ShowCompared(compared); }
  void ShowActivity(PrimeImplicantActivity activity) override { inner_.ShowActivity(activity); }
  bool CancelRequested() override { return inner_.CancelRequested(); }
  // Asked before every new term: the reserve is checked for the next 32 terms at once, which
  // keeps it as safe and takes the query out of the inner loop.
  bool MemoryLow() override {
    if (calls_++ % kBatch == 0) low_ = !HasMemoryFor(kBatch * sizeof(Term));
    return low_ || inner_.MemoryLow();
  }

 private:
  static constexpr std::size_t kBatch = 32;
  PrimeImplicantProgress& inner_;
  std::size_t calls_ = 0;
  bool low_ = false;
};

std::string LettersOf(const FunctionRecord& function) {
  std::string letters;
  for (int i = 0; i < function.n; ++i) {
    const std::string& name = function.variable_names[static_cast<std::size_t>(i)];
    letters += name.empty() ? ' ' : name[0];
  }
  return letters;
}

std::vector<PrimeImplicant> PrimesOf(const std::list<Term>& terms) {
  std::vector<PrimeImplicant> primes;
  primes.reserve(terms.size());
  for (const Term& term : terms) {
    primes.push_back({term.ones_mask, term.zeros_mask,
                      static_cast<std::uint8_t>(
                          std::popcount(static_cast<unsigned>(term.ones_mask | term.zeros_mask)))});
  }
  return primes;
}

}  // namespace

std::string HandCompletionNote(std::size_t primes) {
  return "Completed by Hand: " + std::to_string(primes) + (primes == 1 ? " Prime" : " Primes") +
         " (Not Checked for the Fewest)";
}

ResultCode PrimeImplicants(FunctionRecord& function, bool show_progress,
                           PrimeImplicantProgress& progress, const std::string& scratch_parent) {
  ReserveCheck checked(progress);
  PrimeImplicantRequest request;
  request.variables = function.n;
  request.outputs = function.output_codes;
  request.minimize_mask = function.minimize_mask;
  request.dont_care_mask = function.dont_care_mask;
  request.scratch_parent = scratch_parent;
  std::vector<PrimeImplicant> primes;
  const ResultCode result = FindPrimeImplicants(request, checked, primes);
  for (const PrimeImplicant& prime : primes) {
    Term term = NewTerm(prime.ones, prime.zeros, function);
    if (show_progress) term.label = prime.literals;
    function.terms.push_front(std::move(term));
  }
  return result;
}

ExactChart::ExactChart(FunctionRecord& function)
    : function_(function),
      terms_(std::move(function.terms)),
      chart_(PrimeImplicantChart::Build(function.n, function.output_codes, function.minimize_mask,
                                        PrimesOf(terms_), LettersOf(function))) {
  function.terms.clear();
  for (auto it = terms_.begin(); it != terms_.end(); ++it) term_at_.push_back(it);
  // The rows' terms go back to the function; primes of don't cares only are freed.
  std::vector<bool> dropped(term_at_.size(), false);
  for (std::size_t t : chart_.DroppedTerms()) dropped[t] = true;
  for (std::size_t t = 0; t < term_at_.size(); ++t) {
    if (!dropped[t]) function.terms.splice(function.terms.end(), terms_, term_at_[t]);
  }
  terms_.clear();
}

void ExactChart::ApplySolution() {
  if (!models_.models.empty()) {
    ApplyModels();
    return;
  }
  // Every term still in the function's list is a row's term; take them all out, then put back
  // those of the solution in its order.
  terms_.splice(terms_.end(), function_.terms);
  for (const SolutionTerm& solution : chart_.BuildSolution()) {
    const auto it = term_at_[solution.term];
    it->label = solution.marker;
    function_.terms.splice(function_.terms.end(), terms_, it);
  }
  terms_.clear();
  function_.cover_statement = cover_statement_;
  // A cover the user completed (by hand, Alt-R, Alt-A) is not the search's: say so, since
  // the method line alone reads as minimal.
  if (cover_statement_.empty()) {
    const std::vector<ChartRow>& rows = chart_.Rows();
    const auto chosen = [](const ChartRow& row) { return row.hand != HandMark::kNone; };
    if (std::any_of(rows.begin(), rows.end(), chosen)) {
      // Equivalent primes folded into a group are one prime of the cover.
      const auto primes = std::count_if(rows.begin(), rows.end(), [](const ChartRow& row) {
        return row.hand == HandMark::kMarked ||
               (row.hand == HandMark::kNone && row.status == RowStatus::kSelected);
      });
      function_.method_notes.insert(function_.method_notes.begin(),
                                    HandCompletionNote(static_cast<std::size_t>(primes)));
    }
  }
}

void ExactChart::ApplyModels() {
  const auto model_terms = [&](const ChartModel& model) {
    std::list<Term> terms;
    for (std::size_t row : model.rows) {
      terms.push_back(*term_at_[chart_.Rows()[row].term]);
      terms.back().label = kMarkerNone;
    }
    return terms;
  };
  // The rows' terms live in the function's list: keep them aside until every model has
  // copied its own.
  terms_.splice(terms_.end(), function_.terms);
  function_.terms = model_terms(models_.models.front());
  function_.cover_statement = ModelsCoverStatement(models_);
  function_.method_notes = {ModelStatement(models_, 1)};
  function_.further_models.clear();
  for (std::size_t k = 1; k < models_.models.size(); ++k) {
    function_.further_models.push_back(
        {model_terms(models_.models[k]), {ModelStatement(models_, k + 1)}});
  }
  terms_.clear();
  term_at_.clear();
}

ChartCoverOutcome TakeMinimumCover(ExactChart& chart, std::chrono::milliseconds time_limit,
                                   const CoverSearchPoll& poll) {
  const ChartCoverOutcome outcome = CompleteWithMinimumCover(chart.Chart(), time_limit, poll);
  chart.SetCoverStatement(CoverStatement(outcome));
  return outcome;
}

ResultCode MinimizeWithChart(FunctionRecord& function, ChartStepDisplay* display,
                             ReductionOrder order, std::unique_ptr<ExactChart>& stuck) {
  auto chart = std::make_unique<ExactChart>(function);
  const ResultCode result = ReduceChart(chart->Chart(), display, order);
  if (result == kOk) chart->ApplySolution();
  if (result == kChartStuck) stuck = std::move(chart);
  return result;
}

}  // namespace zel
