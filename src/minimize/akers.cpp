// Akers' method. Terms are held as one 32-bit literal word (ones in the low half, zeros in the
// high half), so covering is one AND-NOT. The per-term facts the method asks for in every
// iteration (which literals are required, whether the required-only term is an implicant)
// depend only on the term and the fixed off list, so they are kept with the term and worked
// out again only after the term changed; absorption after a drop compares only the pairs the
// drop can have changed. The results are those of the plain method, term for term.
#include "minimize/akers.h"

#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <utility>

#include "minimize/akers_progress.h"
#include "minimize/akers_random.h"
#include "system/clock.h"
#include "system/memory.h"

namespace zel {

namespace {

using Literals = std::uint32_t;
constexpr int kZerosShift = 16;

constexpr Literals Combine(std::uint16_t ones, std::uint16_t zeros) {
  return ones | (static_cast<Literals>(zeros) << kZerosShift);
}
constexpr std::uint16_t OnesOf(Literals literals) {
  return static_cast<std::uint16_t>(literals & 0xFFFFu);
}
constexpr std::uint16_t ZerosOf(Literals literals) {
  return static_cast<std::uint16_t>(literals >> kZerosShift);
}
// a covers b: every literal of a is a literal of b.
constexpr bool Covers(Literals a, Literals b) { return (a & ~b) == 0; }
constexpr bool SingleBit(Literals value) { return value != 0 && (value & (value - 1)) == 0; }

struct LiveTerm {
  Literals literals = 0;
  Literals required = 0;      // literals whose removal alone makes the term hit the off list
  int droppable = 0;          // literals that can be dropped one at a time
  bool marked = false;        // to be removed at the next compaction
  bool known = false;         // required and droppable are up to date for these literals
  bool finish_fails = false;  // the required-only term is known to hit the off list
};

// The configurations that must not be covered, as a list and as a bitmap by number.
class OffList {
 public:
  explicit OffList(int variable_count) : variables_(variable_count) {
    map_.assign(std::size_t{1} << variable_count, 0);
  }

  void Add(std::uint32_t configuration, Literals literals) {
    list_.push_back(literals);
    map_[configuration] = 1;
  }
  std::size_t Count() const { return list_.size(); }
  const std::vector<Literals>& Entries() const { return list_; }

  // The term covers some off configuration. Walks the term's own configurations when there
  // are fewer of them than off entries.
  bool Hits(Literals term) const {
    const int dashes = variables_ - std::popcount(term);
    if ((std::size_t{1} << dashes) <= list_.size()) return HitsByMap(term);
    for (Literals entry : list_) {
      if (Covers(term, entry)) return true;
    }
    return false;
  }

  // The required literals of a term that hits nothing: those whose removal alone hits an off
  // configuration, that is the off configurations differing from the term in that literal only.
  Literals Required(Literals term) const {
    const int literal_count = std::popcount(term);
    const int dashes = variables_ - literal_count;
    if (static_cast<std::size_t>(literal_count) << dashes <= list_.size()) {
      Literals required = 0;
      for (Literals rest = term; rest != 0; rest &= rest - 1) {
        const Literals literal = rest & (~rest + 1);
        // The same term with this one literal of the opposite value.
        const Literals flipped = literal < (Literals{1} << kZerosShift)
                                     ? (term & ~literal) | (literal << kZerosShift)
                                     : (term & ~literal) | (literal >> kZerosShift);
        if (HitsByMap(flipped)) required |= literal;
      }
      return required;
    }
    Literals required = 0;
    for (Literals entry : list_) {
      const Literals missing = term & ~entry;
      if (SingleBit(missing)) required |= missing;
    }
    return required;
  }

 private:
  bool HitsByMap(Literals term) const {
    const std::uint32_t ones = OnesOf(term);
    const std::uint32_t full = (std::uint32_t{1} << variables_) - 1;
    const std::uint32_t dash = full & ~(ones | ZerosOf(term));
    std::uint32_t subset = 0;
    do {
      if (map_[ones | subset] != 0) return true;
      subset = (subset - dash) & dash;
    } while (subset != 0);
    return false;
  }

  int variables_;
  std::vector<Literals> list_;
  std::vector<std::uint8_t> map_;
};

// Hands progress to the window and polls for cancel no more often than the interval.
class Pacer {
 public:
  Pacer(AkersProgress* progress, std::chrono::milliseconds interval)
      : progress_(progress), interval_(interval) {}

  void SortingTerms(std::int32_t start_time) {
    if (progress_ != nullptr) progress_->ShowSortingTerms(start_time);
  }
  void Iteration(int iteration, int live_count) {
    if (progress_ == nullptr) return;
    iteration_ = iteration;
    live_count_ = live_count;
    iteration_pending_ = true;
    if (Due(last_draw_)) FlushIteration();
  }
  void Row(int row) {
    if (progress_ == nullptr || !Counted()) return;
    if (Due(last_draw_)) {
      FlushIteration();
      progress_->ShowRow(row);
    }
  }
  void Column(int variable) {
    if (progress_ == nullptr || !Counted()) return;
    if (Due(last_draw_)) {
      FlushIteration();
      progress_->ShowColumn(variable);
    }
  }
  bool Cancelled() {
    if (progress_ == nullptr) return false;
    if (!Due(last_poll_)) return false;
    return progress_->CancelRequested();
  }

 private:
  using Clock = std::chrono::steady_clock;

  // Reading the clock costs more than a row, so rows look at it only every 64th time.
  bool Counted() { return (++calls_ & 63u) == 1u; }
  bool Due(std::optional<Clock::time_point>& last) {
    const Clock::time_point now = Clock::now();
    if (last.has_value() && now - *last < interval_) return false;
    last = now;
    return true;
  }
  void FlushIteration() {
    if (!iteration_pending_) return;
    iteration_pending_ = false;
    progress_->ShowIteration(iteration_, live_count_);
  }

  AkersProgress* progress_;
  std::chrono::milliseconds interval_;
  std::optional<Clock::time_point> last_draw_;
  std::optional<Clock::time_point> last_poll_;
  unsigned calls_ = 0;
  int iteration_ = 0;
  int live_count_ = 0;
  bool iteration_pending_ = false;
};

class AkersRun {
 public:
  AkersRun(const AkersInput& input, const AkersOptions& options)
      : input_(input),
        variables_(input.variable_count),
        off_(input.variable_count),
        random_(options.seed.has_value() ? *options.seed : AkersRandom::ClockSeed()),
        pacer_(options.progress, options.poll_interval) {}

  ResultCode Run(std::vector<AkersImplicant>& solution);

 private:
  ResultCode BuildLists();
  void AbsorbAll();
  void Compact();
  void UpdateRequired();
  bool GlobalDrop();
  ResultCode Finish(bool& any_finished);
  bool SingleDrop();
  void Solution(std::vector<AkersImplicant>& solution) const;

  void AddHave(Literals literals, int delta) {
    for (Literals rest = literals; rest != 0; rest &= rest - 1) {
      have_[static_cast<std::size_t>(std::countr_zero(rest))] += delta;
    }
  }
  float Score(int bit) const;
  // The random tie rule: a lower score wins, an equal one wins when the second of two
  // uniform draws is smaller than the first.
  bool Better(float score, float& best) {
    if (score < best) {
      best = score;
      return true;
    }
    if (score == best) {
      const double first = random_.Uniform();
      const double second = random_.Uniform();
      return second < first;
    }
    return false;
  }
  // A term's literals in candidate order: by variable, the value 1 before the value 0.
  int CandidateBit(int k) const { return (k & 1) == 0 ? k / 2 : kZerosShift + k / 2; }

  const AkersInput& input_;
  int variables_;
  std::vector<LiveTerm> live_;
  OffList off_;
  std::vector<Literals> minimize_;  // configurations of the minimize sets
  std::vector<Literals> results_;
  std::array<int, 32> have_{};      // live terms having each literal
  std::array<int, 32> off_have_{};  // off configurations having each literal
  Literals dropped_ = 0;            // literals already dropped from every term at once
  int iteration_ = 0;
  AkersRandom random_;
  Pacer pacer_;
};

ResultCode AkersRun::BuildLists() {
  const std::size_t size = std::size_t{1} << variables_;
  const std::size_t available =
      input_.output_codes.size() < size ? input_.output_codes.size() : size;
  const std::uint8_t live_mask = input_.minimize_mask | input_.dont_care_mask;
  const std::uint32_t full = static_cast<std::uint32_t>(size - 1);
  for (std::size_t c = 0; c < available; ++c) {
    const std::uint8_t code = input_.output_codes[c];
    const std::uint32_t number = static_cast<std::uint32_t>(c);
    const Literals literals =
        Combine(static_cast<std::uint16_t>(number), static_cast<std::uint16_t>(full & ~number));
    // A configuration to be covered is never also one that must not be.
    if ((code & live_mask) != 0) {
      if (!HasMemoryFor(sizeof(LiveTerm))) return kOutOfMemory;
      LiveTerm term;
      term.literals = literals;
      live_.push_back(term);
      AddHave(literals, 1);
      if ((code & input_.minimize_mask) != 0) minimize_.push_back(literals);
    } else if ((code & input_.excluded_mask) != 0) {
      if (!HasMemoryFor(sizeof(Literals))) return kOutOfMemory;
      off_.Add(number, literals);
      for (Literals rest = literals; rest != 0; rest &= rest - 1) {
        ++off_have_[static_cast<std::size_t>(std::countr_zero(rest))];
      }
    }
  }
  return kOk;
}

// The full pairwise absorption; equal terms keep the earlier one.
void AkersRun::AbsorbAll() {
  const std::size_t count = live_.size();
  for (std::size_t t = 0; t + 1 < count; ++t) {
    pacer_.Row(static_cast<int>(t + 1));
    for (std::size_t u = t + 1; u < count; ++u) {
      if (Covers(live_[t].literals, live_[u].literals)) {
        live_[u].marked = true;
      } else if (Covers(live_[u].literals, live_[t].literals)) {
        live_[t].marked = true;
      }
    }
  }
}

void AkersRun::Compact() {
  std::size_t kept = 0;
  for (std::size_t k = 0; k < live_.size(); ++k) {
    if (live_[k].marked) {
      AddHave(live_[k].literals, -1);
    } else {
      live_[kept++] = live_[k];
    }
  }
  live_.resize(kept);
}

void AkersRun::UpdateRequired() {
  for (std::size_t k = 0; k < live_.size(); ++k) {
    LiveTerm& term = live_[k];
    if (term.known) continue;
    pacer_.Row(static_cast<int>(k + 1));
    term.required = off_.Required(term.literals);
    term.droppable = std::popcount(term.literals & ~term.required);
    term.known = true;
    term.finish_fails = false;
  }
}

float AkersRun::Score(int bit) const {
  const std::size_t index = static_cast<std::size_t>(bit);
  const float live_share = static_cast<float>(have_[index]) / static_cast<float>(live_.size());
  const float off_share =
      off_.Count() == 0 ? 0.0f
                        : static_cast<float>(off_have_[index]) / static_cast<float>(off_.Count());
  return live_share - off_share;
}

// Drops from every term the best literal that no term requires; false when there is none.
bool AkersRun::GlobalDrop() {
  Literals required_union = 0;
  for (const LiveTerm& term : live_) required_union |= term.required;
  const Literals blocked = required_union | dropped_;
  float best = 10.0f;
  Literals chosen = 0;
  for (int k = 0; k < 2 * variables_; ++k) {
    if ((k & 1) == 0) pacer_.Column(k / 2 + 1);
    const int bit = CandidateBit(k);
    const Literals literal = Literals{1} << bit;
    if ((blocked & literal) != 0) continue;
    if (Better(Score(bit), best)) chosen = literal;
  }
  if (chosen == 0) return false;

  dropped_ |= chosen;
  have_[static_cast<std::size_t>(std::countr_zero(chosen))] = 0;
  // Only a term that lost the literal can now cover another, and only one that kept it
  // (among themselves, and among the others, nothing changed); none can become covered.
  std::vector<Literals> changed;
  std::vector<std::size_t> kept;
  for (std::size_t k = 0; k < live_.size(); ++k) {
    if ((live_[k].literals & chosen) == 0) {
      kept.push_back(k);
      continue;
    }
    live_[k].literals &= ~chosen;
    live_[k].known = false;
    changed.push_back(live_[k].literals);
  }
  if (changed.empty()) return true;
  for (std::size_t k : kept) {
    LiveTerm& other = live_[k];
    for (Literals grown : changed) {
      if (Covers(grown, other.literals)) {
        other.marked = true;
        break;
      }
    }
  }
  return true;
}

ResultCode AkersRun::Finish(bool& any_finished) {
  any_finished = false;
  for (std::size_t k = 0; k < live_.size(); ++k) {
    LiveTerm& term = live_[k];
    if (term.marked || term.finish_fails) continue;
    pacer_.Row(static_cast<int>(k + 1));
    const Literals core = term.required;
    if (off_.Hits(core)) {
      term.finish_fails = true;
      continue;
    }
    if (!HasMemoryFor(sizeof(Literals))) return kOutOfMemory;
    term.marked = true;
    results_.push_back(core);
    any_finished = true;
    for (LiveTerm& other : live_) {
      if (!other.marked && Covers(core, other.literals)) other.marked = true;
    }
  }
  return kOk;
}

// Drops the best non-required literal from one of the terms with the fewest droppable ones.
bool AkersRun::SingleDrop() {
  int fewest = 0;
  bool first = true;
  for (const LiveTerm& term : live_) {
    if (first || term.droppable < fewest) fewest = term.droppable;
    first = false;
  }
  std::array<float, 32> scores{};
  for (int k = 0; k < 2 * variables_; ++k) {
    const int bit = CandidateBit(k);
    scores[static_cast<std::size_t>(bit)] = Score(bit);
  }
  float best = 10.0f;
  std::size_t chosen_term = live_.size();
  Literals chosen = 0;
  for (std::size_t t = 0; t < live_.size(); ++t) {
    const LiveTerm& term = live_[t];
    if (term.droppable != fewest) continue;
    pacer_.Row(static_cast<int>(t + 1));
    const Literals candidates = term.literals & ~term.required;
    for (int k = 0; k < 2 * variables_; ++k) {
      const int bit = CandidateBit(k);
      const Literals literal = Literals{1} << bit;
      if ((candidates & literal) == 0) continue;
      if (Better(scores[static_cast<std::size_t>(bit)], best)) {
        chosen_term = t;
        chosen = literal;
      }
    }
  }
  // Every live term here has a droppable literal: one without would have finished.
  if (chosen == 0) return false;

  LiveTerm& grown = live_[chosen_term];
  grown.literals &= ~chosen;
  grown.known = false;
  --have_[static_cast<std::size_t>(std::countr_zero(chosen))];
  // The grown term may now cover others; nothing can cover it.
  for (std::size_t k = 0; k < live_.size(); ++k) {
    if (k != chosen_term && Covers(grown.literals, live_[k].literals)) live_[k].marked = true;
  }
  return true;
}

void AkersRun::Solution(std::vector<AkersImplicant>& solution) const {
  const bool used_dont_cares = (input_.dont_care_mask & ~input_.minimize_mask) != 0;
  for (Literals term : results_) {
    if (used_dont_cares) {
      bool covers_one = false;
      for (Literals configuration : minimize_) {
        if (Covers(term, configuration)) {
          covers_one = true;
          break;
        }
      }
      if (!covers_one) continue;
    }
    solution.push_back({OnesOf(term), ZerosOf(term)});
  }
}

ResultCode AkersRun::Run(std::vector<AkersImplicant>& solution) {
  pacer_.SortingTerms(SecondsSinceMidnight());
  if (ResultCode code = BuildLists(); code != kOk) return code;
  if (!live_.empty()) {
    AbsorbAll();
    bool done = false;
    while (!done) {
      // Outer loop: absorption has just marked what the last change made redundant.
      Compact();
      ++iteration_;
      pacer_.Iteration(iteration_, static_cast<int>(live_.size()));
      UpdateRequired();
      while (true) {
        const bool dropped = GlobalDrop();
        if (pacer_.Cancelled()) return kCancelled;
        if (dropped) break;
        bool any_finished = false;
        if (ResultCode code = Finish(any_finished); code != kOk) return code;
        if (any_finished) {
          Compact();
          if (live_.empty()) {
            done = true;
            break;
          }
          continue;
        }
        if (!SingleDrop()) {
          // Cannot happen (live terms never hit the off list); end with the terms as they
          // are, each still an implicant, rather than loop.
          for (const LiveTerm& term : live_) results_.push_back(term.literals);
          done = true;
        }
        break;
      }
    }
  }
  Solution(solution);
  return kOk;
}

}  // namespace

ResultCode RunAkers(const AkersInput& input, const AkersOptions& options,
                    std::vector<AkersImplicant>& solution) {
  solution.clear();
  if (input.variable_count < 1 || input.variable_count > 16) return kTooManyVariables;
  AkersRun run(input, options);
  std::vector<AkersImplicant> found;
  const ResultCode code = run.Run(found);
  if (code == kOk) solution = std::move(found);
  return code;
}

}  // namespace zel
