// Prime implicants: the fast search against the plain loops, the classic cases, spill mode,
// cancel and the heap reserve.
#include "minimize/prime_implicants.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "minimize/reference_quine_mccluskey.h"
#include "support/file_contents.h"
#include "support/random_truth_tables.h"
#include "system/memory.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::RandomTruthTable;

// Each code is a single bit, so the same value serves as an output in a table and as a mask that
// selects it: minimize_mask is set to kOne and dont_care_mask to kLogical.
constexpr std::uint8_t kZero = 1;
constexpr std::uint8_t kOne = 2;
constexpr std::uint8_t kLogical = 16;

// Less free memory than a search of more than 256 starting terms at 9 or more variables may
// need in memory: such a search goes to spill files.
constexpr std::size_t kShortMemory = 160 * 1024;

// An empty directory of the build tree for one test's scratch files.
std::string ScratchParent(const std::string& name) {
  const fs::path dir = fs::path(ZEL_BINARY_DIR) / "test_scratch" / name;
  // Files left by an earlier run would fail the checks that nothing remains below this directory,
  // so it is emptied before use.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The closing slash lets a caller append further path parts directly, as the test with the
  // missing directory does.
  return dir.string() + "/";
}

// Lists directories as well as files, relative to dir. An empty result therefore means that the
// run's own scratch directory is gone too, not just the files in it.
std::vector<std::string> FilesBelow(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    names.push_back(fs::relative(entry.path(), dir).string());
  }
  return names;
}

// For searches that must succeed: a result other than kOk is recorded as a failure under the
// table's name. Tests that expect an error, or that need their own progress object, go through
// RunSearch instead.
std::vector<PrimeImplicant> Primes(const RandomTruthTable& table, const std::string& scratch,
                                   PrimeImplicantStats* stats = nullptr) {
  PrimeImplicantProgress silent;
  std::vector<PrimeImplicant> primes;
  PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                table.dont_care_mask, scratch};
  EXPECT_EQ(FindPrimeImplicants(request, silent, primes, stats), kOk) << table.name;
  return primes;
}

// Writes one character per variable, variable 0 first, so the lowest bit stands leftmost, the
// reverse of usual binary notation. With n = 3, ones = 1 and zeros = 2 give "10-", and
// configuration 1 alone reads "100".
std::vector<std::string> Texts(const std::vector<PrimeImplicant>& primes, int n) {
  std::vector<std::string> texts;
  for (const PrimeImplicant& p : primes) {
    std::string text;
    for (int i = 0; i < n; ++i) text += (p.ones >> i & 1) ? '1' : (p.zeros >> i & 1) ? '0' : '-';
    texts.push_back(text);
  }
  return texts;
}

TEST(PrimeImplicants, SameAsThePlainLoopsOnSeededTables) {
  const std::string scratch = ScratchParent("same_as_plain");
  // With this budget the larger tables go through spill files while the smaller ones stay in
  // memory, so both ways are held against the plain loops.
  const ScopedMemoryBudget short_memory(kShortMemory);
  int spilled = 0;
  for (int n = 2; n <= 12; ++n) {
    // The number of seeds falls as tables grow: 25 each up to 8 variables, 4 each for 9 and 10,
    // and one each for 11 and 12.
    const int seeds = n <= 8 ? 25 : n <= 10 ? 4 : 1;
    for (int seed = 1; seed <= seeds; ++seed) {
      std::vector<RandomTruthTable> tables = {testing::AnyTruthTable(n, seed),
                                              testing::SparseTruthTable(n, seed)};
      if (n <= 10 || seed == 1) tables.push_back(testing::DenseTruthTable(n, seed));
      if (n <= 9) tables.push_back(testing::DensestTruthTable(n, seed));
      for (const RandomTruthTable& table : tables) {
        PrimeImplicantStats stats;
        const auto fast = Primes(table, scratch, &stats);
        const auto plain = testing::ReferencePrimeImplicants(n, table.outputs, table.minimize_mask,
                                                             table.dont_care_mask);
        // The texts are compared first because they make a readable failure message. Both
        // comparisons are element by element, so the order of the primes must agree as well as
        // their content.
        ASSERT_EQ(Texts(fast, n), Texts(plain, n)) << table.name << " seed " << seed;
        ASSERT_EQ(fast, plain) << table.name << " seed " << seed;  // literal counts too
        spilled += stats.spilled ? 1 : 0;
      }
    }
  }
  // Without this count the test would still pass if the budget stopped forcing any table into
  // spill files.
  EXPECT_GT(spilled, 10);  // spill mode took part
  EXPECT_TRUE(FilesBelow(scratch).empty());
}

TEST(PrimeImplicants, ClassicCases) {
  struct Case {
    const char* what;
    int n;
    std::vector<int> ones;  // configurations with output 1; the others are 0
    std::vector<std::string> primes;
    // Counts the last pass too, the one that joins nothing. Eight configurations of three
    // variables join three times, down to "---", and a fourth pass ends the search; a lone
    // configuration or an empty start takes one pass.
    int iterations;
  };
  // In the fourth case configurations 0, 1, 3 and 7 read 000, 100, 110 and 111. Neighbours join to
  // "-00", "1-0" and "11-", no two of which have their dash in the same place, so the second pass
  // joins nothing. In the third case "-0-" can be reached through either of two pairs and must
  // appear once.
  const std::vector<Case> cases = {
      {"all of three variables give one prime of dashes", 3, {0, 1, 2, 3, 4, 5, 6, 7}, {"---"}, 4},
      {"a lone configuration is a prime of n literals", 3, {0, 7}, {"000", "111"}, 1},
      {"a term reached from two pairs is kept once", 3, {0, 1, 4, 5}, {"-0-"}, 3},
      {"primes by iteration, then group, then order", 3, {0, 1, 3, 7}, {"-00", "1-0", "11-"}, 2},
      {"nothing to minimize gives no prime", 3, {}, {}, 1},
  };
  for (const Case& c : cases) {
    RandomTruthTable table;
    table.variables = c.n;
    table.outputs.assign(std::size_t{1} << c.n, kZero);
    for (int one : c.ones) table.outputs[one] = kOne;
    table.minimize_mask = kOne;
    PrimeImplicantStats stats;
    // The first call leaves stats null and the second passes it, so the search is run both with
    // and without a place for its counts.
    const auto primes = Primes(table, "");
    Primes(table, "", &stats);
    EXPECT_EQ(Texts(primes, c.n), c.primes) << c.what;
    EXPECT_EQ(stats.iterations, c.iterations) << c.what;
    EXPECT_FALSE(stats.spilled);
  }
}

// Declared ahead of its definition because the next test already needs it.
RandomTruthTable FirstConfigurations(int n, int count);

TEST(PrimeImplicants, MoreThanTwelveVariablesAreRefused) {
  RandomTruthTable table = FirstConfigurations(2, 1);
  // Only the count is raised; outputs still holds the four entries of two variables. The refusal
  // must come before outputs is read for 2^13 configurations.
  table.variables = 13;
  PrimeImplicantProgress silent;
  std::vector<PrimeImplicant> primes;
  PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask, 0, ""};
  EXPECT_EQ(FindPrimeImplicants(request, silent, primes), kTooManyVariables);
}

TEST(PrimeImplicants, DontCaresJoinButExcludedNeverEnter) {
  // 1 at 3, logical at 1: with L as don't cares "--1"... of two variables: 1 at 11, L at 10.
  RandomTruthTable table;
  table.variables = 2;
  table.outputs = {kZero, kLogical, kZero, kOne};  // configs 00, 10(var1=1), 01, 11
  table.minimize_mask = kOne;
  table.dont_care_mask = kLogical;
  // Configurations 1 (10) and 3 (11) differ only in the second variable and join to "1-".
  // Configuration 2 (01) has output 0, so it cannot join with 3 to give "-1".
  EXPECT_EQ(Texts(Primes(table, ""), 2), (std::vector<std::string>{"1-"}));
  table.dont_care_mask = 0;
  // Without the don't care, configuration 1 is left out like a 0, and 3 has no neighbour to join.
  EXPECT_EQ(Texts(Primes(table, ""), 2), (std::vector<std::string>{"11"}));
}

TEST(PrimeImplicants, LargeStartsStayInMemoryUnlessMemoryIsShort) {
  // The same tables in memory and through spill files give the same primes in the same order.
  const std::string scratch = ScratchParent("memory_or_files");
  for (const RandomTruthTable& table :
       {testing::DenseTruthTable(10, 3), testing::DensestTruthTable(12, 1),
        FirstConfigurations(9, 257)}) {
    PrimeImplicantStats in_memory;
    const auto fast = Primes(table, scratch, &in_memory);
    // Also shows that the budget set in the block below ended with the previous round; each table
    // starts with the full memory again.
    EXPECT_FALSE(in_memory.spilled) << table.name;
    // Makes sure the table is large enough to spill once memory is short; a smaller one would stay
    // in memory both times and compare nothing.
    EXPECT_GT(in_memory.starting_terms, kSpillThreshold) << table.name;
    PrimeImplicantStats through_files;
    std::vector<PrimeImplicant> slow;
    {
      const ScopedMemoryBudget short_memory(kShortMemory);
      slow = Primes(table, scratch, &through_files);
    }
    EXPECT_TRUE(through_files.spilled) << table.name;
    EXPECT_EQ(fast, slow) << table.name;
    EXPECT_EQ(in_memory.iterations, through_files.iterations) << table.name;
  }
  EXPECT_TRUE(FilesBelow(scratch).empty());
}

// Records what the scratch directory holds while the search works.
class WatchingProgress : public PrimeImplicantProgress {
 public:
  explicit WatchingProgress(std::string parent) : parent_(std::move(parent)) {}
  // Looks at the disk only when the search reports an activity, so a file made and removed between
  // two reports goes unseen. Names seen repeatedly are kept once.
  void ShowActivity(PrimeImplicantActivity activity) override {
    activities.push_back(activity);
    for (const std::string& name : FilesBelow(parent_)) seen.insert(name);
  }
  bool CancelRequested() override {
    ++polls;
    // Polls count from 1. With cancel_at_poll = 3 the first two answers are false and the third
    // and all later ones true; 0 means never cancel.
    return cancel_at_poll > 0 && polls >= cancel_at_poll;
  }
  // The count is compared before it is raised: a limit of 10 lets ten calls pass and reports low
  // memory from the eleventh on.
  bool MemoryLow() override { return memory_calls++ >= memory_limit; }

  std::vector<PrimeImplicantActivity> activities;
  std::set<std::string> seen;
  int polls = 0;
  int cancel_at_poll = 0;
  long memory_calls = 0;
  long memory_limit = 1L << 40;

 private:
  std::string parent_;
};

// Configurations 0 to count - 1 get output 1 and the rest 0. The count must not exceed 2^n, since
// the loop writes without a check.
RandomTruthTable FirstConfigurations(int n, int count) {
  RandomTruthTable table;
  table.variables = n;
  table.outputs.assign(std::size_t{1} << n, kZero);
  for (int c = 0; c < count; ++c) table.outputs[c] = kOne;
  table.minimize_mask = kOne;
  return table;
}

// Hands the result code back unchecked and takes the caller's progress object, for tests of
// cancelling, low memory and disk errors.
ResultCode RunSearch(const RandomTruthTable& table, const std::string& scratch,
                     PrimeImplicantProgress& progress, std::vector<PrimeImplicant>& primes,
                     PrimeImplicantStats* stats = nullptr) {
  PrimeImplicantRequest request{table.variables, table.outputs, table.minimize_mask,
                                table.dont_care_mask, scratch};
  return FindPrimeImplicants(request, progress, primes, stats);
}

TEST(PrimeImplicants, SpillModeAbove256StartingTermsInAScratchDirectory) {
  const ScopedMemoryBudget short_memory(kShortMemory);  // spill mode
  const std::string scratch = ScratchParent("spill");
  // The two sides of the limit: even with short memory 256 starting terms stay in memory, and 257
  // is the first count to spill.
  for (int count : {256, 257}) {
    WatchingProgress progress(scratch);
    std::vector<PrimeImplicant> primes;
    PrimeImplicantStats stats;
    ASSERT_EQ(RunSearch(FirstConfigurations(9, count), scratch, progress, primes, &stats), kOk);
    EXPECT_EQ(stats.spilled, count == 257) << count;
    const auto plain =
        testing::ReferencePrimeImplicants(9, FirstConfigurations(9, count).outputs, kOne, 0);
    EXPECT_EQ(primes, plain);
    if (count == 256) {
      EXPECT_TRUE(progress.seen.empty());
      continue;
    }
    // zeldmp0.zzz to zeldmp10.zzz, all in one directory of the run's own.
    std::set<std::string> dirs, files;
    for (const std::string& name : progress.seen) {
      const fs::path path(name);
      // The names seen include the run's directory itself, which has no parent path here; only the
      // entries inside it are counted as files.
      if (path.has_parent_path()) {
        dirs.insert(path.parent_path().string());
        files.insert(path.filename().string());
      }
    }
    EXPECT_EQ(dirs.size(), 1u);
    std::set<std::string> expected;
    // Configurations 0 to 256 have at most eight ones, yet files up to number 10 are expected, so
    // the set of files does not depend on which groups hold starting terms.
    for (int g = 0; g <= 10; ++g) expected.insert("zeldmp" + std::to_string(g) + ".zzz");
    EXPECT_EQ(files, expected);
    EXPECT_TRUE(FilesBelow(scratch).empty()) << "the scratch directory is removed";
  }
}

TEST(PrimeImplicants, SpillRecordsAreTenBytesInListOrder) {
  const ScopedMemoryBudget short_memory(kShortMemory);  // spill mode
  const std::string scratch = ScratchParent("records");
  class Peek : public PrimeImplicantProgress {
   public:
    explicit Peek(std::string parent) : parent_(std::move(parent)) {}
    void ShowActivity(PrimeImplicantActivity activity) override {
      // Keeps the first contents found and ignores later reports, since later iterations would put
      // other terms under the same file name.
      if (activity != PrimeImplicantActivity::kRetrieving || !bytes.empty()) return;
      for (const auto& entry : fs::recursive_directory_iterator(parent_)) {
        if (entry.path().filename() == "zeldmp1.zzz") {
          bytes = testing_support::FileContents(entry.path());
        }
      }
    }
    std::string bytes;

   private:
    std::string parent_;
  } progress(scratch);
  std::vector<PrimeImplicant> primes;
  ASSERT_EQ(RunSearch(FirstConfigurations(10, 300), scratch, progress, primes), kOk);
  // Group 1 of the starting terms: configurations 1, 2, 4, ..., 256 (those below 300).
  ASSERT_EQ(progress.bytes.size(), 9u * 10u);
  // The length is given because the record contains zero bytes, at the first of which a plain C
  // string would end.
  const std::string first("\x01\x0a\x01\x00\xfe\x03\x00\x00\x00\x00", 10);
  EXPECT_EQ(progress.bytes.substr(0, 10), first);
  // Offset 80 is the ninth and last record, that of configuration 256; 512 would be the next in
  // the group but lies above 299.
  const std::string last("\x01\x0a\x00\x01\xff\x02\x00\x00\x00\x00", 10);
  EXPECT_EQ(progress.bytes.substr(80, 10), last);
}

TEST(PrimeImplicants, EscInTheFirstIterationCancelsAndLeavesNothingOnDisk) {
  const ScopedMemoryBudget short_memory(kShortMemory);  // spill mode
  const std::string scratch = ScratchParent("cancel");
  // Cancels at the very first poll and again a little later, so that the cleanup is tried at two
  // points of the search.
  for (int poll : {1, 3}) {
    WatchingProgress progress(scratch);
    progress.cancel_at_poll = poll;
    std::vector<PrimeImplicant> primes;
    PrimeImplicantStats stats;
    EXPECT_EQ(RunSearch(testing::DenseTruthTable(12, 5), scratch, progress, primes, &stats),
              kCancelled);
    // Proves that there was something to clean up, without which the next check would pass for
    // nothing.
    EXPECT_FALSE(progress.seen.empty()) << "spill files were written";
    EXPECT_TRUE(FilesBelow(scratch).empty());
  }
}

TEST(PrimeImplicants, HeapReserveStopsWith301AndCleansUp) {
  const std::string scratch = ScratchParent("memory");
  // The three limits let memory run low after different numbers of checks, so the search has to
  // stop and clean up at different depths.
  for (long limit : {10L, 600L, 5000L}) {
    WatchingProgress progress(scratch);
    progress.memory_limit = limit;
    std::vector<PrimeImplicant> primes;
    EXPECT_EQ(RunSearch(testing::DenseTruthTable(10, 2), scratch, progress, primes), kOutOfMemory)
        << limit;
    EXPECT_TRUE(FilesBelow(scratch).empty());
  }
}

TEST(PrimeImplicants, AFullDiskStopsWithItsDosErrorAndLeavesNothing) {
  const ScopedMemoryBudget short_memory(kShortMemory);  // spill mode
  // A file size limit makes the first large spill file fail as a full disk would.
  const std::string scratch = ScratchParent("full_disk");
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with an error
  // that the search can report, so this must come before the limit is lowered.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
  // without special rights.
  small.rlim_cur = 2000;  // bytes: 200 working terms
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::vector<PrimeImplicant> primes;
  PrimeImplicantProgress silent;
  const ResultCode result = RunSearch(testing::DensestTruthTable(12, 3), scratch, silent, primes);
  // The limit goes back before the signal handler, and both before the checks, so that neither
  // affects what the test program writes afterwards.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(result, kDiskFull);
  EXPECT_TRUE(FilesBelow(scratch).empty());
}

TEST(PrimeImplicants, ScratchDirectoryThatCannotBeMadeGivesItsDosError) {
  const ScopedMemoryBudget short_memory(kShortMemory);  // spill mode
  std::vector<PrimeImplicant> primes;
  PrimeImplicantProgress silent;
  // The parent directory exists but the two levels below it do not, and the search is expected to
  // fail rather than create them.
  const std::string missing = ScratchParent("missing") + "not/there/";
  EXPECT_EQ(RunSearch(FirstConfigurations(9, 300), missing, silent, primes), kFileNotFound);
  EXPECT_TRUE(primes.empty());
  // In memory no scratch directory is needed.
  EXPECT_EQ(RunSearch(FirstConfigurations(9, 200), missing, silent, primes), kOk);
}

}  // namespace
}  // namespace zel
