// Screen tests of the text browse window: loading files, scrolling by line, column and page,
// the ends of the file, highlighting, closing, and the errors of loading.
#include "widgets/text_view_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "system/memory.h"
#include "widget_test_fixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Fills a text window from line lists or temporary files, runs it with scripted keys and clicks,
// and checks the top line, the first column and the cells drawn. Lines and columns count from 1.
// Most limits follow from the inner size of 16 rows by 71 columns: the last top line is the line
// count minus 16 plus 1, and the last first column is the longest line minus 71 plus 1. Scripts
// without a closing key end when their keys give out, and Run then returns Esc.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i));
  return lines;
}

class TextViewWindowTest : public WidgetTest {
 protected:
  // The log's browser rectangle: columns 3 to 75, rows 4 to 21 (16 text rows, 71 columns).
  TextViewWindow Window() { return TextViewWindow(3, 4, 75, 21, "ZEL.OUT"); }
  // Column 4 is the first inside the frame, so offset n in the result is screen column 4 + n. Text
  // rows run from 5 to 20.
  std::string TextRow(int row) { return Text(4, row, 71); }
  // The file is named after the running test, so a second call in the same test overwrites the
  // first file. Callers load it before calling again.
  std::string TempFile(const std::string& contents) {
    const fs::path dir = fs::path(ZEL_BINARY_DIR) / "browse_test";
    fs::create_directories(dir);
    const fs::path path = dir / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Binary mode keeps line ends and raw bytes as given. The unnamed stream is destroyed at the
    // end of this statement, which closes the file before its path is returned.
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
  }
};

TEST_F(TextViewWindowTest, ScrollsByLineAndPage) {
  struct Case {
    const char* name;
    std::vector<KeyCode> keys;
    int top;
  };
  // With 50 lines the last top line is 50 - 16 + 1 = 35. PgDn moves by 16, so the tops are 1, 17
  // and 33, and the next step is held at 35 instead of reaching 49.
  const Case cases[] = {
      {"start", {}, 1},
      {"Down", {keys::kDown, keys::kDown}, 3},
      {"Up at the top", {keys::kUp}, 1},
      {"PgDn", {keys::kPgDn}, 17},
      {"PgDn stops at the last page", {keys::kPgDn, keys::kPgDn, keys::kPgDn, keys::kPgDn}, 35},
      {"PgUp", {keys::kPgDn, keys::kPgDn, keys::kPgUp}, 17},
      {"Ctrl-PgDn", {keys::kCtrlPgDn}, 35},
      {"Ctrl-PgUp", {keys::kCtrlPgDn, keys::kCtrlPgUp}, 1},
      {"Down at the end", {keys::kCtrlPgDn, keys::kDown}, 35},
  };
  for (const Case& c : cases) {
    ScriptedTerminal script;
    Console run(script);
    script.AddKeys(c.keys);
    TextViewWindow window = Window();
    window.SetLines(Numbered(50));
    EXPECT_EQ(window.Run(run), keys::kEsc);
    EXPECT_EQ(window.TopLine(), c.top) << c.name;
    EXPECT_EQ(
        script.Row(5).substr(3, 8),
        "Line " + std::to_string(c.top) + std::string(8 - 5 - std::to_string(c.top).size(), ' '))
        << c.name;
  }
}

TEST_F(TextViewWindowTest, ScrollsByColumnHomeAndEnd) {
  TextViewWindow window = Window();
  window.SetLines({std::string(60, 'a') + "0123456789ABCDEFGHIJ", "short"});
  terminal.AddKeys({keys::kRight, keys::kRight});
  window.Run(console);
  EXPECT_EQ(window.FirstColumn(), 3);
  EXPECT_EQ(TextRow(5).substr(0, 3), "aaa");
  // From column 3, offset 65 shows character 68 of the line: 60 letters a, then the eighth digit,
  // 7.
  EXPECT_EQ(TextRow(5).substr(65, 6), "789ABC");
  terminal.AddKeys({keys::kEnd});
  window.Run(console);
  EXPECT_EQ(window.FirstColumn(), 10);  // 80 characters in 71 columns
  EXPECT_EQ(TextRow(5).substr(61), "ABCDEFGHIJ");
  // Right has no further to go at column 10, and Home returns to column 1 in one step.
  terminal.AddKeys({keys::kRight, keys::kHome});
  window.Run(console);
  EXPECT_EQ(window.FirstColumn(), 1);
  terminal.AddKeys({keys::kLeft});
  window.Run(console);
  EXPECT_EQ(window.FirstColumn(), 1);
}

TEST_F(TextViewWindowTest, DrawsFrameTitleCloseMarkAndScrollBar) {
  TextViewWindow window = Window();
  window.SetLines(Numbered(50));
  window.Run(console);
  EXPECT_NE(Row(4).find(" ZEL.OUT "), std::string::npos);
  EXPECT_EQ(CharAt(5, 4), cp437::kSquare);
  // The bar stands on the right frame line beside the 16 text rows, which leaves rows 6 to 19 for
  // the track.
  EXPECT_EQ(CharAt(75, 5), cp437::kArrowUp);
  EXPECT_EQ(CharAt(75, 20), cp437::kArrowDown);
  EXPECT_EQ(CharAt(75, 6), cp437::kSquare);  // the mark at the top of the track
}

TEST_F(TextViewWindowTest, CloseMarkAndScrollBarClicks) {
  TextViewWindow window = Window();
  window.SetLines(Numbered(50));
  terminal.AddClick(75, 19);  // the cell above the down arrow: the end
  terminal.AddClick(5, 4);    // the close mark
  window.Run(console);
  EXPECT_EQ(window.TopLine(), 35);
  // No read past the end means the click on the close mark ended the run, not the end of the
  // script.
  EXPECT_EQ(terminal.ReadsPastEnd(), 0);
}

TEST_F(TextViewWindowTest, LoadsFilesWithTabsAndAnyLineEnds) {
  TextViewWindow window = Window();
  // The last line counts although no line end follows it. The tab fills up to the next multiple of
  // eight: "two" gets five blanks.
  ASSERT_EQ(window.LoadFile(TempFile("one\r\ntwo\tx\nthree")), kNoOutputError);
  ASSERT_EQ(window.Lines().size(), 3u);
  EXPECT_EQ(window.Lines()[0], "one");
  EXPECT_EQ(window.Lines()[1], "two     x");
  EXPECT_EQ(window.Lines()[2], "three");
  // The literal is split because the "a" of "after" is a hex digit and would otherwise be read as
  // part of the \x escape.
  ASSERT_EQ(window.LoadFile(TempFile("kept\n\x1A"
                                     "after the end of the file\n")),
            kOk);
  EXPECT_EQ(window.Lines(), std::vector<std::string>{"kept"});  // Ctrl-Z ends the text
}

TEST_F(TextViewWindowTest, LoadErrors) {
  TextViewWindow window = Window();
  EXPECT_EQ(window.LoadFile(std::string(ZEL_BINARY_DIR) + "/no such file.out"),
            OutputErrorOf(kFileNotFound));
  EXPECT_EQ(window.LoadFile(ZEL_BINARY_DIR), OutputErrorOf(kFileNotFound));  // a directory
  const std::string path = TempFile(std::string(100000, 'x'));
  // The file is written before the budget is set. Its 100000 bytes are twice what the budget
  // allows, so loading must report the lack of memory.
  ScopedMemoryBudget budget(50000);
  EXPECT_EQ(window.LoadFile(path), kLoadOutOfMemory);
}

TEST_F(TextViewWindowTest, HighlightedParts) {
  TextViewWindow window = Window();
  window.SetHighlighting(true);
  window.SetLines({" ~Covered by term~ x"});
  window.Run(console);
  EXPECT_EQ(TextRow(5).substr(0, 20), " Covered by term x  ");
  // The tildes switch the highlight on and off and are not drawn. The 15 characters between them
  // fill columns 5 to 19, so columns 4 and 20 keep the body colour.
  EXPECT_EQ(AttrAt(5, 5), DialogColours(false).highlight);
  EXPECT_EQ(AttrAt(4, 5), DialogColours(false).body);
  EXPECT_EQ(AttrAt(20, 5), DialogColours(false).body);
}

TEST_F(TextViewWindowTest, EmptyTextClosesWithEsc) {
  TextViewWindow window(4, 4, 75, 21, "ZEL Help");
  Screen& screen = console.screen();
  // The screen gets a pattern first, so that cells the window failed to put back on closing would
  // show in the comparison.
  screen.Fill(1, 1, 80, 25, 0x17, 176);
  const std::vector<Cell> before = screen.Cells();
  terminal.AddKeys({keys::kDown, keys::kPgDn, keys::kEnd});
  EXPECT_EQ(window.Run(console), keys::kEsc);
  EXPECT_TRUE(screen.Cells() == before);
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

TEST_F(TextViewWindowTest, Utf8FilesAreShownInCodePage437) {
  TextViewWindow window = Window();
  ASSERT_EQ(window.LoadFile(TempFile("M\xC3\xBCller \xE2\x94\x80\n")), kNoOutputError);  // Müller ─
  EXPECT_EQ(window.Lines()[0], "M\x81ller \xC4");
  // Bytes that are no UTF-8 are taken as code page 437 as they stand.
  ASSERT_EQ(window.LoadFile(TempFile("M\x81ller \xC4\n")), kNoOutputError);
  // 0x81 cannot begin a UTF-8 sequence, so this text is not converted and both files give the same
  // line.
  EXPECT_EQ(window.Lines()[0], "M\x81ller \xC4");
}

TEST_F(TextViewWindowTest, TabsAndUtf8LineByLine) {
  TextViewWindow window = Window();
  ASSERT_EQ(window.LoadFile(TempFile("a\tb\n\tx\n")), kNoOutputError);
  EXPECT_EQ(window.Lines()[0], "a       b");
  // A tab at the start of a line fills all eight columns, while one after a single character fills
  // seven.
  EXPECT_EQ(window.Lines()[1], "        x");
  ASSERT_EQ(window.LoadFile(TempFile("caf\xC3\xA9\n")), kNoOutputError);
  EXPECT_EQ(window.Lines()[0], "caf\x82");  // UTF-8 e-acute is 130 in code page 437
  ASSERT_EQ(window.LoadFile(TempFile("caf\x82\n")), kNoOutputError);
  EXPECT_EQ(window.Lines()[0], "caf\x82");  // already code page 437
}

// The right edge is the end of the longest line of the text, wherever that line is.
TEST_F(TextViewWindowTest, EndGoesToTheEndOfTheLongestLineAndCtrlPageKeysToTheEnds) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 50; ++k) lines.push_back("line " + std::to_string(k));
  lines[0] += std::string(100, '-') + "END";
  TextViewWindow window(3, 4, 75, 21, "T");
  window.SetLines(lines);
  // 16 rows and 71 columns inside the frame.
  terminal.AddKeys({keys::kPgDn, keys::kDown, keys::kEnd});
  terminal.AddClick(5, 4);  // the close mark
  window.Run(console);
  EXPECT_EQ(window.TopLine(), 18);
  // The first line has 6 + 100 + 3 = 109 characters, so the last first column is 39. It counts
  // although that line has scrolled out of view.
  EXPECT_EQ(window.FirstColumn(), static_cast<int>(lines[0].size()) - 71 + 1);
  EXPECT_EQ(terminal.ReadsPastEnd(), 0);

  terminal.AddKeys({keys::kCtrlPgDn, keys::kPgDn, keys::kEsc});
  window.Run(console);
  EXPECT_EQ(window.TopLine(), 50 - 16 + 1);
  EXPECT_EQ(window.FirstColumn(), 1);
  terminal.AddKeys({keys::kRight, keys::kRight, keys::kHome, keys::kRight, keys::kCtrlPgUp,
                    keys::kUp, keys::kLeft, keys::kEsc});
  window.Run(console);
  EXPECT_EQ(window.TopLine(), 1);
  EXPECT_EQ(window.FirstColumn(), 1);
  EXPECT_NE(terminal.Row(5).find("line 1-"), std::string::npos);
}

TEST_F(TextViewWindowTest, HomeAndEndByPage) {
  TextViewWindow window = Window();
  window.SetHomeEndByPage(true);
  window.SetLines(Numbered(50));
  terminal.AddKeys({keys::kEnd});
  window.Run(console);
  EXPECT_EQ(window.TopLine(), 35);
  terminal.AddKeys({keys::kHome});
  window.Run(console);
  EXPECT_EQ(window.TopLine(), 1);
}

}  // namespace
}  // namespace zel
