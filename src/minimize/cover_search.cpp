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

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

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

void WriteAll(int fd, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = write(fd, data, left);
    if (written <= 0) _exit(1);  // the parent is gone or stopped listening
    data += written;
    left -= static_cast<std::size_t>(written);
  }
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
    std::string line = "S " + std::to_string(chosen.size()) + " " + std::to_string(cost);
    for (std::uint32_t r : chosen) line += " " + std::to_string(r);
    WriteAll(fd_, line + "\n");
  }
  void Bound(double objective_bound) {
    const std::size_t bound = scale_.CountBound(objective_bound);
    if (bound <= bound_) return;
    bound_ = bound;
    WriteAll(fd_, "B " + std::to_string(bound) + "\n");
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

[[noreturn]] void RunChild(int fd, const CoverProblem& problem, double seconds,
                           const std::vector<std::uint32_t>& known) {
  const int null_fd = open("/dev/null", O_WRONLY);
  if (null_fd >= 0) {
    dup2(null_fd, STDOUT_FILENO);
    dup2(null_fd, STDERR_FILENO);
  }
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
  WriteAll(fd, std::string("P ") + (finished ? "1" : "0") + (found ? " 1" : " 0") + "\n");
  _exit(0);
}

// The parent's side: reads the child's lines into the result.
class ReportReader {
 public:
  ReportReader(CoverSearchResult& result, std::size_t known) : result_(result), known_(known) {}
  void Take(const char* data, std::size_t size) {
    pending_.append(data, size);
    std::size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
      Line(pending_.substr(0, end));
      pending_.erase(0, end + 1);
    }
  }
  std::size_t BestCount() const { return result_.best.size(); }

 private:
  void Line(const std::string& line) {
    std::istringstream in(line);
    char kind = 0;
    in >> kind;
    if (kind == 'S') {
      std::size_t count = 0;
      unsigned cost = 0;
      in >> count >> cost;
      std::vector<std::uint32_t> rows;
      std::uint32_t row = 0;
      while (in >> row) rows.push_back(row);
      if (rows.size() == count && !rows.empty()) result_.best = std::move(rows);
    } else if (kind == 'B') {
      std::size_t bound = 0;
      in >> bound;
      result_.lower_bound = std::max(result_.lower_bound, bound);
    } else if (kind == 'P') {
      int finished = 0;
      int found = 0;
      in >> finished >> found;
      if (finished == 1 && !result_.best.empty()) {
        result_.lower_bound = std::max(result_.lower_bound, result_.best.size());
      } else if (finished == 1 && found == 0 && known_ > 0) {
        result_.lower_bound = std::max(result_.lower_bound, known_);
      }
    }
  }

  CoverSearchResult& result_;
  std::size_t known_;
  std::string pending_;
};

}  // namespace

CoverSearchResult SearchMinimumCover(const CoverProblem& problem,
                                     std::chrono::milliseconds time_limit,
                                     const CoverSearchPoll& poll,
                                     const std::vector<std::uint32_t>& known) {
  CoverSearchResult result;
  if (problem.rows.empty()) return result;
  const Clock::time_point start = Clock::now();
  int fds[2];
  if (pipe(fds) != 0) return result;
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return result;
  }
  if (child == 0) {
    close(fds[0]);
    // The solver overshoots its limit by a little (its checks are apart): it gets less, and
    // the parent ends it at the limit itself if need be, keeping what it was sent.
    const double seconds = std::chrono::duration<double>(time_limit).count();
    RunChild(fds[1], problem, 0.85 * seconds - 0.3, known);
  }
  close(fds[1]);
  ReportReader reader(result, known.size());
  // Ending the child and reading its last lines take a few milliseconds.
  const Clock::time_point deadline = start + time_limit - std::chrono::milliseconds(40);
  bool open = true;
  while (open) {
    pollfd watch{fds[0], POLLIN, 0};
    if (::poll(&watch, 1, 20) > 0) {
      char buffer[65536];
      const ssize_t got = read(fds[0], buffer, sizeof buffer);
      if (got > 0) {
        reader.Take(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        open = false;
      }
    }
    if (!open) break;
    if ((poll && poll(reader.BestCount(), result.lower_bound)) || Clock::now() > deadline) {
      kill(child, SIGKILL);
      break;
    }
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const std::size_t count = result.best.empty() ? known.size() : result.best.size();
  result.proven = count > 0 && result.lower_bound >= count;
  return result;
}

}  // namespace zel
