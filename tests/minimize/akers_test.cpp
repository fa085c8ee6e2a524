// Akers' method on plain inputs: solutions checked by brute force over every configuration,
// the edge cases of the method, the tie rule, progress, cancel and low memory.
#include "minimize/akers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "minimize/akers_progress.h"
#include "support/random_truth_tables.h"
#include "system/memory.h"

namespace zel {
namespace {

constexpr std::uint8_t k0 = 1;
constexpr std::uint8_t k1 = 2;
constexpr std::uint8_t kDash = 4;
constexpr std::uint8_t kC = 8;
constexpr std::uint8_t kL = 16;

struct Table {
  int n = 0;
  std::vector<std::uint8_t> outputs;
  std::uint8_t minimize = k1;
  std::uint8_t dont_care = 0;
  std::uint8_t excluded = k0;

  AkersInput Input() const { return {n, outputs, minimize, dont_care, excluded}; }
};

// splitmix64, for tables that are the same on every run.
class TableRandom {
 public:
  explicit TableRandom(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) % bound);
  }

 private:
  std::uint64_t state_;
};

// Outputs drawn per configuration: `ones` per cent 1, `dashes` "-", `logical` L, `contra` C,
// the rest 0. With don't cares, "-" and L may be used; C and 0 are excluded.
Table RandomTable(int n, std::uint64_t seed, bool with_dont_cares) {
  TableRandom random(seed * 7919u + static_cast<std::uint64_t>(n));
  const std::uint32_t ones = 10 + random.Below(50);
  const std::uint32_t dashes = random.Below(15);
  const std::uint32_t logical = random.Below(40);
  const std::uint32_t contra = random.Below(8);
  Table table;
  table.n = n;
  table.outputs.resize(std::size_t{1} << n);
  for (std::uint8_t& code : table.outputs) {
    const std::uint32_t r = random.Below(100);
    code = r < ones                               ? k1
           : r < ones + dashes                    ? kDash
           : r < ones + dashes + logical          ? kL
           : r < ones + dashes + logical + contra ? kC
                                                  : k0;
  }
  if (with_dont_cares) {
    table.dont_care = kDash | kL;
    table.excluded = k0 | kC;
  } else {
    table.excluded = k0 | kC | kDash | kL;
  }
  return table;
}

bool Covers(const AkersImplicant& term, std::uint32_t c) {
  return (c & term.ones) == term.ones && (c & term.zeros) == 0;
}

bool HitsExcluded(const Table& table, const AkersImplicant& term) {
  for (std::uint32_t c = 0; c < table.outputs.size(); ++c) {
    if ((table.outputs[c] & table.excluded) != 0 && Covers(term, c)) return true;
  }
  return false;
}

std::string Text(const AkersImplicant& term, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += (term.ones >> i & 1) != 0 ? '1' : (term.zeros >> i & 1) != 0 ? '0' : '-';
  }
  return text;
}

// Every configuration to minimize covered, no excluded one, every term a prime implicant, and
// with don't cares used no term that covers don't cares only.
void ExpectValidSolution(const Table& table, const std::vector<AkersImplicant>& solution) {
  const std::uint16_t full = static_cast<std::uint16_t>((1u << table.n) - 1);
  for (std::uint32_t c = 0; c < table.outputs.size(); ++c) {
    bool covered = false;
    for (const AkersImplicant& term : solution) covered = covered || Covers(term, c);
    if ((table.outputs[c] & table.minimize) != 0) {
      EXPECT_TRUE(covered) << "configuration " << c << " to minimize is not covered";
    } else if ((table.outputs[c] & table.excluded) != 0) {
      EXPECT_FALSE(covered) << "excluded configuration " << c << " is covered";
    }
  }
  for (const AkersImplicant& term : solution) {
    ASSERT_EQ(term.ones & term.zeros, 0);
    ASSERT_EQ((term.ones | term.zeros) & ~full, 0);
    EXPECT_FALSE(HitsExcluded(table, term)) << Text(term, table.n);
    for (int i = 0; i < table.n; ++i) {
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << i);
      if (((term.ones | term.zeros) & bit) == 0) continue;
      const AkersImplicant larger{static_cast<std::uint16_t>(term.ones & ~bit),
                                  static_cast<std::uint16_t>(term.zeros & ~bit)};
      EXPECT_TRUE(HitsExcluded(table, larger))
          << Text(term, table.n) << " is not prime: variable " << i + 1 << " can go";
    }
    if ((table.dont_care & ~table.minimize) != 0) {
      bool covers_one = false;
      for (std::uint32_t c = 0; c < table.outputs.size(); ++c) {
        covers_one = covers_one || ((table.outputs[c] & table.minimize) != 0 && Covers(term, c));
      }
      EXPECT_TRUE(covers_one) << Text(term, table.n) << " covers don't cares only";
    }
  }
}

std::vector<AkersImplicant> Solve(const Table& table, std::uint64_t seed) {
  AkersOptions options;
  options.seed = seed;
  std::vector<AkersImplicant> solution;
  EXPECT_EQ(RunAkers(table.Input(), options, solution), kOk);
  return solution;
}

TEST(AkersTest, SolutionsOfRandomTablesAreValidPrimeCovers) {
  for (int n = 2; n <= 12; ++n) {
    const int tables = n <= 8 ? 12 : 3;
    for (int seed = 1; seed <= tables; ++seed) {
      for (bool with_dont_cares : {false, true}) {
        SCOPED_TRACE("n=" + std::to_string(n) + " seed=" + std::to_string(seed) +
                     (with_dont_cares ? " with don't cares" : " without don't cares"));
        const Table table = RandomTable(n, static_cast<std::uint64_t>(seed), with_dont_cares);
        ExpectValidSolution(table, Solve(table, static_cast<std::uint64_t>(seed)));
      }
    }
  }
}

TEST(AkersTest, SolutionsOfTheSharedSeededTablesAreValidPrimeCovers) {
  // The tables of the benchmarks: sparse (no don't cares), dense, densest, and any masks.
  for (int n = 2; n <= 12; ++n) {
    const std::uint64_t seeds = n <= 8 ? 6 : 2;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
      for (const testing::RandomTruthTable& random :
           {testing::SparseTruthTable(n, seed), testing::DenseTruthTable(n, seed),
            testing::DensestTruthTable(n, seed), testing::AnyTruthTable(n, seed)}) {
        SCOPED_TRACE(random.name + " seed=" + std::to_string(seed));
        const Table table{random.variables, random.outputs, random.minimize_mask,
                          random.dont_care_mask, random.excluded_mask};
        ExpectValidSolution(table, Solve(table, seed));
      }
    }
  }
}

TEST(AkersTest, OtherMasksAreHonoured) {
  // Minimizing 0 and C; the other sets excluded or used as don't cares.
  for (int seed = 1; seed <= 10; ++seed) {
    Table table = RandomTable(7, static_cast<std::uint64_t>(seed) + 100, true);
    table.minimize = k0 | kC;
    table.dont_care = seed % 2 == 0 ? kL : 0;
    table.excluded = static_cast<std::uint8_t>((k1 | kDash | kL) & ~table.dont_care);
    SCOPED_TRACE("seed=" + std::to_string(seed));
    ExpectValidSolution(table, Solve(table, static_cast<std::uint64_t>(seed)));
  }
}

TEST(AkersTest, IsolatedConfigurationsGiveOneTermEach) {
  // Even-parity configurations to minimize: every neighbour of each is an excluded 0.
  Table table;
  table.n = 4;
  table.outputs.resize(16);
  std::vector<AkersImplicant> expected;
  for (std::uint32_t c = 0; c < 16; ++c) {
    const bool even = std::popcount(c) % 2 == 0;
    table.outputs[c] = even ? k1 : k0;
    if (even) {
      expected.push_back({static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(15 & ~c)});
    }
  }
  EXPECT_EQ(Solve(table, 1), expected);
}

TEST(AkersTest, TermsGrowThroughLogicalConfigurationsThatOnlyLogicalsCoverAreDropped) {
  // x1 is bit 0. 000 is to be minimized; 100 and 110 are logical don't cares; the rest is 0.
  // The finished terms are -00 and 1-0; 1-0 covers logical configurations only.
  Table table;
  table.n = 3;
  table.outputs = {k1, kL, k0, kL, k0, k0, k0, k0};
  table.dont_care = kL;
  table.excluded = k0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const std::vector<AkersImplicant> solution = Solve(table, seed);
    ASSERT_EQ(solution.size(), 1u);
    EXPECT_EQ(Text(solution[0], 3), "-00");
  }
}

TEST(AkersTest, WithoutDontCaresEveryFinishedTermIsKept) {
  // The same table with the logical configurations excluded: 000 alone, kept as it is.
  Table table;
  table.n = 3;
  table.outputs = {k1, kL, k0, kL, k0, k0, k0, k0};
  table.excluded = k0 | kL;
  const std::vector<AkersImplicant> solution = Solve(table, 1);
  ASSERT_EQ(solution.size(), 1u);
  EXPECT_EQ(Text(solution[0], 3), "000");

  // A don't-care set that is also minimized is no don't care: nothing is dropped even where a
  // term covers only configurations of that set.
  Table both;
  both.n = 2;
  both.outputs = {k1, k0, k0, kDash};
  both.minimize = k1 | kDash;
  both.dont_care = kDash;
  both.excluded = k0;
  const std::vector<AkersImplicant> kept = Solve(both, 1);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(Text(kept[0], 2), "00");
  EXPECT_EQ(Text(kept[1], 2), "11");
}

TEST(AkersTest, EverythingButExcludedGivesTheWholeSpaceWithoutExclusions) {
  // Nothing excluded: every literal goes, the solution is the term of dashes only.
  Table table;
  table.n = 5;
  table.outputs.assign(32, k1);
  table.outputs[3] = kDash;
  table.dont_care = kDash;
  table.excluded = k0;
  const std::vector<AkersImplicant> solution = Solve(table, 3);
  ASSERT_EQ(solution.size(), 1u);
  EXPECT_EQ(Text(solution[0], 5), "-----");
}

TEST(AkersTest, ASetBothToCoverAndExcludedCountsAsToCover) {
  // Masks that overlap (the selection window never gives them) must not stall the method.
  Table table = RandomTable(6, 9, false);
  table.excluded = static_cast<std::uint8_t>(table.excluded | k1);
  std::vector<AkersImplicant> solution = Solve(table, 1);
  table.excluded = static_cast<std::uint8_t>(table.excluded & ~k1);
  ExpectValidSolution(table, solution);
}

TEST(AkersTest, NothingToCoverGivesAnEmptySolution) {
  Table table;
  table.n = 3;
  table.outputs.assign(8, k0);
  EXPECT_TRUE(Solve(table, 1).empty());
}

TEST(AkersTest, OneVariable) {
  Table table;
  table.n = 1;
  table.outputs = {k0, k1};
  const std::vector<AkersImplicant> solution = Solve(table, 1);
  ASSERT_EQ(solution.size(), 1u);
  EXPECT_EQ(Text(solution[0], 1), "1");
}

TEST(AkersTest, VariableCountOutOfRangeIsRefused) {
  Table table;
  table.n = 0;
  table.outputs = {k1};
  std::vector<AkersImplicant> solution;
  EXPECT_EQ(RunAkers(table.Input(), {}, solution), kTooManyVariables);
}

TEST(AkersTest, SameSeedRepeatsAndTiesCanGoEitherWay) {
  // A small table whose literal scores tie, so that the random rule decides which primes are
  // grown: configurations 0 to 7 are L 1 L 0 0 L 1 1.
  Table table;
  table.n = 3;
  table.outputs = {kL, k1, kL, k0, k0, kL, k1, k1};
  table.dont_care = kL;
  table.excluded = k0;
  std::set<std::set<std::string>> distinct;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const std::vector<AkersImplicant> first = Solve(table, seed);
    EXPECT_EQ(Solve(table, seed), first) << "seed " << seed << " does not repeat";
    ExpectValidSolution(table, first);
    std::set<std::string> texts;
    for (const AkersImplicant& term : first) texts.insert(Text(term, 3));
    distinct.insert(texts);
  }
  EXPECT_GT(distinct.size(), 1u) << "the tie rule never changed the outcome";
}

TEST(AkersTest, ClockSeededRunsAreValid) {
  const Table table = RandomTable(9, 5, true);
  for (int run = 0; run < 3; ++run) {
    std::vector<AkersImplicant> solution;
    ASSERT_EQ(RunAkers(table.Input(), {}, solution), kOk);
    ExpectValidSolution(table, solution);
  }
}

class RecordingProgress : public AkersProgress {
 public:
  explicit RecordingProgress(int cancel_at_poll) : cancel_at_poll_(cancel_at_poll) {}
  void ShowSortingTerms(std::int32_t start_time) override {
    events.push_back("sorting");
    start = start_time;
  }
  void ShowIteration(int iteration, int live_count) override {
    events.push_back("iteration " + std::to_string(iteration) + " " + std::to_string(live_count));
  }
  void ShowRow(int row) override { rows.push_back(row); }
  void ShowColumn(int variable) override { columns.push_back(variable); }
  bool CancelRequested() override { return ++polls == cancel_at_poll_; }

  std::vector<std::string> events;
  std::int32_t start = -1;
  std::vector<int> rows;
  std::vector<int> columns;
  int polls = 0;

 private:
  int cancel_at_poll_;
};

TEST(AkersTest, ReportsProgressToTheWindow) {
  const Table table = RandomTable(8, 2, true);
  int live = 0;
  for (std::uint8_t code : table.outputs) live += (code & (k1 | kDash | kL)) != 0 ? 1 : 0;
  RecordingProgress progress(0);
  AkersOptions options;
  options.seed = 1;
  options.progress = &progress;
  options.poll_interval = std::chrono::milliseconds(0);
  std::vector<AkersImplicant> solution;
  ASSERT_EQ(RunAkers(table.Input(), options, solution), kOk);
  ASSERT_GE(progress.events.size(), 2u);
  EXPECT_EQ(progress.events[0], "sorting");
  EXPECT_GE(progress.start, 0);
  EXPECT_LT(progress.start, 24 * 3600);
  EXPECT_EQ(progress.events[1], "iteration 1 " + std::to_string(live));
  EXPECT_GT(progress.polls, 0);
  EXPECT_FALSE(progress.rows.empty());
  for (int row : progress.rows) {
    EXPECT_GE(row, 1);
    EXPECT_LE(row, live);
  }
  for (int column : progress.columns) {
    EXPECT_GE(column, 1);
    EXPECT_LE(column, 8);
  }
}

TEST(AkersTest, EscCancelsWithNoSolution) {
  const Table table = RandomTable(10, 4, true);
  for (int poll : {1, 3}) {
    RecordingProgress progress(poll);
    AkersOptions options;
    options.seed = 1;
    options.progress = &progress;
    options.poll_interval = std::chrono::milliseconds(0);
    std::vector<AkersImplicant> solution{{1, 0}};
    EXPECT_EQ(RunAkers(table.Input(), options, solution), kCancelled);
    EXPECT_TRUE(solution.empty());
    EXPECT_EQ(progress.polls, poll);
  }
}

TEST(AkersTest, PollsAreSpacedByTheInterval) {
  // With a long interval only the first poll reaches the keyboard.
  const Table table = RandomTable(10, 4, true);
  RecordingProgress progress(0);
  AkersOptions options;
  options.seed = 1;
  options.progress = &progress;
  options.poll_interval = std::chrono::hours(1);
  std::vector<AkersImplicant> solution;
  ASSERT_EQ(RunAkers(table.Input(), options, solution), kOk);
  EXPECT_EQ(progress.polls, 1);
}

TEST(AkersTest, LowMemoryStopsWith301) {
  // Budgets from none at all upward: the run stops with 301 (while the lists are built, then
  // while finished terms are kept) until the budget is enough, and then succeeds.
  const Table table = RandomTable(6, 3, true);
  const std::vector<AkersImplicant> full = Solve(table, 1);
  int refused = 0;
  bool succeeded = false;
  for (std::size_t extra = 0; extra <= 8192 && !succeeded; extra += 8) {
    ScopedMemoryBudget budget(kMemoryReserve + extra);
    AkersOptions options;
    options.seed = 1;
    std::vector<AkersImplicant> solution;
    const ResultCode code = RunAkers(table.Input(), options, solution);
    if (code == kOutOfMemory) {
      ++refused;
      EXPECT_TRUE(solution.empty());
    } else {
      ASSERT_EQ(code, kOk) << extra;
      EXPECT_EQ(solution, full);
      succeeded = true;
    }
  }
  EXPECT_TRUE(succeeded);
  EXPECT_GT(refused, 2);
}

}  // namespace
}  // namespace zel
