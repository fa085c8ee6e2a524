// The search child seen from the program: its reports read, its end told apart from a stop.
#include "minimize/running_cover_search.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>

#include "system/helper_process.h"

namespace zel {
namespace {

using Clock = std::chrono::steady_clock;

// A stopped child gets this long to finish the line it is writing before it is killed.
constexpr auto kStopGrace = std::chrono::milliseconds(300);

}  // namespace

std::string CoverReportLine(const std::vector<std::uint32_t>& rows, unsigned cost) {
  std::string line = "S " + std::to_string(rows.size()) + " " + std::to_string(cost);
  for (std::uint32_t r : rows) line += " " + std::to_string(r);
  return line + "\n";
}

std::string BoundReportLine(std::size_t bound) { return "B " + std::to_string(bound) + "\n"; }

std::string EndReportLine(bool finished, bool found) {
  return std::string("P ") + (finished ? "1" : "0") + (found ? " 1" : " 0") + "\n";
}

RunningCoverSearch::RunningCoverSearch(const CoverProblem& problem, double solver_seconds,
                                       const std::vector<std::uint32_t>& known)
    : problem_(problem), known_(known.size()) {
  Start([&](int fd) { RunCoverSolver(fd, problem, solver_seconds, known); });
}

RunningCoverSearch::RunningCoverSearch(const CoverProblem& problem, const ChildBody& body,
                                       std::size_t known_count)
    : problem_(problem), known_(known_count) {
  Start(body);
}

RunningCoverSearch::~RunningCoverSearch() {
  if (!ended_) Stop();
}

void RunningCoverSearch::Start(const ChildBody& body) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    ended_ = true;
    return;
  }
  std::fflush(nullptr);  // nothing buffered is written twice
  child_ = ForkHelperProcess();
  if (child_ == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  if (child_ < 0) {
    close(fds[0]);
    ended_ = true;
    return;
  }
  fd_ = fds[0];
}

void RunningCoverSearch::Take(const char* data, std::size_t size) {
  pending_.append(data, size);
  std::size_t end;
  while ((end = pending_.find('\n')) != std::string::npos) {
    Line(pending_.substr(0, end));
    pending_.erase(0, end + 1);
  }
}

void RunningCoverSearch::Line(const std::string& line) {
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
    if (rows.size() != count || rows.empty()) return;
    if (!result_.best.empty() && rows.size() > result_.best.size()) return;
    // Only a cover of every column is taken: the window shows nothing the result lacks.
    std::vector<char> covered(problem_.column_count, 0);
    std::size_t left = problem_.column_count;
    for (std::uint32_t r : rows) {
      if (r >= problem_.rows.size()) return;
      for (std::uint32_t c : problem_.rows[r]) {
        if (c < covered.size() && covered[c] == 0) {
          covered[c] = 1;
          --left;
        }
      }
    }
    if (left == 0) result_.best = std::move(rows);
  } else if (kind == 'B') {
    std::size_t bound = 0;
    in >> bound;
    result_.lower_bound = std::max(result_.lower_bound, bound);
  } else if (kind == 'P') {
    int finished = 0;
    int found = 0;
    in >> finished >> found;
    child_finished_ = true;
    if (finished == 1 && !result_.best.empty()) {
      result_.lower_bound = std::max(result_.lower_bound, result_.best.size());
    } else if (finished == 1 && found == 0 && known_ > 0) {
      result_.lower_bound = std::max(result_.lower_bound, known_);
    }
  }
}

// One wait for the pipe and one read; false at its end.
bool RunningCoverSearch::ReadOnce(int wait_ms) {
  pollfd watch{fd_, POLLIN, 0};
  const int ready = ::poll(&watch, 1, wait_ms);
  if (ready < 0) return errno == EINTR;
  if (ready == 0) return true;
  char buffer[65536];
  const ssize_t got = read(fd_, buffer, sizeof buffer);
  if (got > 0) {
    Take(buffer, static_cast<std::size_t>(got));
    return true;
  }
  return got < 0 && (errno == EINTR || errno == EAGAIN);
}

bool RunningCoverSearch::Collect(std::chrono::milliseconds wait) {
  if (ended_) return false;
  int wait_ms = static_cast<int>(std::max<std::int64_t>(0, wait.count()));
  // Whatever is waiting is taken, not only the first piece.
  do {
    if (!ReadOnce(wait_ms)) {
      Finish(false);
      return false;
    }
    wait_ms = 0;
    pollfd more{fd_, POLLIN, 0};
    if (::poll(&more, 1, 0) <= 0) break;
  } while (true);
  return true;
}

void RunningCoverSearch::Stop() {
  if (ended_) return;
  // The child writes each report whole with SIGTERM held off, so it dies between reports;
  // the ones it wrote are still in the pipe.
  kill(child_, SIGTERM);
  const Clock::time_point give_up = Clock::now() + kStopGrace;
  bool killed = false;
  while (ReadOnce(10)) {
    if (!killed && Clock::now() > give_up) {
      kill(child_, SIGKILL);
      killed = true;
    }
  }
  Finish(true);
}

void RunningCoverSearch::Finish(bool stopped) {
  ended_ = true;
  close(fd_);
  fd_ = -1;
  int status = 0;
  while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that ended without its closing line, and not at our word, was killed or failed.
  result_.interrupted = !stopped && !child_finished_;
  const std::size_t count = result_.best.empty() ? known_ : result_.best.size();
  result_.proven = count > 0 && result_.lower_bound >= count;
}

}  // namespace zel
