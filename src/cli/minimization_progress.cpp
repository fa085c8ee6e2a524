// The minimization's progress lines.
#include "cli/minimization_progress.h"

#include <string>

namespace zel {

// Turns the reports of the minimization's long steps into short texts on a shared progress line.
// Two classes receive them as virtual calls and clear the line when destroyed, while two functions
// return closures that hold the line by reference, so it must outlive them.
void PrimeImplicantProgressLine::ShowCounters(int iteration, std::uint32_t terms, bool,
                                              std::uint32_t) {
  // Kept because ShowCompared is given only the number compared and repeats these two in its text.
  iteration_ = iteration;
  terms_ = terms;
  // Forced, so that a new iteration shows even if the line was just redrawn; ShowCompared leaves
  // its redraws to the time limit.
  line_.Show(std::string(what_) + ": iteration " + std::to_string(iteration) + ", " +
                 std::to_string(terms) + " terms",
             true);
}

void PrimeImplicantProgressLine::ShowCompared(std::uint32_t compared) {
  line_.Show(std::string(what_) + ": iteration " + std::to_string(iteration_) + ", " +
             std::to_string(terms_) + " terms, " + std::to_string(compared) + " compared");
}

void AkersProgressLine::ShowIteration(int iteration, int live_count) {
  line_.Show("Akers' method: iteration " + std::to_string(iteration) + ", " +
             std::to_string(live_count) + " terms remaining");
}

CoverSearchPoll CoverProgressPoll(ProgressLine& line) {
  return [&line](std::size_t best, std::size_t lower_bound) {
    line.Show(
        "Minimum cover: " +
        (best == 0 ? std::string("none found yet") : "best " + std::to_string(best) + " primes") +
        ", at least " + std::to_string(lower_bound));
    return false;
  };
}

MinimalCoversPoll ModelsProgressPoll(ProgressLine& line) {
  return [&line](std::size_t primes, std::size_t lower_bound, std::uint64_t models) {
    line.Show("Minimal models: " +
              (primes == 0 ? std::string("none found yet") : std::to_string(primes) + " primes") +
              ", at least " + std::to_string(lower_bound) + ", " + std::to_string(models) +
              " found");
    return false;
  };
}

}  // namespace zel
