// The search child seen from the program, with small child bodies that time their reports: a
// better cover that arrives while the search is being stopped is kept; a child killed from
// outside ends the search with what it sent; a cover that leaves a column open is not taken.
// And the real solver child, killed from outside during a long search.
#include "minimize/running_cover_search.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "minimize/minimum_cover.h"
#include "support/random_truth_tables.h"

namespace zel {
namespace {

using std::chrono::milliseconds;
using testing::SeededRandom;

// Four columns; rows 0 to 3 cover one each, row 4 covers 0 and 1, row 5 covers 2 and 3.
CoverProblem Problem() {
  CoverProblem problem;
  problem.column_count = 4;
  problem.rows = {{0}, {1}, {2}, {3}, {0, 1}, {2, 3}};
  problem.costs.assign(problem.rows.size(), 1);
  return problem;
}

void Write(int fd, const std::string& line) {
  if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(2);
}

// Set in the child: what it writes when it is told to stop.
int g_fd = -1;
char g_last_words[128];
std::size_t g_last_size = 0;
void WriteLastWordsAndEnd(int) {
  if (write(g_fd, g_last_words, g_last_size) < 0) _exit(3);
  _exit(0);
}

// Waits until the child's first cover has come.
void CollectFirstCover(RunningCoverSearch& search) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (search.BestCount() == 0 && std::chrono::steady_clock::now() < give_up) {
    ASSERT_TRUE(search.Collect(milliseconds(20)));
  }
  ASSERT_GT(search.BestCount(), 0u);
}

TEST(RunningCoverSearch, ABetterCoverWrittenWhileTheSearchIsStoppedIsKept) {
  const CoverProblem problem = Problem();
  RunningCoverSearch search(problem, [](int fd) {
    g_fd = fd;
    const std::string better = CoverReportLine({4, 5}, 2) + BoundReportLine(2);
    better.copy(g_last_words, sizeof g_last_words);
    g_last_size = better.size();
    struct sigaction stop {};
    stop.sa_handler = WriteLastWordsAndEnd;
    sigaction(SIGTERM, &stop, nullptr);
    Write(fd, CoverReportLine({0, 1, 2, 3}, 4) + BoundReportLine(1));
    for (;;) pause();
  });
  ASSERT_TRUE(search.Started());
  CollectFirstCover(search);
  EXPECT_EQ(search.BestCount(), 4u);
  search.Stop();
  EXPECT_EQ(search.Result().best, (std::vector<std::uint32_t>{4, 5}));
  EXPECT_EQ(search.Result().lower_bound, 2u);
  EXPECT_TRUE(search.Result().proven);
  EXPECT_FALSE(search.Result().interrupted);  // stopped at the program's word
}

TEST(RunningCoverSearch, AChildKilledFromOutsideEndsTheSearchWithWhatItSent) {
  const CoverProblem problem = Problem();
  for (int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal);
    RunningCoverSearch search(problem, [](int fd) {
      Write(fd, CoverReportLine({0, 1, 5}, 3) + BoundReportLine(2));
      for (;;) pause();
    });
    CollectFirstCover(search);
    ASSERT_GT(search.ChildId(), 0);
    ASSERT_EQ(kill(search.ChildId(), signal), 0);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (search.Collect(milliseconds(20)) && std::chrono::steady_clock::now() < give_up) {
    }
    EXPECT_EQ(search.Result().best, (std::vector<std::uint32_t>{0, 1, 5}));
    EXPECT_TRUE(search.Result().interrupted);
    EXPECT_FALSE(search.Result().proven);
  }
}

TEST(RunningCoverSearch, OnlyCoversOfEveryColumnAreTaken) {
  const CoverProblem problem = Problem();
  RunningCoverSearch search(problem, [](int fd) {
    Write(fd, CoverReportLine({0, 1, 2, 3}, 4));
    Write(fd, CoverReportLine({4, 2}, 2));  // column 3 open
    Write(fd, CoverReportLine({4, 9}, 2));  // no row 9
    Write(fd, EndReportLine(true, true));
  });
  while (search.Collect(milliseconds(20))) {
  }
  EXPECT_EQ(search.Result().best, (std::vector<std::uint32_t>{0, 1, 2, 3}));
  EXPECT_FALSE(search.Result().interrupted);
  EXPECT_TRUE(search.Result().proven);  // the child finished: nothing better
}

// A random problem of 600 columns and rows of about 12 keeps the solver busy for seconds.
CoverProblem HardProblem() {
  SeededRandom random(7);
  CoverProblem problem;
  problem.column_count = 600;
  for (int r = 0; r < 900; ++r) {
    std::vector<std::uint32_t> columns;
    for (std::uint32_t c = 0; c < problem.column_count; ++c) {
      if (random.Below(100) < 2) columns.push_back(c);
    }
    if (columns.empty()) columns.push_back(static_cast<std::uint32_t>(r) % 600);
    problem.rows.push_back(std::move(columns));
  }
  for (std::uint32_t c = 0; c < problem.column_count; ++c) problem.rows.push_back({c});
  problem.costs.assign(problem.rows.size(), 3);
  return problem;
}

std::string Children() {
  std::ifstream in("/proc/self/task/" + std::to_string(getpid()) + "/children");
  std::string pids;
  std::getline(in, pids);
  return pids;
}

TEST(RunningCoverSearch, TheRealSolverChildKilledFromOutsideEndsTheSearchAtOnce) {
  const CoverProblem problem = HardProblem();
  bool killed = false;
  const auto start = std::chrono::steady_clock::now();
  const MinimumCover cover =
      FindMinimumCover(problem, std::chrono::seconds(30), [&](std::size_t, std::size_t) {
        if (!killed && std::chrono::steady_clock::now() - start > milliseconds(300)) {
          const std::string pid = Children();
          if (!pid.empty()) killed = kill(std::stoi(pid), SIGTERM) == 0;
        }
        return false;
      });
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(killed) << "the search ended before its child could be killed";
  EXPECT_TRUE(cover.interrupted);
  EXPECT_FALSE(cover.rows.empty());
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_TRUE(Children().empty()) << "the child is waited for";
}

}  // namespace
}  // namespace zel
