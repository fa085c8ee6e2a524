// A set-cover search child at work. The solver runs in a helper process and writes each better
// cover and each better bound to a pipe; the program reads those reports whenever it likes
// (between steps of work of its own, or while it waits for keys) and can stop the child at any
// moment: what the child is writing then is still taken, so the best cover it found is never
// lost. A child that dies (killed from outside, out of memory) ends the search like a stop.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "minimize/cover_search.h"

namespace zel {

class RunningCoverSearch {
 public:
  // What runs in the child: writes report lines (below) to `fd`.
  using ChildBody = std::function<void(int fd)>;

  // The solver on `problem` for `solver_seconds`; with a `known` cover only better ones count.
  RunningCoverSearch(const CoverProblem& problem, double solver_seconds,
                     const std::vector<std::uint32_t>& known = {});
  // Any child body (tests use small ones to time the reports).
  RunningCoverSearch(const CoverProblem& problem, const ChildBody& body,
                     std::size_t known_count = 0);
  ~RunningCoverSearch();
  RunningCoverSearch(const RunningCoverSearch&) = delete;
  RunningCoverSearch& operator=(const RunningCoverSearch&) = delete;

  // False when the child could not be started.
  bool Started() const { return child_ > 0; }
  pid_t ChildId() const { return child_; }
  // Takes the reports that came, waiting at most `wait` for the first; false once the child
  // has ended (then the result is complete).
  bool Collect(std::chrono::milliseconds wait);
  // Ends the child, takes every report it finished writing and waits for it.
  void Stop();

  // Valid at any time; complete after Collect answered false or after Stop.
  const CoverSearchResult& Result() const { return result_; }
  // The best count so far (0: none).
  std::size_t BestCount() const { return result_.best.size(); }

 private:
  void Start(const ChildBody& body);
  void Take(const char* data, std::size_t size);
  void Line(const std::string& line);
  bool ReadOnce(int wait_ms);
  void Finish(bool stopped);

  const CoverProblem& problem_;
  std::size_t known_;
  pid_t child_ = -1;
  int fd_ = -1;
  bool ended_ = false;
  bool child_finished_ = false;  // its closing line came
  std::string pending_;
  CoverSearchResult result_;
};

// The report lines a child body writes, each whole with one write.
std::string CoverReportLine(const std::vector<std::uint32_t>& rows, unsigned cost);
std::string BoundReportLine(std::size_t bound);
// The last line: `finished` when the search ran to its end, `found` when it found a cover.
std::string EndReportLine(bool finished, bool found);

}  // namespace zel
