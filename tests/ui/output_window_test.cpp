// Saving and printing a window's listing on the scripted terminal: the dialogs, the header
// line, All and Screen, and the error box for real failures of the system.
#include "ui/output_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/address_space_limit.h"
#include "support/bounded_child.h"
#include "support/file_contents.h"
#include "support/small_tmpfs.h"
#include "system/date_time_text.h"
#include "system/file_replacement.h"
#include "terminal/console.h"
#include "terminal/scripted_terminal.h"
#include "ui/output_error_box.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

class ListingWindow : public OutputWindow {
 public:
  explicit ListingWindow(Console& console) : OutputWindow(console) { SetOutputTitle("ZEL 3.0"); }

  ResultCode WriteOutputHeader(OutputDestination& out) override {
    return out.WriteLine("screen header");
  }
  ResultCode WriteOutputTitle(OutputDestination& out) override {
    calls.push_back("title");
    return out.WriteLine("title part");
  }
  ResultCode OutputHook(OutputDestination& out) override {
    calls.push_back("trailer");
    return out.WriteLine("trailer part");
  }
  ResultCode WriteListingBody(OutputDestination& out) override {
    calls.push_back("body");
    if (progress_row > 0) progress_seen = GetConsole().screen().ReadRow(progress_row);
    for (std::size_t k = 0; k < body.size(); ++k) {
      if (fail_after == static_cast<int>(k)) return fail_code;
      if (ResultCode code = out.WriteLine(body[k]); code != kOk) return code;
    }
    // The rest of a listing built whole before it is written, as the editors build theirs,
    // until the memory runs out.
    for (std::vector<std::string> rest; exhaust_memory;) rest.emplace_back(1 << 20, 'r');
    return kOk;
  }
  DialogChoice ChooseWhatToOutput() override {
    calls.push_back("choose");
    return choice;
  }

  std::vector<std::string> body = {"line one", "line two"};
  int fail_after = -1;
  ResultCode fail_code = kOk;
  bool exhaust_memory = false;
  DialogChoice choice = DialogChoice::kAccepted;
  int progress_row = 0;
  std::string progress_seen;
  std::vector<std::string> calls;
};

class OutputWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(ZEL_BINARY_DIR) / "test_tmp" / "output_window" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The name is set after the directory exists and includes its full path, so a test that saves
    // under the proposed name writes there and not in the working directory.
    window_.SetOutputName(Path("ZEL.OUT"));
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // A missing file gives no lines. An empty line in the file counts as a line, but a final line
  // end does not add another, which is what the expected counts rely on.
  static std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
  }
  // The screen rows of a box as shown, as text.
  std::string Shown() const { return terminal_.Dump(); }
  // The line is the title, the date and a 12-hour time, separated by three blanks each. The time
  // is checked only for its form, since it cannot be known in advance, while the date must equal
  // today's at the moment of the check.
  static bool IsHeaderLine(const std::string& line) {
    static const std::regex header(R"(ZEL 3\.0   (.+)   ([1-9]|1[0-2]):[0-5]\d:[0-5]\d [ap]\.m\.)");
    std::smatch match;
    return std::regex_match(line, match, header) && match[1] == TodayDateText();
  }

  fs::path dir_;
  ScriptedTerminal terminal_;
  Console console_{terminal_};
  ListingWindow window_{console_};
};

TEST_F(OutputWindowTest, TheSaveDialogProposesTheNameAndReplaceForANewFile) {
  window_.SaveOutputDialog(1, 2, 80, 24);  // the script is empty: the dialog closes with Esc
  const std::string shown = Shown();
  EXPECT_NE(shown.find("Save Output"), std::string::npos);
  EXPECT_NE(shown.find("File:"), std::string::npos);
  EXPECT_NE(shown.find("How Much?"), std::string::npos);
  EXPECT_NE(shown.find("Method:"), std::string::npos);
  EXPECT_NE(shown.find("Replace"), std::string::npos);
  EXPECT_NE(shown.find("aPpend"), std::string::npos);
  EXPECT_NE(terminal_.Row(25).find(
                "Enter Name of Output File.  DO NOT USE THE SAME NAME AS YOUR DATA FILE."),
            std::string::npos);
  EXPECT_EQ(terminal_.Row(25).find("Enter Name"), 2U);  // from column 3
  EXPECT_FALSE(fs::exists(Path("ZEL.OUT")));            // Esc writes nothing
  EXPECT_TRUE(window_.calls.empty());
}

TEST_F(OutputWindowTest, SavingAllWritesTheHeaderLineTitleBodyAndTrailer) {
  terminal_.AddKey(keys::kAltO);
  window_.SaveOutputDialog(1, 2, 80, 24);
  const std::vector<std::string> lines = Lines(Path("ZEL.OUT"));
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_TRUE(IsHeaderLine(lines[0])) << lines[0];
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"title part", "line one", "line two", "trailer part"}));
  // The question comes before any part is written. WriteOutputHeader is absent from the file and
  // belongs to Screen listings.
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"choose", "title", "body", "trailer"}));
  EXPECT_EQ(window_.GetOutputMode(), OutputMode::kReplace);
}

TEST_F(OutputWindowTest, SavingTwiceToTheSameNamePreselectsAppend) {
  terminal_.AddKey(keys::kAltO);
  window_.SaveOutputDialog(1, 2, 80, 24);
  terminal_.AddKey(keys::kAltO);  // nothing chosen: the proposed method stands
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_EQ(window_.GetOutputMode(), OutputMode::kAppend);
  const std::vector<std::string> lines = Lines(Path("ZEL.OUT"));
  // Five lines from each save. The second header at position 5 shows that the listing was added
  // whole behind the first.
  ASSERT_EQ(lines.size(), 10U);
  EXPECT_TRUE(IsHeaderLine(lines[0]));
  EXPECT_TRUE(IsHeaderLine(lines[5]));
  EXPECT_EQ(lines[4], "trailer part");
  EXPECT_EQ(lines[9], "trailer part");

  // Replace starts a new listing, once the question about the existing file is answered.
  terminal_.AddKeys({keys::kAltR, keys::kAltO, keys::kAltR});
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_EQ(Lines(Path("ZEL.OUT")).size(), 5U);
}

// Typing the name of an existing file, with Replace preselected for the proposed new name:
// the file is not written over without the question.
TEST_F(OutputWindowTest, ReplacingAnExistingFileAsksFirst) {
  // An empty first_lines means the file must begin with a new header line. The counts tell the
  // outcomes apart: 1 is the untouched old file, 6 is the old line plus five appended, and 5 is a
  // full replacement.
  const struct {
    KeyCode answer;
    std::vector<std::string> first_lines;
    std::size_t lines;
  } kCases[] = {
      {keys::kAltC, {"an older listing"}, 1},  {keys::kEsc, {"an older listing"}, 1},
      {keys::kEnter, {"an older listing"}, 1},  // the focus starts on Cancel
      {keys::kAltP, {"an older listing"}, 6},  {keys::kAltR, {}, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.answer);
    // The temporary stream truncates the file and closes it at the end of the statement, so each
    // case starts from the same single line.
    std::ofstream(Path("OLD.OUT")) << "an older listing\n";
    window_.SetOutputName("");  // a new name: Replace is preselected
    terminal_.AddText(Path("OLD.OUT"));
    terminal_.AddKeys({keys::kEnter, keys::kAltO, c.answer});
    window_.SaveOutputDialog(1, 2, 80, 24);
    EXPECT_NE(Shown().find(" The File OLD.OUT Already Exists. "), std::string::npos) << Shown();
    EXPECT_NE(Shown().find(" Replace it, Append to it, or Cancel? "), std::string::npos);
    const std::vector<std::string> lines = Lines(Path("OLD.OUT"));
    EXPECT_EQ(lines.size(), c.lines);
    ASSERT_FALSE(lines.empty());
    if (c.first_lines.empty()) {
      EXPECT_TRUE(IsHeaderLine(lines.front()));
    } else {
      EXPECT_EQ(lines.front(), c.first_lines.front());
    }
  }
}

// The log's data files: even Append asks first.
TEST_F(OutputWindowTest, WritingIntoADataFileAlwaysAsks) {
  class DataWindow : public ListingWindow {
   public:
    using ListingWindow::ListingWindow;
    // This override alone decides which path counts as data. The window must ask it even when
    // Append was chosen, which would otherwise need no question.
    bool IsDataFile(const std::string& path) override { return path == data_file; }
    std::string data_file;
  };
  DataWindow window(console_);
  window.data_file = Path("DATA.ZDM");
  std::ofstream(Path("DATA.ZDM")) << "10\n01\n";
  window.SetOutputName(Path("DATA.ZDM"));
  terminal_.AddKeys({keys::kAltO, keys::kAltC});  // Append is preselected for it
  window.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_NE(Shown().find(" DATA.ZDM is a Data File of the Log. "), std::string::npos) << Shown();
  EXPECT_EQ(Lines(Path("DATA.ZDM")), (std::vector<std::string>{"10", "01"}));
  std::ofstream(Path("OTHER.OUT")) << "x\n";
  window.SetOutputName(Path("OTHER.OUT"));
  terminal_.AddKeys({keys::kAltO});  // Append to another file: no question
  window.SaveOutputDialog(1, 2, 80, 24);
  // One old line plus five new ones. Had a question appeared, the used-up script would have
  // answered it with Esc and the count would be 1.
  EXPECT_EQ(Lines(Path("OTHER.OUT")).size(), 6U);
}

TEST_F(OutputWindowTest, TheTypedNameIsUsedAndKeptInTheWindow) {
  window_.SetOutputName("");
  terminal_.AddText(Path("OTHER.OUT"));
  terminal_.AddKeys({keys::kEnter, keys::kAltO});
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_EQ(window_.GetOutputName(), Path("OTHER.OUT"));
  EXPECT_EQ(Lines(Path("OTHER.OUT")).size(), 5U);
}

TEST_F(OutputWindowTest, ANameTypedAtOnceReplacesTheProposalAndRowTwentyFiveSaysWhereItWent) {
  console_.screen().Write(1, 25, 0x70, "status before");
  terminal_.AddText(Path("NEW.OUT"));
  terminal_.AddKeys({keys::kEnter, keys::kAltO});
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_FALSE(fs::exists(Path("ZEL.OUT")));
  EXPECT_EQ(Lines(Path("NEW.OUT")).size(), 5U);
  EXPECT_EQ(window_.GetOutputName(), Path("NEW.OUT"));
  // Shown while the next key is awaited, gone once it came.
  terminal_.AddKey('x');
  console_.ReadKey();
  const std::string shown = terminal_.Row(25);
  EXPECT_EQ(shown.substr(0, 19), "  Saved 5 lines to ") << shown;
  // A path too long for the row shows its end.
  const std::size_t end = shown.find_last_not_of(' ');
  // The last eight characters are compared because the start of the path depends on where the
  // build directory is and may have been cut off.
  EXPECT_EQ(shown.substr(end - 7, 8), "/NEW.OUT") << shown;
  EXPECT_LE(end, 78U);
  // The console's own row 25 already holds the old status text while the terminal shows the
  // notice. The notice is only laid over the picture, and the next key brings the old row back.
  EXPECT_EQ(console_.screen().ReadText(1, 25, 13), "status before");
  terminal_.AddKey('y');
  console_.ReadKey();
  EXPECT_EQ(terminal_.Row(25).substr(0, 13), "status before");
}

TEST_F(OutputWindowTest, TheNoticeNamesWhatWasDone) {
  EXPECT_EQ(WrittenNotice(OutputMode::kReplace, 123, "ZEL.OUT"), "Saved 123 lines to ZEL.OUT");
  EXPECT_EQ(WrittenNotice(OutputMode::kAppend, 1, "ZEL.OUT"), "Added 1 line to ZEL.OUT");
  EXPECT_EQ(WrittenNotice(OutputMode::kPrinter, 7, "ZEL.OUT"), "Sent 7 lines to the printer");
  const std::string notice =
      WrittenNotice(OutputMode::kReplace, 5, "/" + std::string(90, 'd') + "/LOG.OUT");
  // The path has 99 characters and does not fit. "Saved 5 lines to " takes 17, the dots 3, and the
  // last 56 characters of the path fill the notice up to 76.
  EXPECT_EQ(notice.size(), 76U);
  EXPECT_EQ(notice.substr(0, 20), "Saved 5 lines to ...");
  EXPECT_EQ(notice.substr(notice.size() - 8), "/LOG.OUT");
  // A Screen listing counts its rows, the header and the empty line after them.
  terminal_.AddKeys({keys::kAltS, keys::kAltO});
  window_.SaveOutputDialog(1, 2, 80, 4);
  // Rows 2 to 4 are three lines. With the dated header line, the screen header and the closing
  // empty line that makes six.
  EXPECT_EQ(console_.PendingNotice(), WrittenNotice(OutputMode::kReplace, 6, Path("ZEL.OUT")));
}

TEST_F(OutputWindowTest, AnEmptyNameIsRefusedInTheDialog) {
  // Cleared and Ok: a beep and the field again; then a name and Ok writes there.
  terminal_.AddKeys({keys::CtrlKey('y'), keys::kAltO});
  terminal_.AddText(Path("X.OUT"));
  terminal_.AddKey(keys::kAltO);
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_EQ(terminal_.BeepCount(), 1);
  EXPECT_EQ(Lines(Path("X.OUT")).size(), 5U);
  EXPECT_EQ(Shown().find("Cannot Find File."), std::string::npos);
  EXPECT_EQ(console_.PendingNotice(), WrittenNotice(OutputMode::kReplace, 5, Path("X.OUT")));
  // Blanks are no name either; Esc then leaves without writing or an error box.
  terminal_.AddKeys({keys::CtrlKey('y'), ' ', ' ', keys::kAltO, keys::kEsc});
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_EQ(terminal_.BeepCount(), 2);
  // The refused blanks did not reach the window: it still has the name of the last listing that
  // was written.
  EXPECT_EQ(window_.GetOutputName(), Path("X.OUT"));
  EXPECT_EQ(Shown().find("File Error"), std::string::npos);
}

TEST_F(OutputWindowTest, ANameThatFailedIsNotProposedAgain) {
  window_.SetOutputName(Path("GOOD.OUT"));
  terminal_.AddText(Path("missing/ZEL.OUT"));
  terminal_.AddKeys({keys::kAltO, keys::kAltO});  // Ok, then Ok of the error box
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_NE(Shown().find(" Cannot Find Path for Output File. "), std::string::npos);
  // The typed name replaces the stored one only when the output succeeds, so after a failure the
  // dialog can still propose a name that works. No notice is left waiting either.
  EXPECT_EQ(window_.GetOutputName(), Path("GOOD.OUT"));
  EXPECT_EQ(console_.PendingNotice(), "");
}

TEST_F(OutputWindowTest, CancelAndAChoiceToStopWriteNothing) {
  terminal_.AddKey(keys::kAltC);
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_FALSE(fs::exists(Path("ZEL.OUT")));
  window_.choice = DialogChoice::kDismissed;
  terminal_.AddKey(keys::kAltO);
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_FALSE(fs::exists(Path("ZEL.OUT")));
  // There is one entry for two dialogs: Cancel ends the first before the question is asked, and in
  // the second the question itself stops the output.
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"choose"}));
}

TEST_F(OutputWindowTest, ScreenWritesExactlyTheRectanglePlusOneEmptyLine) {
  Screen& screen = console_.screen();
  // The box covers columns 2 to 11 and rows 3 to 6, exactly the rectangle saved below. The file
  // has plain characters in place of the screen's graphics: "+", "-" and "|" for the frame, "="
  // for the double line and "T" for the arrow.
  screen.Box(2, 3, 11, 6, 0x17, BoxStyle::kSingle);
  screen.Write(4, 4, 0x17, "Hi");
  screen.WriteChar(5, 5, 0x17, cp437::kArrowUp);
  screen.HorizontalLine(3, 10, 6, 0x17, true);
  terminal_.AddKeys({keys::kAltS, keys::kAltO});
  window_.SaveOutputDialog(2, 3, 11, 6);
  // The header line contains the time, so the expected list takes it from the file itself, and the
  // next check tests its form. The arrow at column 5 is the fourth character of its row, because
  // the rectangle starts at column 2.
  EXPECT_EQ(Lines(Path("ZEL.OUT")),
            (std::vector<std::string>{Lines(Path("ZEL.OUT"))[0], "screen header", "+--------+",
                                      "| Hi     |", "|  T     |", "+========+", ""}));
  EXPECT_TRUE(IsHeaderLine(Lines(Path("ZEL.OUT"))[0]));
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"choose"}));
}

TEST_F(OutputWindowTest, MovingInAChoiceGroupChoosesTheItemMovedTo) {
  // Tab to "How Much?", Down to Screen, Ok: the screen rows are written, not All.
  terminal_.AddKeys({keys::kTab, keys::kDown, keys::kAltO});
  window_.SaveOutputDialog(1, 2, 10, 3);
  EXPECT_EQ(window_.calls, (std::vector<std::string>{"choose"}));
  EXPECT_EQ(Lines(Path("ZEL.OUT")).size(), 5U);  // header line, screen header, 2 rows, empty
  EXPECT_EQ(Lines(Path("ZEL.OUT"))[1], "screen header");
}

TEST_F(OutputWindowTest, AnEmptyTitleWritesNoHeaderLine) {
  window_.SetOutputTitle("");
  terminal_.AddKey(keys::kAltO);
  window_.SaveOutputDialog(1, 2, 80, 24);
  EXPECT_EQ(Lines(Path("ZEL.OUT")).front(), "title part");
  window_.SetTitleOption(false);
  window_.SetTrailerOption(false);
  window_.SetOutputMode(OutputMode::kReplace);
  // WriteAll goes straight to the output with the name and mode the window holds. The question
  // about an existing file belongs to the dialog, so none appears here although ZEL.OUT exists.
  window_.WriteAll();
  EXPECT_EQ(Lines(Path("ZEL.OUT")), (std::vector<std::string>{"line one", "line two"}));
}

TEST_F(OutputWindowTest, TheProgressTextStandsWhileTheBodyIsWritten) {
  window_.SetProgressPosition(4, 25);
  window_.progress_row = 25;
  window_.WriteAll();
  // Column 4 is position 3 of the row. Both progress texts are padded to 13 characters, so one
  // fully covers the other.
  EXPECT_EQ(window_.progress_seen.substr(3, 13), " Saving...   ");
  EXPECT_EQ(console_.screen().ReadRow(25), std::string(80, ' '));
  window_.SetPrinterCommand({"tee", Path("PRINTED.TXT")});
  window_.SetOutputMode(OutputMode::kPrinter);
  window_.WriteAll();
  EXPECT_EQ(window_.progress_seen.substr(3, 13), " Printing... ");
}

// A listing that fails half way is not left in place of the old one: Replace keeps the old
// file, Append cuts it back to its old length (and a file it made goes again).
TEST_F(OutputWindowTest, AFailureLeavesTheOldFileAsItWasAndShowsTheBox) {
  window_.body = {"kept one", "kept two", "never"};
  // Two lines are accepted before the third fails, so the listing is broken off with part of it
  // already written.
  window_.fail_after = 2;
  window_.fail_code = kDriveNotReady;
  for (OutputMode mode : {OutputMode::kReplace, OutputMode::kAppend}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The file is written anew for each mode, so the second round does not depend on what the
    // first one left.
    std::ofstream(Path("ZEL.OUT")) << "old listing\n";
    window_.SetOutputMode(mode);
    window_.calls.clear();
    EXPECT_EQ(window_.WriteAll(), kDriveNotReady);
    EXPECT_EQ(Lines(Path("ZEL.OUT")), (std::vector<std::string>{"old listing"}));
    const std::string shown = Shown();
    EXPECT_NE(shown.find("Output Error"), std::string::npos);
    EXPECT_NE(shown.find(" Drive is Not Ready for Output. "), std::string::npos);
    EXPECT_NE(shown.find(" Is the Drive Door Open? "), std::string::npos);
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"title", "body"}));  // no trailer
  }
  fs::remove(Path("ZEL.OUT"));
  window_.SetOutputMode(OutputMode::kAppend);
  EXPECT_EQ(window_.WriteAll(), kDriveNotReady);
  EXPECT_FALSE(fs::exists(Path("ZEL.OUT")));
  // The directory must be completely empty. This also catches a helper file that an earlier
  // Replace might have left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
}

// Memory that runs out half way through a listing under a real address-space limit (the
// error unwinds through the save): the old file byte for byte, Append cut back, no temporary.
TEST_F(OutputWindowTest, MemoryRunningOutHalfWayLeavesTheOldFileByteForByte) {
  if (testing_support::kAddressSanitizer) GTEST_SKIP() << "no address-space limit under ASan";
  const std::string old_listing = "old listing\n" + std::string(5000, 'o') + "\n";
  window_.body.assign(3000, std::string(70, 'n'));  // more than one write's worth
  window_.exhaust_memory = true;
  for (OutputMode mode : {OutputMode::kReplace, OutputMode::kAppend}) {
    SCOPED_TRACE(static_cast<int>(mode));
    std::ofstream(Path("ZEL.OUT"), std::ios::binary) << old_listing;
    window_.SetOutputMode(mode);
    const int code = testing_support::RunInBoundedChild(
        [&] {
          if (!testing_support::LimitAddressSpace(64 << 20)) return 2;
          try {
            window_.WriteAll();
          } catch (const std::bad_alloc&) {
            return 0;  // where the program's command loop takes it
          }
          return 3;
        },
        20000);
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(testing_support::FileContents(Path("ZEL.OUT")) == old_listing);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
}

// A real full disk: a small file system filled to the last byte.
TEST_F(OutputWindowTest, AFullDiskKeepsTheOldListingWhole) {
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  const std::string old_listing = "old listing\n" + std::string(30000, 'o') + "\n";
  std::ofstream(disk.File("ZEL.OUT")) << old_listing;
  disk.Fill();
  window_.body.assign(100, std::string(70, 'n'));
  window_.SetOutputName(disk.File("ZEL.OUT"));
  for (OutputMode mode : {OutputMode::kReplace, OutputMode::kAppend}) {
    SCOPED_TRACE(static_cast<int>(mode));
    window_.SetOutputMode(mode);
    EXPECT_EQ(window_.WriteAll(), kDiskFull);
    EXPECT_NE(Shown().find("   Disk is Full.    "), std::string::npos) << Shown();
    EXPECT_EQ(testing_support::FileContents(disk.File("ZEL.OUT")), old_listing);
    // Nothing of the new listing is left lying about.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(disk.Dir())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ZEL.OUT", "filler"}));
  }
  // With room again, Replace puts the whole new listing in place.
  disk.Unfill();
  window_.SetOutputMode(OutputMode::kReplace);
  EXPECT_EQ(window_.WriteAll(), kOk);
  EXPECT_EQ(Lines(disk.File("ZEL.OUT")).size(), 103U);
}

// The same where no small disk can be mounted: the replace's fault hook fails the first
// write, sync or rename of the new listing.
TEST_F(OutputWindowTest, AFailingWriteSyncOrRenameKeepsTheOldListingWhole) {
  window_.body.assign(2000, std::string(70, 'n'));
  window_.SetOutputMode(OutputMode::kReplace);
  for (const ReplaceStep step : {ReplaceStep::kWrite, ReplaceStep::kSync, ReplaceStep::kRename}) {
    SCOPED_TRACE(static_cast<int>(step));
    std::ofstream(Path("ZEL.OUT"), std::ios::binary) << "old listing\n";
    ScopedReplaceFault fault(step, 1, kDiskFull);
    EXPECT_EQ(window_.WriteAll(), kDiskFull);
    EXPECT_NE(Shown().find("   Disk is Full.    "), std::string::npos) << Shown();
    EXPECT_EQ(Lines(Path("ZEL.OUT")), (std::vector<std::string>{"old listing"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  }
}

// Replace keeps what the old file was: a link stays a link, a read-only listing is not
// written over (root included), and the permission bits stay.
TEST_F(OutputWindowTest, ReplaceWritesThroughLinksAndRespectsReadOnlyFiles) {
  fs::create_directory(dir_ / "kept");
  std::ofstream(Path("kept/REAL.OUT")) << "old\n";
  fs::permissions(Path("kept/REAL.OUT"), fs::perms(0640));
  // A relative link target is resolved from the link's own directory, not from the working
  // directory, so it is given without dir_.
  fs::create_symlink("kept/REAL.OUT", Path("LINK.OUT"));
  window_.SetOutputName(Path("LINK.OUT"));
  window_.SetOutputMode(OutputMode::kReplace);
  EXPECT_EQ(window_.WriteAll(), kOk);
  EXPECT_TRUE(fs::is_symlink(Path("LINK.OUT")));
  EXPECT_EQ(Lines(Path("kept/REAL.OUT")).size(), 5U);
  EXPECT_EQ(fs::status(Path("kept/REAL.OUT")).permissions(), fs::perms(0640));

  fs::permissions(Path("kept/REAL.OUT"), fs::perms(0444));
  std::ofstream(Path("kept/REAL.OUT"), std::ios::app);  // (root could open it anyway)
  for (OutputMode mode : {OutputMode::kReplace, OutputMode::kAppend}) {
    window_.SetOutputMode(mode);
    EXPECT_EQ(window_.WriteAll(), kAccessDenied);
    // The five lines are those of the successful Replace above. Neither refused attempt may
    // shorten or extend the file.
    EXPECT_EQ(Lines(Path("kept/REAL.OUT")).size(), 5U);
  }
}

TEST_F(OutputWindowTest, RealFailuresOfTheSystemShowTheirMessages) {
  struct Case {
    std::string name;
    ResultCode code;
    std::string message;
  };
  std::vector<Case> cases = {
      {dir_.string(), kAccessDenied, " is Full or the File Name is also the "},
      {Path("missing/ZEL.OUT"), kPathNotFound, " Cannot Find Path for Output File. "},
  };
  // The device does not exist on every system, so the case is added only where it does, and the
  // other two still run.
  if (fs::exists("/dev/full")) cases.push_back({"/dev/full", kDiskFull, "   Disk is Full.    "});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_.SetOutputName(c.name);
    window_.SetOutputMode(OutputMode::kReplace);
    EXPECT_EQ(window_.WriteAll(), c.code);
    EXPECT_NE(Shown().find("Output Error"), std::string::npos);
    EXPECT_NE(Shown().find(c.message), std::string::npos) << Shown();
    // Saving a screen area must give the same code as saving everything. It comes last because it
    // may show a box of its own, and the checks above are about the box from WriteAll.
    EXPECT_EQ(window_.WriteScreenArea(1, 1, 80, 3), c.code);
  }
}

TEST_F(OutputWindowTest, ThePrintDialogPrintsAllOrTheScreen) {
  window_.SetPrinterCommand({"tee", Path("PRINTED.TXT")});
  window_.PrintOutputDialog(1, 2, 80, 24);  // empty script: shown, then Esc
  EXPECT_NE(Shown().find("Print Output"), std::string::npos);
  EXPECT_FALSE(fs::exists(Path("PRINTED.TXT")));

  terminal_.AddKey(keys::kAltO);
  window_.PrintOutputDialog(1, 2, 80, 24);
  EXPECT_EQ(window_.GetOutputMode(), OutputMode::kPrinter);
  std::vector<std::string> lines = Lines(Path("PRINTED.TXT"));
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_TRUE(IsHeaderLine(lines[0]));
  EXPECT_EQ(lines[2], "line one");
  EXPECT_FALSE(fs::exists(Path("ZEL.OUT")));

  console_.screen().Write(1, 2, 0x07, "row two");
  terminal_.AddKeys({keys::kAltS, keys::kAltO});
  // The area is the single row 2, columns 1 to 10. "row two" has seven characters, and the three
  // blanks behind it are kept. tee starts its file anew for each job, so only this second job is
  // in it.
  window_.PrintOutputDialog(1, 2, 10, 2);
  lines = Lines(Path("PRINTED.TXT"));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"screen header", "row two   ", ""}));
}

TEST_F(OutputWindowTest, APrinterThatCannotBeStartedIsNotReadyAndGetsNothing) {
  window_.SetPrinterCommand({"zel-no-such-spooler"});
  terminal_.AddKey(keys::kAltO);
  window_.PrintOutputDialog(1, 2, 80, 24);
  const std::string shown = Shown();
  EXPECT_NE(shown.find(" Printer is Not Ready. "), std::string::npos);
  EXPECT_NE(shown.find(" Is it On?  Is it On Line? "), std::string::npos);
  // The title is missing from the record, so the failure to start the command is noticed before
  // any part of the listing is produced.
  EXPECT_TRUE(window_.calls == (std::vector<std::string>{"choose"}));
}

// A spooler script that sleeps instead of taking the job: "Printing..." does not stay for
// ever. Esc stops it (no box), and without Esc the bound gives the printer's message.
TEST_F(OutputWindowTest, ASpoolerThatDoesNotReturnCanBeStoppedAndIsGivenUp) {
  const std::string spooler = Path("spooler.sh");
  // The exec makes the shell become the sleep command, so there is one process to stop and no
  // child that would live on for 30 seconds. The stream closes at the end of the statement, before
  // the file is made executable and run.
  std::ofstream(spooler) << "#!/bin/sh\nexec sleep 30\n";
  fs::permissions(spooler, fs::perms::owner_all);
  window_.SetPrinterCommand({spooler});
  window_.SetPrinterPatience(20000);  // longer than the test may take: only Esc ends it
  // Alt-O starts the printing and the Esc is then found while the window waits for the command.
  terminal_.AddKeys({keys::kAltO, keys::kEsc});
  auto start = std::chrono::steady_clock::now();
  window_.PrintOutputDialog(1, 2, 80, 24);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(Shown().find("Printer is Not Ready"), std::string::npos) << Shown();

  // With a short bound the wait ends by itself, well within the five seconds allowed, and is
  // treated like a printer that is not ready.
  window_.SetPrinterPatience(300);
  terminal_.AddKey(keys::kAltO);
  start = std::chrono::steady_clock::now();
  window_.PrintOutputDialog(1, 2, 80, 24);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_NE(Shown().find(" Printer is Not Ready. "), std::string::npos) << Shown();
}

TEST_F(OutputWindowTest, EveryCodeHasItsBoxTitleAndMessage) {
  struct Case {
    OutputError code;
    std::string title;
    std::vector<std::string> lines;
  };
  // Codes 1 and 2 are titled as file errors and all others here as output errors. The last two
  // entries, 4 and 100, lie between known codes and must fall through to the general message, not
  // to a neighbour's.
  const std::vector<Case> cases = {
      {OutputError{1}, "File Error", {" Insufficient Memory to Load File. "}},
      {OutputError{2}, "File Error", {"    Cannot Find File.    "}},
      {OutputError{3}, "Output Error", {" Cannot Find Path for Output File. "}},
      {OutputError{5},
       "Output Error",
       {" File Access Denied.  Either the Disk ", " is Full or the File Name is also the ",
        " Name of a Directory."}},
      {OutputError{101}, "Output Error", {"   Disk is Full.    "}},
      {OutputError{150}, "Output Error", {" Disk is Write Protected. "}},
      {OutputError{152},
       "Output Error",
       {" Drive is Not Ready for Output. ", " Is the Drive Door Open? "}},
      {OutputError{159}, "Output Error", {" Printer is Out of Paper. "}},
      {OutputError{198},
       "Output Error",
       {" Printer is Not Ready. ", " Is it On?  Is it On Line? "}},
      {OutputError{4}, "Output Error", {" An Unknown Output Error has Occurred. "}},
      {OutputError{100}, "Output Error", {" An Unknown Output Error has Occurred. "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(OutputErrorTitle(c.code), c.title);
    EXPECT_EQ(OutputErrorLines(c.code), c.lines);
  }
  // On screen: the title, the lines and the Ok button; Alt-O closes it and the screen is
  // put back.
  console_.screen().Write(1, 12, 0x07, std::string(80, '.'));
  terminal_.AddKey(keys::kAltO);
  // The named constant must lead to the same box as code 2 in the table above. The terminal keeps
  // the picture with the box after it has closed, while the console's row 12 must again hold the
  // dots written before.
  window_.ShowOutputError(kFileNotFound);
  EXPECT_NE(Shown().find("File Error"), std::string::npos);
  EXPECT_NE(Shown().find("Cannot Find File."), std::string::npos);
  EXPECT_NE(Shown().find("Ok"), std::string::npos);
  EXPECT_EQ(console_.screen().ReadRow(12), std::string(80, '.'));
}

}  // namespace
}  // namespace zel
