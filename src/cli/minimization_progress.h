// The progress of the minimization's long steps on the progress line: the prime implicant
// search, Akers' method and the minimum-cover search.
#pragma once

#include "cli/progress_line.h"
#include "minimize/akers_progress.h"
#include "minimize/cover_search.h"
#include "minimize/minimal_covers.h"
#include "minimize/prime_implicant_progress.h"

namespace zel {

class PrimeImplicantProgressLine final : public PrimeImplicantProgress {
 public:
  PrimeImplicantProgressLine(ProgressLine& line, const char* what) : line_(line), what_(what) {}
  ~PrimeImplicantProgressLine() override { line_.Clear(); }
  void ShowCounters(int iteration, std::uint32_t terms, bool, std::uint32_t) override;
  void ShowCompared(std::uint32_t compared) override;

 private:
  ProgressLine& line_;
  const char* what_;
  int iteration_ = 0;
  std::uint32_t terms_ = 0;
};

class AkersProgressLine final : public AkersProgress {
 public:
  explicit AkersProgressLine(ProgressLine& line) : line_(line) {}
  ~AkersProgressLine() override { line_.Clear(); }
  void ShowIteration(int iteration, int live_count) override;

 private:
  ProgressLine& line_;
};

// The poll of the minimum-cover search: shows the best cover and the bound, never stops it.
CoverSearchPoll CoverProgressPoll(ProgressLine& line);
// The same for the search for every minimal model, with the models found.
MinimalCoversPoll ModelsProgressPoll(ProgressLine& line);

}  // namespace zel
