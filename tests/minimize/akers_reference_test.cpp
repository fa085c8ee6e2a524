// The fast implementation against a plain one written step by step, without any of its
// shortcuts: full absorption and all required literals in every iteration, off list walked
// for every test. With the same seed both must give the same terms in the same order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "minimize/akers.h"
#include "minimize/akers_random.h"

namespace zel {
namespace {

// Expands an output table into one fully specified term per configuration, grows the live terms by
// removing literals, and compares the finished list with that of RunAkers. A term is a pair of bit
// masks, and its required literals are those whose removal would make it cover an entry of the off
// list. Run alternates absorption, a fresh computation of required literals, and an inner loop
// that drops literals or finishes terms. Both programs start from the same seed, so the order of
// candidates and the number of random draws matter as much as the arithmetic. The lists and
// dropped masks are not reset, so a PlainAkers object serves for one Run.
struct PlainTerm {
  bool marked = false;
  std::uint16_t ones = 0;
  std::uint16_t zeros = 0;
  std::uint16_t required_ones = 0;
  std::uint16_t required_zeros = 0;
  int droppable = 0;
};

// A term covers another when all its literals also occur there: ones 01, zeros 00 covers ones 01,
// zeros 10. Equal terms cover each other, and a term without literals covers everything.
bool Covers(std::uint16_t ones, std::uint16_t zeros, const PlainTerm& other) {
  return (ones & ~other.ones) == 0 && (zeros & ~other.zeros) == 0;
}

class PlainAkers {
 public:
  PlainAkers(const AkersInput& input, std::uint64_t seed) : in_(input), random_(seed) {}

  std::vector<AkersImplicant> Run() {
    const std::uint32_t size = 1u << in_.variable_count;
    const std::uint16_t full = static_cast<std::uint16_t>(size - 1);
    for (std::uint32_t c = 0; c < size; ++c) {
      const std::uint8_t code = in_.output_codes[c];
      PlainTerm term;
      term.ones = static_cast<std::uint16_t>(c);
      // With three variables full is 7, so configuration 5 gets ones 101 and zeros 010.
      term.zeros = static_cast<std::uint16_t>(full & ~c);
      // A code that matches both sides goes to the live list only, which keeps the two lists
      // disjoint. A code that matches no mask enters neither list and so restricts nothing.
      if ((code & (in_.minimize_mask | in_.dont_care_mask)) != 0) {
        live_.push_back(term);
      } else if ((code & in_.excluded_mask) != 0) {
        off_.push_back(term);
      }
    }
    std::vector<AkersImplicant> solution;
    if (live_.empty()) return solution;
    while (true) {
      // Absorption.
      for (std::size_t t = 0; t + 1 < live_.size(); ++t) {
        for (std::size_t u = t + 1; u < live_.size(); ++u) {
          // Of two equal terms the later is marked and the earlier stays, because the second test
          // is skipped. Marked terms may still absorb others: covering is transitive, so the
          // result is the same.
          if (Covers(live_[t].ones, live_[t].zeros, live_[u])) {
            live_[u].marked = true;
          } else if (Covers(live_[u].ones, live_[u].zeros, live_[t])) {
            live_[t].marked = true;
          }
        }
      }
      Compact();
      // Required literals.
      for (PlainTerm& term : live_) {
        term.required_ones = 0;
        term.required_zeros = 0;
        term.droppable = 0;
        for (int i = 0; i < in_.variable_count; ++i) {
          const std::uint16_t bit = static_cast<std::uint16_t>(1u << i);
          if ((term.ones & bit) != 0) {
            // Each literal is tested alone, with the others in place. For ones 11 and an off entry
            // with ones 01 and zeros 10, bit 1 is required, but bit 0 can go.
            if (HitsOff(term.ones & ~bit, term.zeros)) {
              term.required_ones |= bit;
            } else {
              ++term.droppable;
            }
          }
          if ((term.zeros & bit) != 0) {
            if (HitsOff(term.ones, term.zeros & ~bit)) {
              term.required_zeros |= bit;
            } else {
              ++term.droppable;
            }
          }
        }
      }
      bool next_outer = false;
      while (!next_outer) {
        // Global drop.
        std::uint16_t union_ones = 0;
        std::uint16_t union_zeros = 0;
        for (const PlainTerm& term : live_) {
          union_ones |= term.required_ones;
          union_zeros |= term.required_zeros;
        }
        // Scores lie between -1 and 1, so the first candidate beats 10 outright and uses no random
        // numbers.
        float best = 10.0f;
        int best_variable = -1;
        bool best_value = false;
        for (int i = 0; i < in_.variable_count; ++i) {
          const std::uint16_t bit = static_cast<std::uint16_t>(1u << i);
          for (bool value : {true, false}) {
            const std::uint16_t used =
                value ? union_ones | dropped_ones_ : union_zeros | dropped_zeros_;
            // The dropped masks stop a literal from being chosen globally twice. Without them, one
            // that no live term has any more could win again and again, and the loop would not
            // end.
            if ((used & bit) != 0) continue;
            if (Better(Score(i, value), best)) {
              best_variable = i;
              best_value = value;
            }
          }
        }
        if (best_variable >= 0) {
          const std::uint16_t bit = static_cast<std::uint16_t>(1u << best_variable);
          if (best_value) {
            dropped_ones_ |= bit;
          } else {
            dropped_zeros_ |= bit;
          }
          for (PlainTerm& term : live_) {
            if (best_value) {
              term.ones &= static_cast<std::uint16_t>(~bit);
            } else {
              term.zeros &= static_cast<std::uint16_t>(~bit);
            }
          }
          // The terms have changed, so absorption and the required literals must be computed
          // again.
          break;
        }
        // Finish.
        bool finished = false;
        for (PlainTerm& term : live_) {
          if (term.marked) continue;
          // If the required literals alone avoid the off list, they form a prime: removing any of
          // them already made the longer term hit an off entry.
          if (HitsOff(term.required_ones, term.required_zeros)) continue;
          term.marked = true;
          results_.push_back({term.required_ones, term.required_zeros});
          finished = true;
          for (PlainTerm& other : live_) {
            if (Covers(term.required_ones, term.required_zeros, other)) other.marked = true;
          }
        }
        if (finished) {
          Compact();
          if (live_.empty()) return Solution();
          // Required literals depend on the term and the off list, so they still hold. With fewer
          // live terms their union may shrink, which can permit another global drop.
          continue;
        }
        // Single drop.
        int fewest = live_[0].droppable;
        for (const PlainTerm& term : live_) fewest = std::min(fewest, term.droppable);
        best = 10.0f;
        std::size_t best_term = 0;
        for (std::size_t t = 0; t < live_.size(); ++t) {
          const PlainTerm& term = live_[t];
          if (term.droppable != fewest) continue;
          for (int i = 0; i < in_.variable_count; ++i) {
            const std::uint16_t bit = static_cast<std::uint16_t>(1u << i);
            for (bool value : {true, false}) {
              const bool has = ((value ? term.ones : term.zeros) & bit) != 0;
              const bool required = ((value ? term.required_ones : term.required_zeros) & bit) != 0;
              if (!has || required) continue;
              // The same literal in two terms has the same score, so every occurrence is a tie
              // that takes its own draws.
              if (Better(Score(i, value), best)) {
                best_term = t;
                best_variable = i;
                best_value = value;
              }
            }
          }
        }
        // A variable has been chosen by now: a term with nothing droppable equals its required
        // literals, hits no off entry, and would have been finished above.
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << best_variable);
        if (best_value) {
          live_[best_term].ones &= static_cast<std::uint16_t>(~bit);
        } else {
          live_[best_term].zeros &= static_cast<std::uint16_t>(~bit);
        }
        next_outer = true;
      }
    }
  }

 private:
  bool HitsOff(std::uint16_t ones, std::uint16_t zeros) const {
    for (const PlainTerm& entry : off_) {
      if (Covers(ones, zeros, entry)) return true;
    }
    return false;
  }
  // Share of live terms with the literal minus share of off entries with it; the lowest goes
  // first. Three of 4 live and 1 of 2 off give 0.75 - 0.5 = 0.25. The live list must not be empty.
  float Score(int variable, bool value) const {
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << variable);
    int live_have = 0;
    for (const PlainTerm& term : live_) live_have += ((value ? term.ones : term.zeros) & bit) != 0;
    int off_have = 0;
    for (const PlainTerm& term : off_) off_have += ((value ? term.ones : term.zeros) & bit) != 0;
    const float off_share =
        off_.empty() ? 0.0f : static_cast<float>(off_have) / static_cast<float>(off_.size());
    return static_cast<float>(live_have) / static_cast<float>(live_.size()) - off_share;
  }
  bool Better(float score, float& best) {
    if (score < best) {
      best = score;
      return true;
    }
    if (score == best) {
      // Every exact tie uses two draws, and the later candidate wins if the second is smaller.
      // Skipping or adding a draw would shift all later decisions.
      const double first = random_.Uniform();
      const double second = random_.Uniform();
      return second < first;
    }
    return false;
  }
  void Compact() {
    std::vector<PlainTerm> kept;
    for (const PlainTerm& term : live_) {
      if (!term.marked) kept.push_back(term);
    }
    live_ = kept;
  }
  std::vector<AkersImplicant> Solution() const {
    std::vector<AkersImplicant> solution;
    // Terms are filtered only if some don't care code is not itself minimized; then a term must
    // cover at least one configuration to minimize.
    const bool used = (in_.dont_care_mask & ~in_.minimize_mask) != 0;
    for (const AkersImplicant& term : results_) {
      bool covers = false;
      for (std::uint32_t c = 0; c < in_.output_codes.size(); ++c) {
        if ((in_.output_codes[c] & in_.minimize_mask) != 0 && (c & term.ones) == term.ones &&
            (c & term.zeros) == 0) {
          covers = true;
        }
      }
      if (!used || covers) solution.push_back(term);
    }
    return solution;
  }

  // Held by reference, so the input must outlive this object.
  const AkersInput& in_;
  AkersRandom random_;
  std::vector<PlainTerm> live_;
  std::vector<PlainTerm> off_;
  std::vector<AkersImplicant> results_;
  std::uint16_t dropped_ones_ = 0;
  std::uint16_t dropped_zeros_ = 0;
};

std::vector<std::uint8_t> Outputs(int n, std::uint64_t seed, int percent_one, int percent_dc) {
  std::vector<std::uint8_t> outputs(std::size_t{1} << n);
  std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(n);
  for (std::uint8_t& code : outputs) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The high bits are used because the low bits of such a generator repeat with short periods.
    // With 20 and 30 per cent, r below 20 gives 2, 20 to 49 gives 16, and the rest 1.
    const int r = static_cast<int>((state >> 33) % 100);
    code = r < percent_one ? 2 : r < percent_one + percent_dc ? 16 : 1;
  }
  return outputs;
}

TEST(AkersReferenceTest, SameTermsInTheSameOrderAsThePlainMethod) {
  for (int n = 2; n <= 9; ++n) {
    for (std::uint64_t seed = 1; seed <= (n <= 6 ? 25u : 6u); ++seed) {
      for (int shape = 0; shape < 3; ++shape) {
        const int ones = shape == 0 ? 20 : shape == 1 ? 40 : 60;
        const int dc = shape == 2 ? 10 : 30;
        const std::vector<std::uint8_t> outputs = Outputs(n, seed, ones, dc);
        for (bool with_dont_cares : {false, true}) {
          // Code 16 is either a don't care or, through mask 17, excluded together with code 1.
          const AkersInput input{n, outputs, 2, static_cast<std::uint8_t>(with_dont_cares ? 16 : 0),
                                 static_cast<std::uint8_t>(with_dont_cares ? 1 : 17)};
          AkersOptions options;
          options.seed = seed;
          std::vector<AkersImplicant> fast;
          ASSERT_EQ(RunAkers(input, options, fast), kOk);
          const std::vector<AkersImplicant> plain = PlainAkers(input, seed).Run();
          ASSERT_EQ(fast, plain) << "n=" << n << " seed=" << seed << " shape=" << shape
                                 << (with_dont_cares ? " with" : " without") << " don't cares";
        }
      }
    }
  }
}

}  // namespace
}  // namespace zel
