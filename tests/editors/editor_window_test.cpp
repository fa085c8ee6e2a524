// The keys every editor shares, on a stand-in editor: what each does, and where the editors'
// choices make them differ.
#include "editors/editor_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_test.h"

namespace zel {
namespace {

constexpr std::uint32_t kTopic = 4242;

MenuBar StandInMenus() {
  MenuBar bar = MakeMainMenuTitles(LogColoursFor(false));
  bar.AddItem(0, " ~S~ave output    ", keys::kAltS, "Save");
  bar.AddItem(0, " e~X~it Editor    ", keys::kAltX, "Exit");
  bar.AddItem(1, " ~G~oto CaseID     ", keys::kAltG, "Goto");
  return bar;
}

// Records what the shared step asks of it; leaves only when `may_leave`.
class StandInEditor final : public EditorWindow<std::string> {
 public:
  StandInEditor(Console& console, EditorSettings settings, SharedEditorKeys keys, int lines)
      : EditorWindow(console, LogColoursFor(false), StandInMenus(), std::move(settings), keys) {
    for (int k = 1; k <= lines; ++k) GetRows().push_back("line " + std::to_string(k));
    ListGeometry g;
    g.left = 3;
    g.top = 9;
    g.right = 78;
    g.bottom = 20;
    g.origin_column = 4;
    g.origin_row = 9;
    SetGeometry(g);
  }

  void DrawFrame() override { calls.emplace_back("frame"); }
  void DrawLine(Line line, int row) override { GetScreen().Write(4, row, 0x07, *line); }

  std::vector<std::string> calls;
  std::vector<KeyCode> commands;
  bool may_leave = true;

 private:
  KeyCode TranslateKey(KeyCode key) override { return key == 'z' ? keys::kNone : key; }
  void Command(KeyCode key, Line) override { commands.push_back(key); }
  void AfterSharedDialog() override { calls.emplace_back("after dialog"); }
  bool MayLeave() override {
    calls.emplace_back("may leave");
    return may_leave;
  }
};

class EditorWindowTest : public ScreenTest {
 protected:
  StandInEditor& Open(int lines, SharedEditorKeys keys = {}) {
    EditorSettings settings;
    settings.help = [this](std::uint32_t topic) { topics.push_back(topic); };
    settings.output_name = &output_name;
    keys.help_topic = kTopic;
    editor = std::make_unique<StandInEditor>(console, std::move(settings), keys, lines);
    editor->Open();
    editor->calls.clear();
    return *editor;
  }

  std::unique_ptr<StandInEditor> editor;
  std::vector<std::uint32_t> topics;
  std::string output_name = "PROGRAM.OUT";
};

TEST_F(EditorWindowTest, F1ShowsTheEditorsTopicThenDrawsItAgain) {
  StandInEditor& window = Open(2);
  window.PressKey(keys::kF1);
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kTopic});
  EXPECT_EQ(window.calls, std::vector<std::string>{"frame"});
  EXPECT_TRUE(window.commands.empty());
}

TEST_F(EditorWindowTest, SaveAndPrintOnAnEmptyListFollowTheChoice) {
  for (const bool needs_lines : {false, true}) {
    SCOPED_TRACE(needs_lines);
    SharedEditorKeys keys;
    keys.listing_needs_lines = needs_lines;
    StandInEditor& window = Open(0, keys);
    seen.clear();
    if (!needs_lines) Keys({keys::kEsc});  // closes the dialog
    window.PressKey(keys::kAltS);
    if (!needs_lines) Keys({keys::kEsc});
    window.PressKey(keys::kAltP);
    EXPECT_EQ(Saw("Save Output"), !needs_lines);
    EXPECT_EQ(window.calls.size(), needs_lines ? 0u : 2u);
    EXPECT_TRUE(window.commands.empty());
    EXPECT_FALSE(terminal.Exhausted());
  }
}

TEST_F(EditorWindowTest, SaveProposesTheProgramsOutputNameAndTheEditorDrawsAfterwards) {
  SharedEditorKeys keys;
  keys.listing_top = 5;
  keys.listing_bottom = 21;
  StandInEditor& window = Open(1, keys);
  Keys({keys::kEsc});
  window.PressKey(keys::kAltS);
  EXPECT_TRUE(Saw("Save Output"));
  EXPECT_TRUE(Saw("PROGRAM.OUT"));
  EXPECT_EQ(window.calls, std::vector<std::string>{"after dialog"});
}

TEST_F(EditorWindowTest, WithoutAFileToDescribeAltWIsTheEditorsOwnKey) {
  StandInEditor& window = Open(1);
  window.PressKey(keys::kAltW);
  EXPECT_EQ(window.commands, std::vector<KeyCode>{keys::kAltW});
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(EditorWindowTest, AltXEndsTheEditorOnlyWhenItMayLeave) {
  StandInEditor& window = Open(1);
  window.may_leave = false;
  window.PressKey(keys::kAltX);
  EXPECT_FALSE(window.Done());
  window.may_leave = true;
  window.PressKey(keys::kAltX);
  EXPECT_TRUE(window.Done());
  EXPECT_EQ(window.calls, (std::vector<std::string>{"may leave", "may leave"}));
}

TEST_F(EditorWindowTest, MenusClicksAndTranslatedKeysReachTheSameCommands) {
  SharedEditorKeys keys;
  keys.right_click = keys::kAltG;
  StandInEditor& window = Open(1, keys);
  // "/" opens the File menu; its second item is Exit.
  Keys({keys::kDown, keys::kEnter});
  window.PressKey('/');
  EXPECT_EQ(window.calls, std::vector<std::string>{"may leave"});
  // Alt-E opens the Edit menu, whose item is the editor's own.
  Keys({keys::kEnter});
  window.PressKey(keys::kAltE);
  // A right click stands for the chosen key; a translated key that stands for nothing is
  // dropped; any other key is the editor's.
  window.PressKey(keys::kRightClick);
  window.PressKey('z');
  window.PressKey('q');
  EXPECT_EQ(window.commands, (std::vector<KeyCode>{keys::kAltG, keys::kAltG, 'q'}));
  // "F1=Help" on row 1 is F1.
  terminal.AddClick(57, 1);
  window.PressKey(console.ReadKey());
  EXPECT_EQ(topics, std::vector<std::uint32_t>{kTopic});
  // A left click below row 1 outside the list is nothing.
  terminal.AddClick(40, 23);
  window.PressKey(console.ReadKey());
  EXPECT_EQ(window.commands.size(), 3u);
}

}  // namespace
}  // namespace zel
