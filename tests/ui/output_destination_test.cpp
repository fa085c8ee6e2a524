// Opening and writing the output: real files, real failures of the system, the printer.
#include "ui/output_destination.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/file_contents.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

class OutputDestinationTest : public ::testing::Test {
 protected:
  // Emptying the directory first matters for the Append tests, which would otherwise add to a
  // listing left by an earlier run. It is not removed afterwards, so the output can be looked at.
  void SetUp() override {
    // One directory per test: ctest runs the tests of this program side by side.
    dir_ = fs::path(ZEL_BINARY_DIR) / "test_tmp" / "output_destination" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  // A command that is not expected to exist: a test that opens the printer with it gets an error
  // and prints nothing.
  const std::vector<std::string> no_printer_ = {"zel-no-such-spooler"};
};

// One object goes through three rounds of Open and Close, so nothing of one round may carry over
// into the next.
TEST_F(OutputDestinationTest, ReplaceStartsAnewAndAppendAddsAtTheEnd) {
  const std::string path = Path("LISTING.OUT");
  OutputDestination out(no_printer_);
  ASSERT_EQ(out.Open(OutputMode::kReplace, path), kOk);
  EXPECT_EQ(out.WriteLine("first"), kOk);
  EXPECT_EQ(out.Close(), kOk);
  ASSERT_EQ(out.Open(OutputMode::kAppend, path), kOk);
  // Write adds no line end, so "sec" and the following "ond" form the single line "second".
  EXPECT_EQ(out.Write("sec"), kOk);
  EXPECT_EQ(out.WriteLine("ond"), kOk);
  EXPECT_EQ(out.Close(), kOk);
  EXPECT_EQ(testing_support::FileContents(path), "first\nsecond\n");
  ASSERT_EQ(out.Open(OutputMode::kReplace, path), kOk);
  EXPECT_EQ(out.WriteLine("third"), kOk);
  EXPECT_EQ(out.Close(), kOk);
  EXPECT_EQ(testing_support::FileContents(path), "third\n");
}

TEST_F(OutputDestinationTest, TheScreensCodePageGoesOutAsUtf8) {
  const std::string path = Path("UTF8.OUT");
  OutputDestination out(no_printer_);
  ASSERT_EQ(out.Open(OutputMode::kReplace, path), kOk);
  // A CaseID with u-umlaut (129), a check mark (251), a box line (196), a form feed kept.
  EXPECT_EQ(out.WriteLine("Z\x81rich \xFB \xC4"), kOk);
  EXPECT_EQ(out.Write("\f"), kOk);
  EXPECT_EQ(out.Close(), kOk);
  // Each special byte becomes its UTF-8 sequence: 0x81 gives C3 BC, 0xFB gives E2 88 9A and 0xC4
  // gives E2 94 80. The form feed passes through as it is, with no line end after it.
  EXPECT_EQ(testing_support::FileContents(path), "Z\xC3\xBCrich \xE2\x88\x9A \xE2\x94\x80\n\f");
  // Only WriteLine adds to the count, which can still be read after Close.
  EXPECT_EQ(out.LinesWritten(), 1);
}

TEST_F(OutputDestinationTest, AppendCreatesAMissingFile) {
  const std::string path = Path("NEW.OUT");
  OutputDestination out(no_printer_);
  ASSERT_EQ(out.Open(OutputMode::kAppend, path), kOk);
  EXPECT_EQ(out.WriteLine("only"), kOk);
  EXPECT_EQ(out.Close(), kOk);
  EXPECT_EQ(testing_support::FileContents(path), "only\n");
}

TEST_F(OutputDestinationTest, FailuresOfTheSystemGiveTheirDosNumbers) {
  OutputDestination out(no_printer_);
  // The directory itself is given as the file name: it exists, but cannot be opened for writing.
  EXPECT_EQ(out.Open(OutputMode::kReplace, dir_.string()), kAccessDenied);
  EXPECT_FALSE(out.IsOpen());
  EXPECT_EQ(out.Open(OutputMode::kAppend, dir_.string()), kAccessDenied);
  EXPECT_EQ(out.Open(OutputMode::kReplace, Path("missing/LISTING.OUT")), kPathNotFound);
  EXPECT_EQ(out.WriteLine("lost"), kPathNotFound);  // nothing opened: the error stays
  // A printer command that cannot be started is reported by Open already, before any line is
  // written.
  EXPECT_EQ(out.Open(OutputMode::kPrinter, ""), kPrinterNotReady);
  EXPECT_FALSE(out.IsOpen());
}

TEST_F(OutputDestinationTest, AFullDiskIsReportedAtTheLatestWhenClosing) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  OutputDestination out(no_printer_);
  // /dev/full can be opened like a file, but the system answers every write to it with "no space
  // left".
  ASSERT_EQ(out.Open(OutputMode::kReplace, "/dev/full"), kOk);
  ResultCode code = kOk;
  // Lines may be accepted while they only sit in a buffer. Up to 2000 lines of 71 bytes, 142,000
  // bytes in all, give the error a chance to show before Close; the loop ends at the first
  // failure.
  for (int k = 0; k < 2000 && code == kOk; ++k) code = out.WriteLine(std::string(70, 'x'));
  const ResultCode closed = out.Close();
  // Either the loop or Close may be the first to report the full disk.
  EXPECT_EQ(code == kOk ? closed : code, kDiskFull);
  // Close gives the error in both cases, also when a WriteLine has already returned it, so a
  // caller that checks only Close still learns of the loss.
  EXPECT_EQ(closed, kDiskFull);
}

TEST_F(OutputDestinationTest, ThePrinterReceivesTheLines) {
  const std::string path = Path("PRINTED.TXT");
  // tee stands in for the spooler: it copies its standard input to the file, where the test can
  // read the job back. Reading it right after Close works only if Close waits for the command to
  // end.
  OutputDestination out({"tee", path});
  // In printer mode the file name has no effect; the check at the end looks for a file of that
  // name.
  ASSERT_EQ(out.Open(OutputMode::kPrinter, "ignored"), kOk);
  EXPECT_EQ(out.WriteLine("to the printer"), kOk);
  EXPECT_EQ(out.Close(), kOk);
  EXPECT_EQ(testing_support::FileContents(path), "to the printer\n");
  EXPECT_FALSE(fs::exists(Path("ignored")));
}

}  // namespace
}  // namespace zel
