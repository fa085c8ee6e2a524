// Quine-McCluskey with an index instead of the pairwise walk of neighbouring groups.
//
// A term's partners in the next group are exactly the terms that turn one of its 0 literals into
// a 1, so they are found by looking those up, and visited in the next group's list order; the
// new terms, their order and the primes are the same as comparing every pair. Every term is
// identified by its base-3 code (per variable: dash 0, zero 1, one 2), and a term is never made
// twice in one run with the same code unless it is a duplicate, so one table of list positions,
// indexed by that code, serves as the partner index and the duplicate test at once.
#include "minimize/prime_implicants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <utility>

#include "minimize/spill_files.h"
#include "minimize/working_term.h"
#include "system/memory.h"

namespace zel {
namespace {

using Clock = std::chrono::steady_clock;
// Often enough that Esc is seen within milliseconds, rarely enough to cost nothing.
constexpr auto kPollInterval = std::chrono::milliseconds(5);

class TermCodes {
 public:
  explicit TermCodes(int variables) : power_(static_cast<std::size_t>(variables) + 1) {
    power_[0] = 1;
    for (int i = 1; i <= variables; ++i) power_[i] = power_[i - 1] * 3;
    const std::size_t masks = std::size_t{1} << variables;
    of_mask_.resize(masks);
    for (std::size_t m = 1; m < masks; ++m) {
      const int low = std::countr_zero(m);
      of_mask_[m] = of_mask_[m & (m - 1)] + power_[low];
    }
  }
  std::uint32_t Count() const { return power_.back(); }
  std::uint32_t Of(const WorkingTerm& term) const {
    return of_mask_[term.zeros] + 2 * of_mask_[term.ones];
  }
  // The code after the 0 literal of variable bit `bit` became a 1.
  std::uint32_t Raised(std::uint32_t code, int bit) const { return code + power_[bit]; }

 private:
  std::vector<std::uint32_t> power_;
  std::vector<std::uint32_t> of_mask_;
};

class CancelPoll {
 public:
  explicit CancelPoll(PrimeImplicantProgress& progress) : progress_(progress) {}
  // True when the user asked to stop; looks (and redraws the compared count) only now and then.
  bool Cancelled(std::uint32_t compared) {
    // Reading the clock costs more than comparing a term: look at it every 64 terms only (a
    // few microseconds of work), but at once the first time.
    if (started_ && (++calls_ & 63) != 0) return false;
    const Clock::time_point now = Clock::now();
    if (started_ && now - last_ < kPollInterval) return false;
    started_ = true;
    last_ = now;
    progress_.ShowCompared(compared);
    return progress_.CancelRequested();
  }

 private:
  PrimeImplicantProgress& progress_;
  bool started_ = false;
  std::uint32_t calls_ = 0;
  Clock::time_point last_;
};

using Group = std::vector<WorkingTerm>;

struct Partner {
  std::uint16_t at;  // position in the upper group
  int bit;           // the variable whose 0 becomes a dash
};
constexpr std::uint16_t kNoPosition = 0xFFFF;

// The most that the groups of two iterations can hold: a term with k dashes contains 2^k
// configurations and each configuration lies in C(n, k) such terms, and there are no more
// than 3^n terms at all.
std::size_t InMemoryGroupBytes(int n, std::size_t starting) {
  std::size_t widest = 1;  // the largest C(n, k)
  std::size_t binomial = 1;
  std::size_t all = 1;  // 3^n
  for (int k = 1; k <= n; ++k) {
    binomial = binomial * static_cast<std::size_t>(n - k + 1) / static_cast<std::size_t>(k);
    widest = std::max(widest, binomial);
    all *= 3;
  }
  return 2 * std::min(starting * widest, all) * sizeof(WorkingTerm);
}

}  // namespace

ResultCode FindPrimeImplicants(const PrimeImplicantRequest& request,
                               PrimeImplicantProgress& progress,
                               std::vector<PrimeImplicant>& primes, PrimeImplicantStats* stats) {
  const int n = request.variables;
  const std::size_t groups = static_cast<std::size_t>(n) + 2;
  const std::uint32_t configurations = 1u << n;
  const std::uint16_t full = static_cast<std::uint16_t>(configurations - 1);
  const std::uint8_t wanted = request.minimize_mask | request.dont_care_mask;
  PrimeImplicantStats local_stats;
  PrimeImplicantStats& counts = stats != nullptr ? *stats : local_stats;
  counts = {};

  // Masks are 16-bit and the index has 3^n entries: the build dialog's limit of 12 holds here.
  if (n < 0 || n > 12) return kTooManyVariables;
  progress.Open(n);
  const TermCodes codes(n);
  // List position of every term made so far, by its code; kNoPosition for none. A group holds
  // terms of one number of dashes d and ones g, at most n! / (d! g! (n-d-g)!) of them (34,650
  // at 12 variables), so 16 bits do; the table of 3^n entries then stays in a core's cache.
  std::vector<std::uint16_t> position(codes.Count(), kNoPosition);

  std::vector<Group> current(groups);
  std::vector<Group> next(groups);
  std::uint32_t terms = 0;
  for (std::uint32_t c = 0; c < configurations && c < request.outputs.size(); ++c) {
    if ((request.outputs[c] & wanted) == 0) continue;
    if (progress.MemoryLow()) return kOutOfMemory;
    WorkingTerm term;
    term.group = static_cast<std::uint8_t>(std::popcount(c));
    term.literals = static_cast<std::uint8_t>(n);
    term.ones = static_cast<std::uint16_t>(c);
    term.zeros = static_cast<std::uint16_t>(full - c);
    Group& group = current[term.group];
    position[codes.Of(term)] = static_cast<std::uint16_t>(group.size());
    group.push_back(term);
    ++terms;
  }
  counts.starting_terms = terms;

  // Files are far slower than memory: only a large start that memory cannot hold goes there.
  const bool spill =
      terms > kSpillThreshold && FreeMemory() < kMemoryReserve + InMemoryGroupBytes(n, terms);
  counts.spilled = spill;
  SpillFiles files;
  const auto memory_ok = [&progress] { return !progress.MemoryLow(); };
  if (spill) {
    if (const ResultCode code = files.Create(request.scratch_parent); code != kOk) return code;
    progress.ShowActivity(PrimeImplicantActivity::kDumping);
    for (std::size_t g = 0; g < groups; ++g) {
      if (const ResultCode code = files.WriteGroup(static_cast<int>(g), current[g]); code != kOk) {
        return code;
      }
      Group().swap(current[g]);
    }
    progress.ShowActivity(PrimeImplicantActivity::kNone);
  }

  CancelPoll poll(progress);
  int iteration = 0;
  bool arrow_up = true;
  bool combined = false;
  do {
    std::uint32_t compared = 0;
    ++iteration;
    progress.ShowCounters(iteration, terms, arrow_up, compared);
    terms = 0;
    combined = false;
    if (spill) {
      progress.ShowActivity(PrimeImplicantActivity::kRetrieving);
      if (const ResultCode code = files.ReadGroup(0, current[0], memory_ok); code != kOk) {
        return code;
      }
      progress.ShowActivity(PrimeImplicantActivity::kNone);
    }
    for (std::size_t k = 1; k < groups; ++k) {
      if (spill) {
        progress.ShowActivity(PrimeImplicantActivity::kRetrieving);
        if (const ResultCode code = files.ReadGroup(static_cast<int>(k), current[k], memory_ok);
            code != kOk) {
          return code;
        }
        progress.ShowActivity(PrimeImplicantActivity::kNone);
      }
      Group lower = std::move(current[k - 1]);
      current[k - 1] = Group();
      Group& upper = current[k];
      Group& made = next[k - 1];
      for (WorkingTerm& x : lower) {
        ++compared;
        if (poll.Cancelled(compared)) return kCancelled;
        if (!upper.empty()) {
          const std::uint32_t code = codes.Of(x);
          // Partners in the upper group, in that group's order (at most n of them, each at a
          // position of its own). Left uninitialized and put in order by insertion: zeroing
          // and a general sort cost more than the rest of the work on a term.
          Partner partners[16];
          int found = 0;
          for (std::uint32_t free_bits = x.zeros; free_bits != 0; free_bits &= free_bits - 1) {
            const int bit = std::countr_zero(free_bits);
            const std::uint16_t at = position[codes.Raised(code, bit)];
            if (at == kNoPosition) continue;
            int slot = found++;
            for (; slot > 0 && partners[slot - 1].at > at; --slot)
              partners[slot] = partners[slot - 1];
            partners[slot] = {at, bit};
          }
          for (int p = 0; p < found; ++p) {
            if (progress.MemoryLow()) return kOutOfMemory;
            combined = true;
            WorkingTerm joined;
            joined.group = static_cast<std::uint8_t>(k - 1);
            joined.literals = static_cast<std::uint8_t>(x.literals - 1);
            joined.ones = x.ones;
            joined.zeros = static_cast<std::uint16_t>(x.zeros & ~(1u << partners[p].bit));
            x.group = kCombinedGroup;
            upper[static_cast<std::size_t>(partners[p].at)].group = kCombinedGroup;
            std::uint16_t& slot = position[codes.Of(joined)];
            if (slot == kNoPosition) {
              slot = static_cast<std::uint16_t>(made.size());
              made.push_back(joined);
              ++terms;
              ++counts.combined_terms;
            }
          }
        }
        if (x.group != kCombinedGroup) {
          if (progress.MemoryLow()) return kOutOfMemory;
          primes.push_back({x.ones, x.zeros, x.literals});
        }
      }
      if (spill) {
        progress.ShowActivity(PrimeImplicantActivity::kDumping);
        if (const ResultCode code = files.WriteGroup(static_cast<int>(k - 1), made); code != kOk) {
          return code;
        }
        Group().swap(made);
        progress.ShowActivity(PrimeImplicantActivity::kNone);
      }
    }
    if (!spill) {
      current.swap(next);
      for (Group& group : next) group.clear();
    }
    arrow_up = terms > compared;
  } while (combined);
  counts.iterations = iteration;

  files.Remove();
  progress.ShowActivity(PrimeImplicantActivity::kCreatingTable);
  return kOk;
}

}  // namespace zel
