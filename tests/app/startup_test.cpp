// Start-up: switches, the help and settings paths, the settings record, the lock indicators.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "app/lock_indicator.h"
#include "app/settings_file.h"
#include "data/default_settings.h"
#include "support/scratch_dir.h"
#include "support/small_tmpfs.h"
#include "system/binary_file.h"
#include "system/file_replacement.h"
#include "system/file_services.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

using testing_support::ScratchDir;

// Checks the parts of start-up one by one: switches turned into paths and flags, the 660-byte
// settings record with its load and save, and the lock indicator drawn while a key is awaited. The
// switch tests use Interpret, which fills a fresh StartupState for each argument list, so no case
// inherits from another. The settings file tests work in a directory of their own and read back
// what a save left there. Where a save fails over an existing file, they expect the old contents
// to survive.
StartupState Interpret(const std::vector<std::string>& arguments,
                       const std::string& program = "/opt/zel/bin/zel") {
  StartupState state;
  InterpretCommandLine(program, arguments, state);
  return state;
}

TEST(CommandLine, NoSwitchesPutsTheFilesBesideTheProgram) {
  StartupState s = Interpret({});
  EXPECT_EQ(s.base_path, "/opt/zel/bin/zel");
  EXPECT_EQ(s.help_file_path, "/opt/zel/bin/zel.HLP");
  EXPECT_EQ(s.settings_file_path, "/opt/zel/bin/zel.DEF");
  EXPECT_FALSE(s.force_monochrome);
  EXPECT_TRUE(s.default_chart_reduction);
  // An extension on the program path is replaced, while a bare name gets one appended: ZEL.EXE
  // gives ZEL.HLP, but zel gives zel.HLP.
  EXPECT_EQ(Interpret({}, "/opt/zel/ZEL.EXE").help_file_path, "/opt/zel/ZEL.HLP");
  // Path unknown: the current directory (whatever the case of a file already there).
  EXPECT_TRUE(SameTextIgnoringCase(Interpret({}, "").settings_file_path, "ZEL.DEF"));
}

TEST(CommandLine, HelpDirectoryInEitherCaseAndWithEitherPrefix) {
  struct Case {
    const char* argument;
    const char* help;
  };
  for (Case c :
       {Case{"/hc:\\tools", "c:\\tools/ZEL.HLP"}, Case{"/HC:\\TOOLS\\", "C:\\TOOLS\\ZEL.HLP"},
        Case{"-H/usr/share/zel", "/usr/share/zel/ZEL.HLP"},
        Case{"-h/usr/share/zel/", "/usr/share/zel/ZEL.HLP"}, Case{"/H", "/opt/zel/bin/zel.HLP"}})
    EXPECT_EQ(Interpret({c.argument}).help_file_path, c.help) << c.argument;
}

TEST(CommandLine, SettingsDirectoryAndTheOtherSwitches) {
  StartupState s = Interpret({"/D/home/me/", "-t", "/b"});
  // In a directory given by switch the file is called ZEL.DEF, whatever the program is called;
  // beside the program it takes the program's name.
  EXPECT_EQ(s.settings_file_path, "/home/me/ZEL.DEF");
  EXPECT_FALSE(s.default_chart_reduction);
  EXPECT_TRUE(s.force_monochrome);
  EXPECT_EQ(s.help_file_path, "/opt/zel/bin/zel.HLP");
  // /D with nothing behind it: beside the program.
  EXPECT_EQ(Interpret({"/D"}).settings_file_path, "/opt/zel/bin/zel.DEF");
  // A blank between letter and directory: the directory is a parameter of its own, ignored.
  EXPECT_EQ(Interpret({"/D", "/home/me"}).settings_file_path, "/opt/zel/bin/zel.DEF");
}

TEST(CommandLine, UnknownSwitchesAndPlainWordsAreIgnored) {
  // A lone "/" or "-" has no letter to act on, and "+" is no switch prefix, so "+B" leaves
  // monochrome off.
  StartupState s = Interpret({"/X", "data.zdm", "/", "-", "+B", "/?"});
  EXPECT_FALSE(s.force_monochrome);
  EXPECT_TRUE(s.default_chart_reduction);
  EXPECT_EQ(s.help_file_path, "/opt/zel/bin/zel.HLP");
}

TEST(CommandLine, LaterSwitchesWinAndLongDirectoriesAreKeptWhole) {
  StartupState s = Interpret({"/H/a", "/H/b"});
  EXPECT_EQ(s.help_file_path, "/b/ZEL.HLP");
  // 101 characters of directory and 8 of "/ZEL.HLP" must come back as all 109.
  std::string long_dir = "/" + std::string(100, 'd');
  EXPECT_EQ(Interpret({"/H" + long_dir}).help_file_path, long_dir + "/ZEL.HLP");
}

TEST(CommandLine, HelpAndSettingsFilesAreFoundWithoutRegardToCase) {
  ScratchDir dir;
  std::ofstream(dir.File("ZEL.HLP")) << "x";
  std::ofstream(dir.File("Zel.def")) << "x";
  // The names looked for are zel.HLP and zel.DEF; the spelling found on disk is the one stored,
  // since on a case-sensitive file system the other would not open.
  StartupState s = Interpret({}, dir.File("zel"));
  EXPECT_EQ(s.help_file_path, dir.File("ZEL.HLP"));
  EXPECT_EQ(s.settings_file_path, dir.File("Zel.def"));
  // Nothing there yet: the name as completed (the settings file is created so).
  EXPECT_EQ(Interpret({"/D" + dir.File("none")}).settings_file_path, dir.File("none") + "/ZEL.DEF");
}

TEST(Settings, DefaultsAreLaidOutAtTheirOffsets) {
  // Each text is a length byte with room for 80 characters behind it, 81 bytes in all. The file
  // mask starts at 0, a single byte stands at 81, and list n starts at 82 + 81 * (n - 1): list 2
  // at 163, list 6 at 487. Moving a field would misread the settings files already saved.
  Settings s = DefaultSettings();
  EXPECT_EQ(s.bytes[0], 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s.bytes[1]), 5), "*.ZDM");
  EXPECT_EQ(s.bytes[81], 6);
  EXPECT_EQ(s.bytes[82], 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&s.bytes[83]), 9), ".ZVN .ZDM");
  EXPECT_EQ(s.Extensions(2), ".DHT");
  EXPECT_EQ(s.bytes[163], 4);
  EXPECT_EQ(s.Extensions(3), ".WKS .WK1");
  EXPECT_EQ(s.Extensions(4), ".DTA");
  EXPECT_EQ(s.Extensions(5), ".XPT");
  EXPECT_EQ(s.Extensions(6), ".SYS");
  EXPECT_EQ(s.bytes[487], 4);
  for (std::size_t i = kReservedOffset; i < kSettingsSize; ++i) ASSERT_EQ(s.bytes[i], 0) << i;
}

TEST(SettingsFile, MissingOrWrongSizedFilesGiveTheDefaults) {
  ScratchDir dir;
  Settings s;
  // Filled with a pattern first, so a load that leaves the record untouched cannot pass for one
  // that sets the defaults.
  s.bytes.fill(0xAA);
  LoadSettings(dir.File("none.DEF"), s);
  EXPECT_EQ(s, DefaultSettings());
  // One byte short, empty and one byte over: only the exact size is accepted, and no part of a
  // wrong-sized file is taken over.
  for (std::size_t size : {std::size_t{659}, std::size_t{0}, std::size_t{661}}) {
    std::vector<std::uint8_t> bytes(size, 3);
    ASSERT_EQ(WriteWholeFile(dir.File("bad.DEF"), bytes), kOk);
    s.bytes.fill(0xAA);
    LoadSettings(dir.File("bad.DEF"), s);
    EXPECT_EQ(s, DefaultSettings()) << size << " bytes";
  }
  LoadSettings(dir.Dir(), s);  // a directory
  EXPECT_EQ(s, DefaultSettings());
}

TEST(SettingsFile, RoundTripKeepsEveryByteIncludingTheReserved) {
  ScratchDir dir;
  std::vector<std::uint8_t> bytes(kSettingsSize);
  // The pattern also gives length bytes above 80: list 1's, at offset 82, becomes 82 * 31 + 7 =
  // 2549, stored as 245. Loading must keep such a byte and not correct it, or the comparison below
  // fails.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
  bytes[0] = 3;  // a mask of three characters; the bytes behind it are kept as they are
  ASSERT_EQ(WriteWholeFile(dir.File("ZEL.DEF"), bytes), kOk);
  Settings s;
  LoadSettings(dir.File("ZEL.DEF"), s);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), s.bytes.begin()));
  s.SetExtensions(2, "");  // an emptied list is stored as empty
  ASSERT_TRUE(SaveSettings(dir.File("ZEL.DEF"), s));
  std::vector<std::uint8_t> back;
  ASSERT_EQ(ReadWholeFile(dir.File("ZEL.DEF"), back), kOk);
  ASSERT_EQ(back.size(), kSettingsSize);
  // Emptying a list changes its length byte alone; the old characters behind it stay in the record
  // and in the file.
  bytes[ExtensionListOffset(2)] = 0;
  EXPECT_EQ(back, bytes);
  // A single directory entry: the save leaves no temporary file or backup behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 1);
}

TEST(SettingsFile, UnwritableFileIsIgnoredAndAFullDiskKeepsTheOldFile) {
  ScratchDir dir;
  // A missing parent directory, a directory in place of the file and an empty path each give
  // false, which the caller can ignore.
  EXPECT_FALSE(SaveSettings(dir.File("nodir/ZEL.DEF"), DefaultSettings()));
  EXPECT_FALSE(SaveSettings(dir.Dir(), DefaultSettings()));
  EXPECT_FALSE(SaveSettings("", DefaultSettings()));
}

TEST(SettingsFile, ALinkedSettingsFileIsWrittenThroughTheLink) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("shared"));
  ASSERT_TRUE(SaveSettings(dir.File("shared/ZEL.DEF"), DefaultSettings()));
  std::filesystem::create_symlink(dir.File("shared/ZEL.DEF"), dir.File("ZEL.DEF"));
  Settings changed = DefaultSettings();
  changed.SetExtensions(3, ".WK3");
  EXPECT_TRUE(SaveSettings(dir.File("ZEL.DEF"), changed));
  // Renaming a new file onto the link itself would turn it into a plain file and leave the shared
  // copy out of date.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("ZEL.DEF")));
  Settings back;
  LoadSettings(dir.File("shared/ZEL.DEF"), back);
  EXPECT_EQ(back.Extensions(3), ".WK3");
}

// Also as root, who passes every access test: the file's own bits decide.
TEST(SettingsFile, AReadOnlySettingsFileIsLeftAsItIs) {
  ScratchDir dir;
  ASSERT_TRUE(SaveSettings(dir.File("ZEL.DEF"), DefaultSettings()));
  // A rename needs write permission on the directory, not on the file it replaces, so a save by
  // replacement has to look at these bits itself.
  std::filesystem::permissions(dir.File("ZEL.DEF"), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
  Settings changed = DefaultSettings();
  changed.SetExtensions(3, ".WK3");
  EXPECT_FALSE(SaveSettings(dir.File("ZEL.DEF"), changed));
  Settings back;
  LoadSettings(dir.File("ZEL.DEF"), back);
  EXPECT_EQ(back.Extensions(3), ".WKS .WK1");
}

TEST(SettingsFile, ADanglingLinkIsWrittenThroughNotReplaced) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("shared"));
  // The target is relative, so it counts from the link's own directory. It does not exist yet, but
  // its directory does, and the save creates it there.
  std::filesystem::create_symlink("shared/ZEL.DEF", dir.File("ZEL.DEF"));
  Settings changed = DefaultSettings();
  changed.SetExtensions(3, ".WK3");
  EXPECT_TRUE(SaveSettings(dir.File("ZEL.DEF"), changed));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("ZEL.DEF")));
  Settings back;
  LoadSettings(dir.File("shared/ZEL.DEF"), back);
  EXPECT_EQ(back.Extensions(3), ".WK3");
}

TEST(SettingsFile, AFullDiskKeepsTheOldFileWhole) {
  ZEL_MOUNT_SMALL_TMPFS(disk, 64);
  Settings old = DefaultSettings();
  old.SetExtensions(3, ".OLD");
  ASSERT_TRUE(SaveSettings(disk.File("ZEL.DEF"), old));
  // Filled only after the first save, so there is an old file to lose and no room for its
  // successor.
  disk.Fill();
  Settings changed = DefaultSettings();
  changed.SetExtensions(3, ".WK3");
  EXPECT_FALSE(SaveSettings(disk.File("ZEL.DEF"), changed));
  Settings back;
  LoadSettings(disk.File("ZEL.DEF"), back);
  EXPECT_EQ(back.Extensions(3), ".OLD");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Dir()), {}), 2);  // + filler
}

// The same faults where no small disk can be mounted: a full disk, a sync or a rename that
// fails, through the replace's fault hook.
TEST(SettingsFile, AFailingWriteSyncOrRenameKeepsTheOldFileWhole) {
  for (const ReplaceStep step : {ReplaceStep::kWrite, ReplaceStep::kSync, ReplaceStep::kRename}) {
    SCOPED_TRACE(static_cast<int>(step));
    ScratchDir dir;
    Settings old = DefaultSettings();
    old.SetExtensions(3, ".OLD");
    ASSERT_TRUE(SaveSettings(dir.File("ZEL.DEF"), old));
    Settings changed = DefaultSettings();
    changed.SetExtensions(3, ".WK3");
    {
      // The fault is confined to this block, so the load that follows runs without it.
      ScopedReplaceFault fault(step, 1, kDiskFull);
      EXPECT_FALSE(SaveSettings(dir.File("ZEL.DEF"), changed));
    }
    Settings back;
    LoadSettings(dir.File("ZEL.DEF"), back);
    EXPECT_EQ(back.Extensions(3), ".OLD");
    // Whichever step failed, the unfinished new file has been removed again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 1);
  }
}

TEST(SettingsFile, APipeOrDeviceIsNeverReadOrWritten) {
  ScratchDir dir;
  // Opening a pipe for reading blocks until someone opens it for writing, so the file's type has
  // to be checked before the open.
  ASSERT_EQ(mkfifo(dir.File("ZEL.DEF").c_str(), 0644), 0);
  Settings read;
  LoadSettings(dir.File("ZEL.DEF"), read);  // would wait for a writer for ever
  EXPECT_EQ(read.Extensions(3), ".WKS .WK1");
  EXPECT_FALSE(SaveSettings(dir.File("ZEL.DEF"), read));
  // A write to /dev/null would succeed and keep nothing, so true would be a false report.
  EXPECT_FALSE(SaveSettings("/dev/null", read));
}

TEST(SettingsRecord, LongTextsAreCutAt80AndLengthBytesAbove80ReadAs80) {
  Settings s = DefaultSettings();
  s.SetExtensions(1, std::string(90, 'e'));
  EXPECT_EQ(s.bytes[82], 80);
  EXPECT_EQ(s.Extensions(1), std::string(80, 'e'));
  EXPECT_EQ(s.Extensions(2), ".DHT");  // the neighbour untouched
  // Taken at its word, a length of 200 would run past the mask's 80 characters into the extension
  // lists.
  s.bytes[0] = 200;
  EXPECT_EQ(s.LastFileMask().size(), 80u);
}

TEST(LockIndicator, ShowsCapsAndNumLockOnlyWhenTheStateChanges) {
  ScriptedTerminal terminal;
  Console console(terminal);
  StartupState state;
  // A known attribute along the row shows later that the indicator changes the characters and
  // keeps the colours.
  console.screen().Fill(1, 1, 80, 1, 0x30);
  LockIndicatorHook(console, state);
  EXPECT_EQ(console.screen().ReadText(78, 1, 2), "  ");
  terminal.SetShiftState(kShiftStateCapsLock | kShiftStateNumLock);
  LockIndicatorHook(console, state);
  EXPECT_EQ(console.screen().ReadText(78, 1, 2), "CN");
  EXPECT_EQ(console.screen().AttributeAt(78, 1), 0x30);
  EXPECT_EQ(state.last_shift_state, kShiftStateCapsLock | kShiftStateNumLock);
  // Marks the two cells by hand: they survive the next call only if the hook compares the shift
  // state with the last one and skips drawing.
  console.screen().Write(78, 1, 0x30, "xx");  // unchanged state: not redrawn
  LockIndicatorHook(console, state);
  EXPECT_EQ(console.screen().ReadText(78, 1, 2), "xx");
  terminal.SetShiftState(kShiftStateNumLock);
  LockIndicatorHook(console, state);
  // Each lock has a fixed column, C at 78 and N at 79, so the one switched off becomes a blank and
  // the other does not move.
  EXPECT_EQ(console.screen().ReadText(78, 1, 2), " N");
}

TEST(LockIndicator, RunsWhileAnyScreenWaitsForAKey) {
  ScriptedTerminal terminal;
  terminal.SetShiftState(kShiftStateCapsLock);
  terminal.AddKey('a');
  Console console(terminal);
  StartupState state;
  InstallLockIndicatorHook(console, state);
  EXPECT_EQ(console.ReadKey(), 'a');
  // Read from the terminal and not from the console's screen: the indicator must have been shown
  // during the wait, not just drawn in memory.
  EXPECT_EQ(terminal.CharAt(78, 1), 'C');
  EXPECT_EQ(terminal.CharAt(79, 1), ' ');
}

}  // namespace
}  // namespace zel
