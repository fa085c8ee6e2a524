// The one safe replace: a failure or a crash at any step leaves the old file, the new file
// keeps the old one's mode and owner, nothing is written through another user's link, and a
// group commit a crash interrupted is finished by the next look.
#include "system/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/bounded_child.h"
#include "support/file_contents.h"
#include "support/scratch_dir.h"
#include "support/tmux_session.h"
#include "system/scratch_cleanup.h"

namespace zel {
namespace {

using testing_support::FileContents;
using testing_support::FilesIn;
using testing_support::RunInBoundedChild;
using testing_support::ScratchDir;

constexpr uid_t kNobody = 65534;

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Written in pieces, as the writers do.
DosError Replace(const std::string& path, const std::string& text) {
  FileReplacement file;
  if (const DosError opened = file.Open(path); opened != kNoDosError) return opened;
  for (std::size_t at = 0; at < text.size(); at += 4096) file.Write(text.substr(at, 4096));
  return file.Commit();
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(FileReplacement, ReplacesWholeKeepsTheModeAndLeavesNothingBeside) {
  ScratchDir dir;
  WriteText(dir.File("out.txt"), "old");
  chmod(dir.File("out.txt").c_str(), 0640);
  const std::string big(200 * 1024, 'x');  // more than one buffer
  ASSERT_EQ(Replace(dir.File("out.txt"), big), kNoDosError);
  EXPECT_TRUE(FileContents(dir.File("out.txt")) == big);
  EXPECT_EQ(ModeOf(dir.File("out.txt")), 0640u);
  EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"out.txt"}));

  ASSERT_EQ(Replace(dir.File("new.txt"), "new"), kNoDosError);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf(dir.File("new.txt")), 0666u & ~mask);
  EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"new.txt", "out.txt"}));
}

TEST(FileReplacement, WhatCannotBeReplacedIsSaid) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_EQ(Replace(dir.File("folder"), "x"), kAccessDenied);
  EXPECT_EQ(Replace("/dev/null", "x"), kNotRegularFile);
  EXPECT_EQ(Replace(dir.File("no/such/out.txt"), "x"), kPathNotFound);
  EXPECT_EQ(Replace("", "x"), kFileNotFound);
}

// The fault hook stands in for a full disk, a failing sync and a failing rename: at each, the
// old file byte for byte, or no file when there was none, and no temporary.
TEST(FileReplacement, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary) {
  struct Case {
    ReplaceStep step;
    int nth;
    DosError error;
  };
  const Case cases[] = {{ReplaceStep::kWrite, 1, kDiskFull},
                        {ReplaceStep::kWrite, 3, kDiskFull},
                        {ReplaceStep::kSync, 1, kDriveNotReady},
                        {ReplaceStep::kRename, 1, kAccessDenied}};
  const std::string big(200 * 1024, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(c.step) << " #" << c.nth);
    ScratchDir dir;
    WriteText(dir.File("out.txt"), "old\r\n");
    {
      ScopedReplaceFault fault(c.step, c.nth, c.error);
      EXPECT_EQ(Replace(dir.File("out.txt"), big), c.error);
      EXPECT_EQ(Replace(dir.File("new.txt"), "x"), kNoDosError) << "the fault comes once";
      std::filesystem::remove(dir.File("new.txt"));
    }
    EXPECT_EQ(FileContents(dir.File("out.txt")), "old\r\n");
    EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"out.txt"}));
    {
      ScopedReplaceFault fault(c.step, 1, c.error);
      EXPECT_EQ(Replace(dir.File("new.txt"), big), c.error);
    }
    EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"out.txt"}));
  }
}

TEST(FileReplacement, AnUncommittedReplacementIsDiscardedAndItsTemporaryIsRegistered) {
  ScratchDir dir;
  WriteText(dir.File("out.txt"), "old");
  {
    FileReplacement file;
    ASSERT_EQ(file.Open(dir.File("out.txt")), kNoDosError);
    file.Write("half");
    EXPECT_EQ(FilesIn(dir.Dir()).size(), 2u);
  }
  EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"out.txt"}));

  // What a fatal signal's handler does: the temporary goes, the old file stays.
  FileReplacement file;
  ASSERT_EQ(file.Open(dir.File("out.txt")), kNoDosError);
  file.Write(std::string(100 * 1024, 'h'));
  ASSERT_TRUE(std::filesystem::exists(file.TemporaryPath()));
  RemoveScratchFilesNow();
  EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"out.txt"}));
  EXPECT_EQ(FileContents(dir.File("out.txt")), "old");
}

// Runs `body` as the user nobody in a child; its exit code.
int AsNobody(const std::function<int()>& body) {
  return RunInBoundedChild(
      [&] {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) return 90;
        return body();
      },
      5000);
}

// A folder every user may write, with the sticky bit, as /tmp is.
std::string SharedFolder(const ScratchDir& dir) {
  const std::string shared = dir.File("shared");
  std::filesystem::create_directory(shared);
  chmod(dir.Dir().c_str(), 0755);
  chmod(shared.c_str(), 01777);
  return shared + "/";
}

TEST(FileReplacement, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to plant the link as another user";
  ScratchDir dir;
  const std::string shared = SharedFolder(dir);
  const std::string secret = dir.File("secret");
  WriteText(secret, "root's own");
  chmod(secret.c_str(), 0600);
  ASSERT_EQ(AsNobody([&] { return symlink(secret.c_str(), (shared + "out.txt").c_str()); }), 0);

  EXPECT_EQ(Replace(shared + "out.txt", "redirected?"), kAccessDenied);
  EXPECT_EQ(FileContents(secret), "root's own");
  EXPECT_EQ(ModeOf(secret), 0600u);
  EXPECT_TRUE(std::filesystem::is_symlink(shared + "out.txt"));

  // Root's own link there is written through, as everywhere.
  ASSERT_EQ(symlink(secret.c_str(), (shared + "mine.txt").c_str()), 0);
  EXPECT_EQ(Replace(shared + "mine.txt", "through"), kNoDosError);
  EXPECT_EQ(FileContents(secret), "through");
  EXPECT_TRUE(std::filesystem::is_symlink(shared + "mine.txt"));
}

TEST(FileReplacement, AFileRootReplacesKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ScratchDir dir;
  WriteText(dir.File("theirs.txt"), "old");
  ASSERT_EQ(chown(dir.File("theirs.txt").c_str(), kNobody, kNobody), 0);
  chmod(dir.File("theirs.txt").c_str(), 0604);
  ASSERT_EQ(Replace(dir.File("theirs.txt"), "new"), kNoDosError);
  struct stat st {};
  ASSERT_EQ(stat(dir.File("theirs.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
}

// Two files put in place together, the writer stopped (killed) at each rename and each sync
// of the commit in turn: after the next look at the marker, both old files or both new.
TEST(FileReplacement, AGroupCommitStoppedAtAnyStepIsFinishedByTheNextLook) {
  for (const ReplaceStep step : {ReplaceStep::kRename, ReplaceStep::kSync}) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE(::testing::Message() << "step " << static_cast<int>(step) << " #" << nth);
      ScratchDir dir;
      const std::string a = dir.File("A.ZDM");
      const std::string b = dir.File("A.ZVN");
      const std::string marker = CommitMarkerPath(a);
      WriteText(a, "old a");
      WriteText(b, "old b");
      const int code = RunInBoundedChild(
          [&] {
            FileReplacement first;
            FileReplacement second;
            if (first.Open(a) != kNoDosError || second.Open(b) != kNoDosError) return 2;
            first.Write("new a");
            second.Write("new b");
            SetReplaceFault(step, nth, kStopProcess);
            return CommitTogether({&first, &second}, marker) == kNoDosError ? 0 : 3;
          },
          5000);
      ASSERT_NE(code, testing_support::kChildTimedOut);
      EXPECT_EQ(CompleteInterruptedCommit(marker), kNoDosError);
      const std::string pair = FileContents(a) + "|" + FileContents(b);
      EXPECT_TRUE(pair == "old a|old b" || pair == "new a|new b") << pair;
      // A crash before the marker may leave hidden temporaries; never a marker or a third name.
      for (const std::string& name : FilesIn(dir.Dir())) {
        if (name == "A.ZDM" || name == "A.ZVN") continue;
        EXPECT_TRUE(code == testing_support::kChildKilledBySignal && pair == "old a|old b") << name;
        EXPECT_FALSE(name.ends_with(".zel-committing")) << name;
      }
      if (code == 0) {
        EXPECT_EQ(pair, "new a|new b");
        break;  // the commit ran through: every step was tried
      }
      ASSERT_LT(nth, 20);
    }
  }
}

TEST(FileReplacement, AGroupWhoseSecondFileCannotBePutInPlaceBringsTheFirstBack) {
  ScratchDir dir;
  WriteText(dir.File("A.ZDM"), "old a");
  WriteText(dir.File("A.ZVN"), "old b");
  FileReplacement first;
  FileReplacement second;
  ASSERT_EQ(first.Open(dir.File("A.ZDM")), kNoDosError);
  ASSERT_EQ(second.Open(dir.File("A.ZVN")), kNoDosError);
  first.Write("new a");
  second.Write("new b");
  ScopedReplaceFault fault(ReplaceStep::kRename, 3, kAccessDenied);  // marker, first, second
  EXPECT_EQ(CommitTogether({&first, &second}, CommitMarkerPath(dir.File("A.ZDM"))), kAccessDenied);
  EXPECT_EQ(FileContents(dir.File("A.ZDM")), "old a");
  EXPECT_EQ(FileContents(dir.File("A.ZVN")), "old b");
  EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"A.ZDM", "A.ZVN"}));
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(FileReplacement, AMarkerThatIsNotOursOrNamesOtherFilesIsNotFollowed) {
  ScratchDir dir;
  const std::string a = dir.File("A.ZDM");
  WriteText(a, "old a");
  WriteText(dir.File("elsewhere"), "planted");
  const std::string marker = CommitMarkerPath(a);
  using namespace std::string_literals;
  WriteText(marker, "ZEL commit\0"s + std::to_string(EndedProcess()) + "\0"s + a + "\0"s +
                        dir.File("elsewhere") + "\0\0"s);
  EXPECT_EQ(CompleteInterruptedCommit(marker), kNoDosError);
  EXPECT_EQ(FileContents(a), "old a");
  EXPECT_EQ(FileContents(dir.File("elsewhere")), "planted");
}

// Another session in the middle of its own commit of the same files is left to finish it;
// once that writer is gone, the next look finishes the commit.
TEST(FileReplacement, AMarkerWhoseWriterStillRunsIsLeftToIt) {
  ScratchDir dir;
  const std::string a = dir.File("A.ZDM");
  const std::string temporary = dir.File(".A.ZDM.zel-abc123");
  WriteText(a, "old a");
  WriteText(temporary, "new a");
  const std::string marker = CommitMarkerPath(a);
  const auto marker_of = [&](pid_t writer) {
    using namespace std::string_literals;
    return "ZEL commit\0"s + std::to_string(writer) + "\0"s + a + "\0"s + temporary + "\0\0"s;
  };
  WriteText(marker, marker_of(getppid()));  // the program running the tests
  EXPECT_EQ(CompleteInterruptedCommit(marker), kNoDosError);
  EXPECT_EQ(FileContents(a), "old a");
  EXPECT_TRUE(std::filesystem::exists(marker));

  WriteText(marker, marker_of(EndedProcess()));
  EXPECT_EQ(CompleteInterruptedCommit(marker), kNoDosError);
  EXPECT_EQ(FileContents(a), "new a");
  EXPECT_EQ(FilesIn(dir.Dir()), (std::vector<std::string>{"A.ZDM"}));
}

}  // namespace
}  // namespace zel
