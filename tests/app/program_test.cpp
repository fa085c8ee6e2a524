// The whole run on the scripted terminal: banner, main screen, Alt-X, farewell, settings.
#include "app/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "data/default_settings.h"
#include "support/scratch_dir.h"
#include "system/binary_file.h"
#include "system/file_services.h"
#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

using testing_support::ScratchDir;

// Runs the whole program in-process against a scripted terminal and checks what it leaves behind:
// exit code, farewell text, start-up state and the settings file on disk. All tests but one go
// through RunWith, which takes a terminal and a scratch directory that serves as the program's
// own, and gathers the results in one value. Keys have to be queued before the run, because
// RunProgram returns only when the session is over. RecordingTerminal keeps samples of each screen
// shown, so the banner can still be checked after later screens have replaced it.
struct ProgramRun {
  int exit_code = -1;
  std::string farewell;
  StartupState state;
};

ProgramRun RunWith(ScriptedTerminal& terminal, const ScratchDir& dir,
                   std::vector<std::string> arguments) {
  ProgramRun run;
  ProgramOptions options;
  options.program_path = dir.File("zel");
  options.arguments = std::move(arguments);
  options.skip_banner_wait = true;
  std::FILE* out = std::tmpfile();
  options.farewell_stream = out;
  run.exit_code = RunProgram(terminal, options, run.state);
  // C requires a repositioning between writing and reading the same stream; this one also goes
  // back to the start of the farewell.
  std::rewind(out);
  char buffer[200] = {};
  std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, out);
  run.farewell.assign(buffer, n);
  std::fclose(out);
  return run;
}

// Remembers the screens the terminal was shown.
class RecordingTerminal : public ScriptedTerminal {
 public:
  void Show(const Screen& screen) override {
    ScriptedTerminal::Show(screen);
    // Row 7 carries the banner's version text and cell (1, 1) its shaded background.
    rows.push_back(screen.ReadRow(7));
    attributes.push_back(screen.AttributeAt(1, 1));
  }
  std::vector<std::string> rows;
  std::vector<Attribute> attributes;
};

TEST(Program, BannerThenMainScreenThenAltXEndsWithTheFarewell) {
  ScratchDir dir;
  RecordingTerminal terminal;
  terminal.AddKey(keys::kAltX);
  ProgramRun run = RunWith(terminal, dir, {});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.farewell, "Thank You for Using ZEL...\n");
  EXPECT_TRUE(terminal.Closed());
  // Keys were not used up, so it was Alt-X that ended the run and not the end of the script.
  EXPECT_FALSE(terminal.Exhausted());
  ASSERT_FALSE(terminal.rows.empty());
  // substr counts from 0, so offset 11 is screen column 12.
  EXPECT_EQ(terminal.rows.front().substr(11, 7), "ZEL 3.0");
  EXPECT_EQ(terminal.attributes.front(), 0x01);  // the light shade background in blue
  EXPECT_EQ(terminal.Shown().ReadRow(1), std::string(80, ' '));  // cleared at the end
  // Settings written at exit, beside the program.
  std::uint64_t size = 0;
  ASSERT_EQ(FileSize(dir.File("zel.DEF"), size), kOk);
  EXPECT_EQ(size, 660u);
  EXPECT_EQ(run.state.settings_file_path, dir.File("zel.DEF"));
  EXPECT_EQ(run.state.default_output_name, "ZEL.OUT");
  EXPECT_FALSE(run.state.start_directory.empty());
}

TEST(Program, TheBannerStandsForTwoSeconds) {
  ScratchDir dir;
  ScriptedTerminal terminal;
  terminal.AddKey(keys::kAltX);
  ProgramOptions options;
  options.program_path = dir.File("zel");
  options.farewell_stream = nullptr;
  StartupState state;
  EXPECT_EQ(RunProgram(terminal, options, state), 0);
  // The banner wait is not skipped here, and the terminal reports the pause that was asked of it.
  EXPECT_EQ(terminal.PausedMilliseconds(), 2000);
}

TEST(Program, MonochromeSwitchGivesTheMonochromeLook) {
  ScratchDir dir;
  RecordingTerminal terminal;
  terminal.AddKey(keys::kAltX);
  ProgramRun run = RunWith(terminal, dir, {"/b"});
  EXPECT_TRUE(run.state.force_monochrome);
  EXPECT_EQ(terminal.attributes.front(), 0x07);  // no blue shade on a monochrome banner
}

TEST(Program, SettingsComeFromTheDirectoryOfD) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("conf"));
  Settings custom = DefaultSettings();
  custom.SetExtensions(2, ".GAU");
  // The six extension lists end at byte 567, so this byte belongs to no text and shows whether a
  // load and save carries it along.
  custom.bytes[600] = 0x5A;  // reserved, kept
  std::vector<std::uint8_t> bytes(custom.bytes.begin(), custom.bytes.end());
  ASSERT_EQ(WriteWholeFile(dir.File("conf/ZEL.DEF"), bytes), kOk);
  ScriptedTerminal terminal;
  terminal.AddKey(keys::kAltX);
  ProgramRun run = RunWith(terminal, dir, {"-D" + dir.File("conf")});
  EXPECT_EQ(run.state.settings.Extensions(2), ".GAU");
  std::vector<std::uint8_t> back;
  ASSERT_EQ(ReadWholeFile(dir.File("conf/ZEL.DEF"), back), kOk);
  EXPECT_EQ(back, bytes);
  // /D moves the saving as well as the loading: nothing appears beside the program.
  EXPECT_FALSE(FileExists(dir.File("zel.DEF")));
}

TEST(Program, AnUnwritableSettingsPathStillEndsNormally) {
  ScratchDir dir;
  ScriptedTerminal terminal;
  terminal.AddKey(keys::kAltX);
  // The parent directory does not exist, so the save at exit fails; neither the exit code nor the
  // farewell shows it.
  ProgramRun run = RunWith(terminal, dir, {"/D" + dir.File("missing/dir")});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.farewell, "Thank You for Using ZEL...\n");
}

TEST(Program, AnExhaustedScriptStillEnds) {
  ScratchDir dir;
  ScriptedTerminal terminal;  // no keys at all
  ProgramRun run = RunWith(terminal, dir, {});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(terminal.Exhausted());
}

}  // namespace
}  // namespace zel
