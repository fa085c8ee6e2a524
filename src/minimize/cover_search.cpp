// The set-cover search by the COIN-OR solver, in a child process.
//
// The solver offers no way to stop its search from outside nor to see its incumbents through
// its C interface, and its own stop checks can be seconds apart while the root node is worked
// on. So the search runs in a child: an event handler inside the branch and bound writes every
// better cover and every better bound to a pipe, and the parent, which polls the keyboard, can
// end the child at any moment and keep the best cover it was sent.
//
// The objective counts rows first and costs second: each row costs K + cost with K larger than
// twice the cost of any cover, and the search may stop once the count is proven (a gap of K/2).
#include "minimize/cover_search.h"

#include <signal.h>
#include <unistd.h>

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <algorithm>
#include <cmath>
#include <string>

#include "minimize/running_cover_search.h"

namespace zel {
namespace {

using Clock = std::chrono::steady_clock;

struct Scale {
  double row_weight = 1;  // K
  double max_cost = 0;
  std::size_t CountBound(double objective_bound) const {
    const double count = std::ceil(objective_bound / (row_weight + max_cost) - 1e-9);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }
};

Scale ScaleOf(const CoverProblem& problem) {
  Scale scale;
  for (std::uint8_t cost : problem.costs) scale.max_cost = std::max<double>(scale.max_cost, cost);
  scale.row_weight = 2 * (scale.max_cost + 1) * (static_cast<double>(problem.rows.size()) + 1);
  return scale;
}

// A report is written whole: a stop (SIGTERM) waits until it is in the pipe.
void WriteAll(int fd, const std::string& text) {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTERM);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = write(fd, data, left);
    if (written <= 0) _exit(1);  // the parent is gone or stopped listening
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
}

// Writes "S count cost rows..." for a better cover, "B bound" for a better bound.
class Reporter {
 public:
  Reporter(int fd, const CoverProblem& problem, const Scale& scale)
      : fd_(fd), problem_(problem), scale_(scale) {}

  void Solution(const double* values, int count) {
    if (values == nullptr || count != static_cast<int>(problem_.rows.size())) return;
    std::vector<std::uint32_t> chosen;
    unsigned cost = 0;
    for (int r = 0; r < count; ++r) {
      if (values[r] > 0.5) {
        chosen.push_back(static_cast<std::uint32_t>(r));
        cost += problem_.costs[static_cast<std::size_t>(r)];
      }
    }
    if (chosen.empty()) return;
    if (chosen.size() > best_count_ || (chosen.size() == best_count_ && cost >= best_cost_)) {
      return;
    }
    best_count_ = chosen.size();
    best_cost_ = cost;
    WriteAll(fd_, CoverReportLine(chosen, cost));
  }
  void Bound(double objective_bound) {
    const std::size_t bound = scale_.CountBound(objective_bound);
    if (bound <= bound_) return;
    bound_ = bound;
    WriteAll(fd_, BoundReportLine(bound));
  }

 private:
  int fd_;
  const CoverProblem& problem_;
  Scale scale_;
  std::size_t best_count_ = static_cast<std::size_t>(-1);
  unsigned best_cost_ = 0;
  std::size_t bound_ = 0;
};

class ReportingHandler : public CbcEventHandler {
 public:
  explicit ReportingHandler(Reporter& reporter) : reporter_(&reporter) {}
  ReportingHandler(const ReportingHandler& other) = default;
  CbcEventHandler* clone() const override { return new ReportingHandler(*this); }
  CbcAction event(CbcEvent) override {
    if (model_ != nullptr) {
      if (model_->bestSolution() != nullptr) {
        reporter_->Solution(model_->bestSolution(), model_->getNumCols());
      }
      reporter_->Bound(model_->getBestPossibleObjValue());
    }
    return noAction;
  }

 private:
  Reporter* reporter_;
};

// The child's one handler and reporter, for the solver's callback.
ReportingHandler* g_handler = nullptr;
Reporter* g_reporter = nullptr;

int PassInHandler(CbcModel* model, int where_from) {
  // 1: the first relaxation is solved, whose objective bounds every cover; the branch and
  // bound may start much later on a large chart. 3: just before the branch and bound, on the
  // model that runs it.
  if (where_from == 1 && g_reporter != nullptr && model->solver()->isProvenOptimal()) {
    g_reporter->Bound(model->solver()->getObjValue());
  }
  if (where_from == 3 && g_handler != nullptr) model->passInEventHandler(g_handler);
  return 0;
}

}  // namespace

void RunCoverSolver(int fd, const CoverProblem& problem, double seconds,
                    const std::vector<std::uint32_t>& known) {
  const Scale scale = ScaleOf(problem);
  const int row_count = static_cast<int>(problem.rows.size());
  std::vector<std::vector<int>> rows_of(problem.column_count);
  for (int r = 0; r < row_count; ++r) {
    for (std::uint32_t c : problem.rows[static_cast<std::size_t>(r)]) rows_of[c].push_back(r);
  }
  CoinPackedMatrix matrix(false, 0, 0);
  matrix.setDimensions(0, row_count);
  for (const auto& covering : rows_of) {
    const std::vector<double> ones(covering.size(), 1.0);
    matrix.appendRow(static_cast<int>(covering.size()), covering.data(), ones.data());
  }
  const std::vector<double> lower(static_cast<std::size_t>(row_count), 0.0);
  const std::vector<double> upper(static_cast<std::size_t>(row_count), 1.0);
  std::vector<double> objective(static_cast<std::size_t>(row_count));
  for (int r = 0; r < row_count; ++r) {
    objective[static_cast<std::size_t>(r)] =
        scale.row_weight + problem.costs[static_cast<std::size_t>(r)];
  }
  const std::vector<double> need(problem.column_count, 1.0);
  const std::vector<double> no_limit(problem.column_count, COIN_DBL_MAX);
  OsiClpSolverInterface solver;
  solver.loadProblem(matrix, lower.data(), upper.data(), objective.data(), need.data(),
                     no_limit.data());
  for (int r = 0; r < row_count; ++r) solver.setInteger(r);
  solver.messageHandler()->setLogLevel(0);

  CbcModel model(solver);
  CbcSolverUsefulData data;
  CbcMain0(model, data);
  model.setLogLevel(0);
  Reporter reporter(fd, problem, scale);
  ReportingHandler handler(reporter);
  g_handler = &handler;
  g_reporter = &reporter;
  const std::string seconds_text = std::to_string(std::max(0.05, seconds));
  const std::string gap_text = std::to_string(scale.row_weight / 2);
  std::vector<std::string> words = {"zel",         "-log", "0",      "-sec",  seconds_text,
                                    "-preprocess", "off",  "-allow", gap_text};
  if (!known.empty()) {
    // Only better covers are of use.
    double objective_known = 0;
    for (std::uint32_t r : known) objective_known += objective[r];
    words.push_back("-cutoff");
    words.push_back(std::to_string(objective_known - 0.5));
  }
  words.push_back("-solve");
  words.push_back("-quit");
  std::vector<const char*> args;
  for (const std::string& word : words) args.push_back(word.c_str());
  CbcMain1(static_cast<int>(args.size()), args.data(), model, PassInHandler, data);
  const bool found = model.bestSolution() != nullptr && model.getSolutionCount() > 0;
  if (found) reporter.Solution(model.bestSolution(), model.getNumCols());
  reporter.Bound(model.getBestPossibleObjValue());
  // A search that ran to its end without a cover under the cutoff proves the known one.
  const bool finished = model.isProvenOptimal() || model.isProvenInfeasible();
  WriteAll(fd, EndReportLine(finished, found));
}

CoverSearchResult SearchMinimumCover(const CoverProblem& problem,
                                     std::chrono::milliseconds time_limit,
                                     const CoverSearchPoll& poll,
                                     const std::vector<std::uint32_t>& known) {
  if (problem.rows.empty()) return {};
  const Clock::time_point start = Clock::now();
  // The solver overshoots its limit by a little (its checks are apart): it gets less, and
  // the search is stopped at the limit if need be, keeping what it was sent.
  const double seconds = std::chrono::duration<double>(time_limit).count();
  RunningCoverSearch search(problem, 0.85 * seconds - 0.3, known);
  // Stopping the child and reading its last lines take a few milliseconds.
  const Clock::time_point deadline = start + time_limit - std::chrono::milliseconds(40);
  while (search.Collect(std::chrono::milliseconds(20))) {
    if ((poll && poll(search.BestCount(), search.Result().lower_bound)) ||
        Clock::now() > deadline) {
      search.Stop();
      break;
    }
  }
  return search.Result();
}

}  // namespace zel
