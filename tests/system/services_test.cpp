// Code page 437, elapsed time, free memory, the printer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_contents.h"
#include "support/scratch_dir.h"
#include "system/clock.h"
#include "system/cp437.h"
#include "system/elapsed_time.h"
#include "system/memory.h"
#include "system/printer.h"

namespace zel {
namespace {

using testing_support::ScratchDir;
namespace fs = std::filesystem;

// Checks code page 437 conversions, elapsed time and clock values, the memory budget, and printing
// through a spooler program. The printer tests start real processes: Open launches the given
// command, the writes feed its input, and Close finishes the job and reports its outcome. A
// patience limit or a cancel check keeps a stuck spooler from holding up the caller. A memory
// budget acts on the free functions as long as its scoped object lives, so the figures seen depend
// on the enclosing block.
TEST(Cp437, TableMapsBothWaysOneToOne) {
  for (int c = 1; c < 256; ++c) {
    char32_t u = cp437::ToUnicode(static_cast<std::uint8_t>(c));
    if (c < 32) continue;  // control codes: glyphs one way only
    EXPECT_EQ(cp437::FromUnicode(u), c) << c;
  }
  EXPECT_EQ(cp437::ToUnicode(cp437::kCheckMark), U'\u221A');
  EXPECT_EQ(cp437::ToUnicode(cp437::kSquare), U'\u25A0');
  EXPECT_EQ(cp437::ToUnicode(cp437::kLightShade), U'\u2591');
  EXPECT_EQ(cp437::ToUnicode(16), U'\u25BA');
  EXPECT_EQ(cp437::ToUnicode(24), U'\u2191');
  EXPECT_EQ(cp437::ToUnicode(27), U'\u2190');
  EXPECT_EQ(cp437::ToUnicode(201), U'\u2554');
}

TEST(Cp437, Utf8RoundTripAndUnknownCharacters) {
  // The literal is split because a hex escape takes in every hex digit after it: written together,
  // \xE1 and the letter e would be read as one longer escape.
  std::string cp =
      "Gr\x81\xE1"
      "e \xC9\xCD\xBB";
  std::string utf8 = cp437::ToUtf8(cp);
  EXPECT_EQ(utf8,
            "Gr\xC3\xBC\xC3\x9F"
            "e \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97");
  EXPECT_EQ(cp437::FromUtf8(utf8), cp);
  EXPECT_EQ(cp437::FromUtf8("\xE2\x82\xAC"), "?");  // the euro sign has no place
  // The byte C3 opens a two-byte sequence; with its second byte missing it becomes a single
  // question mark.
  EXPECT_EQ(cp437::FromUtf8("a\xC3"), "a?");        // cut off
}

TEST(Cp437, CaseMapping) {
  EXPECT_EQ(cp437::ToLower("ABC\x8E\x99\x9A"), "abc\x84\x94\x81");
  EXPECT_EQ(cp437::ToUpper("abc\x84\x94\x81\xA4"), "ABC\x8E\x99\x9A\xA5");
}

TEST(ElapsedTime, HoursMinutesSecondsOfTwoDigits) {
  // The arguments are start and end in seconds; 3725 is 3600 + 2 * 60 + 5.
  EXPECT_EQ(ElapsedTimeText(100, 100 + 3725), "01:02:05");
  EXPECT_EQ(ElapsedTimeText(0, 59), "00:00:59");
  EXPECT_EQ(ElapsedTimeText(0, 36000 + 600 + 10), "10:10:10");
  // An end smaller than the start is taken to lie on the next day: 20 + 86400 - 86390 = 30
  // seconds.
  EXPECT_EQ(ElapsedTimeText(86390, 20), "00:00:30");  // past midnight
  EXPECT_EQ(ElapsedTimeText(SecondsSinceMidnight()).size(), 8u);
}

TEST(Clock, TimeOfDayIsInRange) {
  TimeOfDay t = CurrentTimeOfDay();
  EXPECT_GE(t.hour, 0);
  EXPECT_LT(t.hour, 24);
  EXPECT_LT(t.hundredths, 100);
  EXPECT_LT(t.SecondsSinceMidnight(), 86400);
  CalendarDate d = CurrentDate();
  EXPECT_GE(d.year, 2020);
}

TEST(Memory, RealFigureIsPositiveAndSmallRequestsFit) {
  EXPECT_GT(FreeMemory(), kMemoryReserve);
  EXPECT_TRUE(HasMemoryFor(1000));
}

TEST(Memory, ABudgetRunsOutAndKeepsTheReserve) {
  {
    ScopedMemoryBudget budget(kMemoryReserve + 1000);
    EXPECT_EQ(FreeMemory(), kMemoryReserve + 1000);
    EXPECT_TRUE(HasMemoryFor(600));
    // A request that fits is deducted from the budget: 1000 - 600 leaves 400 above the reserve. A
    // refused one costs nothing, which is why 400 still fits after 401 has failed.
    EXPECT_EQ(FreeMemory(), kMemoryReserve + 400);
    EXPECT_FALSE(HasMemoryFor(401));  // would break into the reserve
    EXPECT_TRUE(HasMemoryFor(400));
    EXPECT_FALSE(HasMemoryFor(1));
  }
  EXPECT_GT(FreeMemory(), kMemoryReserve + 1000);  // the real figure again
  ScopedMemoryBudget tiny(100);                    // less than the reserve
  // Even a request for nothing is refused once the free figure is below the reserve.
  EXPECT_FALSE(HasMemoryFor(0));
}

TEST(Printer, LinesReachTheSpooler) {
  ScratchDir dir;
  Printer printer({"tee", dir.File("printed.txt")});
  ASSERT_EQ(printer.Open(), kOk);
  EXPECT_EQ(printer.WriteLine("Minimized Truth Table #1"), kOk);
  EXPECT_EQ(printer.Write("end"), kOk);
  EXPECT_EQ(printer.Close(), kOk);
  EXPECT_EQ(testing_support::FileContents(dir.File("printed.txt")),
            "Minimized Truth Table #1\nend");
}

TEST(Printer, ASpoolerThatCannotStartIsNotReady) {
  Printer missing({"zel-no-such-spooler-program"});
  EXPECT_EQ(missing.Open(), kPrinterNotReady);
  EXPECT_EQ(missing.WriteLine("x"), kPrinterNotReady);
  Printer empty(std::vector<std::string>{});
  EXPECT_EQ(empty.Open(), kPrinterNotReady);
}

TEST(Printer, ASpoolerThatFailsOrDiesIsNotReady) {
  Printer failing({"false"});
  // Opening succeeds because the program does start; it exits at once with a failure, which only
  // later calls can notice.
  ASSERT_EQ(failing.Open(), kOk);
  for (int i = 0; i < 2000; ++i)
    if (failing.WriteLine("a line nobody reads") != kOk) break;  // a broken pipe, not a signal
  EXPECT_EQ(failing.Close(), kPrinterNotReady);
}

// A spooler script that sleeps instead of taking the job: printing gives up after the bound
// with "not ready", and the script (with what it started) is stopped.
TEST(Printer, ASpoolerThatDoesNotTakeTheJobIsGivenUpAfterTheBound) {
  ScratchDir dir;
  const std::string spooler = dir.File("spooler.sh");
  // The script starts a sleeper of its own and waits for it.
  std::ofstream(spooler) << "#!/bin/sh\nsleep 30 &\necho $! > " << dir.File("sleeper.pid")
                         << "\nwait\n";
  fs::permissions(spooler, fs::perms::owner_all);
  struct Case {
    std::size_t bytes;  // more than a pipe holds: the writing waits
    const char* what;
  };
  for (const Case& c : {Case{100, "closing waits"}, Case{1 << 20, "writing waits"}}) {
    SCOPED_TRACE(c.what);
    Printer printer({spooler});
    printer.SetPatience(300);
    ASSERT_EQ(printer.Open(), kNoDosError);
    const auto start = std::chrono::steady_clock::now();
    DosError code = printer.Write(std::string(c.bytes, 'x'));
    if (code == kNoDosError) code = printer.Close();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(code, kPrinterNotReady);
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_FALSE(printer.IsOpen());
  }
  // Nothing of the script is left running: its sleeper is gone (or a zombie nobody reaps). On
  // a busy machine the script may be stopped before it wrote the sleeper's number, and then
  // there is no sleeper to look for.
  int sleeper = 0;
  std::ifstream(dir.File("sleeper.pid")) >> sleeper;
  if (sleeper <= 0) return;
  std::string state;
  std::ifstream stat("/proc/" + std::to_string(sleeper) + "/stat");
  std::string pid, name;
  stat >> pid >> name >> state;
  EXPECT_TRUE(state.empty() || state == "Z") << state;
}

TEST(Printer, StoppingByTheUserWithdrawsTheJob) {
  ScratchDir dir;
  const std::string spooler = dir.File("spooler.sh");
  std::ofstream(spooler) << "#!/bin/sh\nsleep 30\n";
  fs::permissions(spooler, fs::perms::owner_all);
  Printer printer({spooler});
  int asked = 0;
  // Answers yes from the third question on. The final count of exactly 3 shows that the first yes
  // ends the waiting and the check is not asked again.
  printer.SetCancelCheck([&] { return ++asked >= 3; });
  ASSERT_EQ(printer.Open(), kNoDosError);
  EXPECT_EQ(printer.WriteLine("a line"), kNoDosError);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(printer.Close(), kOutputStopped);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace zel
