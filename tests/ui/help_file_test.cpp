// The help file built by the build: every topic at its offset, and damaged files refused.
#include "ui/help_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "ui/help_topics.h"

namespace zel {
namespace {

// ZEL_BINARY_DIR is set at compile time, so these tests read the help file of the build tree,
// which must be built before they run.
const std::string kBuiltHelpFile = std::string(ZEL_BINARY_DIR) + "/ZEL.HLP";

// Gives the lines that the loaded topic must equal. Empty lines at the end are dropped, while
// those inside the topic stay. A text that cannot be opened gives an empty vector, which the
// caller must check, as two empty vectors would compare equal.
std::vector<std::string> ReadTextTopic(const std::string& name) {
  std::ifstream in(std::string(ZEL_FIXTURES_DIR) + "/../../help/" + name);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Binary mode and the explicit size let zero bytes and line feed values go out unchanged. An
// existing file is replaced.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds one topic as the loader expects it: a line count of two bytes, low byte first, then one
// record of kHelpLineBytes for each line, made of a length byte, the text and zero padding.
// {"first line", "second line"} gives 2, 0, a record starting with 10 and a record starting with
// 11. A text must be shorter than kHelpLineBytes, or its record grows and shifts those after it.
std::string TopicBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  bytes.push_back(static_cast<char>(lines.size() & 0xFF));
  bytes.push_back(static_cast<char>(lines.size() >> 8));
  for (const std::string& text : lines) {
    std::string record(kHelpLineBytes, '\0');
    record[0] = static_cast<char>(text.size());
    record.replace(1, text.size(), text);
    bytes += record;
  }
  return bytes;
}

// The names stand in the order of kHelpTopicOffsets: the index t pairs each text with its offset,
// so a topic added to one list needs its place in the other.
TEST(HelpFileTest, EveryTopicOfTheBuiltFileOpensAtItsOffsetWithItsText) {
  const std::vector<std::string> names = {"01_log.txt",
                                          "02_file_selection.txt",
                                          "03_file_type.txt",
                                          "04_build_truth_table.txt",
                                          "05_choose_configurations.txt",
                                          "06_stepwise_chart.txt",
                                          "07_minimize_by_hand.txt",
                                          "08_function_viewer.txt",
                                          "09_truth_table_editor.txt",
                                          "10_data_matrix_editor.txt",
                                          "11_hypothesis_editor.txt",
                                          "12_function_map.txt"};
  // Must stop the test on a mismatch, because the loop uses t as an index into both lists.
  ASSERT_EQ(names.size(), kHelpTopicOffsets.size());
  for (std::size_t t = 0; t < names.size(); ++t) {
    SCOPED_TRACE(names[t]);
    const std::vector<std::string> expected = ReadTextTopic(names[t]);
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> lines;
    ASSERT_TRUE(LoadHelpTopic(kBuiltHelpFile, kHelpTopicOffsets[t], lines));
    EXPECT_EQ(lines, expected);
  }
}

// The offsets are written out here instead of taken from the table. If an earlier topic changes
// its length and the table moves with it, the test above still passes but this one fails.
TEST(HelpFileTest, TheLogAndTheHypothesisEditorUseTheirListedOffsets) {
  std::vector<std::string> lines;
  ASSERT_TRUE(LoadHelpTopic(kBuiltHelpFile, 0, lines));
  EXPECT_NE(lines.front().find("THE LOG"), std::string::npos);
  ASSERT_TRUE(LoadHelpTopic(kBuiltHelpFile, 142781, lines));
  EXPECT_NE(lines.front().find("HYPOTHESIS EDITOR"), std::string::npos);
}

TEST(HelpFileTest, ATopicWithoutLinesLoadsAsEmpty) {
  const testing_support::ScratchDir dir;
  const std::string path = dir.File("empty_topic.hlp");
  WriteBytes(path, TopicBytes({}));
  // Filled beforehand to show that a successful load of no lines also clears what the caller had
  // in the vector.
  std::vector<std::string> lines = {"left over"};
  EXPECT_TRUE(LoadHelpTopic(path, 0, lines));
  EXPECT_TRUE(lines.empty());
}

TEST(HelpFileTest, MissingShortAndForeignFilesAreRefused) {
  const testing_support::ScratchDir dir;
  std::vector<std::string> lines;
  EXPECT_FALSE(LoadHelpTopic(dir.File("no_such_file.hlp"), 0, lines));

  const std::string whole = TopicBytes({"first line", "second line"});
  const std::string good = dir.File("good.hlp");
  WriteBytes(good, whole);
  // Loading the undamaged bytes first shows that the refusals below come from the damage and not
  // from the layout built here. It also leaves two lines in the vector, so the emptiness check
  // after the next refusal proves that a failed load clears it.
  ASSERT_TRUE(LoadHelpTopic(good, 0, lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"first line", "second line"}));
  // An offset beyond the end, and a topic cut short, as a damaged or older file has them.
  EXPECT_FALSE(LoadHelpTopic(good, static_cast<std::uint32_t>(whole.size()), lines));
  EXPECT_TRUE(lines.empty());
  const std::string cut = dir.File("cut.hlp");
  // The lost byte is only padding of the second record. Both texts are still complete, yet the
  // topic is refused because its last record is short.
  WriteBytes(cut, whole.substr(0, whole.size() - 1));
  EXPECT_FALSE(LoadHelpTopic(cut, 0, lines));
  // A length byte above 68 cannot come from a help file.
  std::string foreign = whole;
  // Bytes 0 and 1 hold the line count, so byte 2 is the length byte of the first record.
  foreign[2] = static_cast<char>(69);
  const std::string bad = dir.File("foreign.hlp");
  WriteBytes(bad, foreign);
  EXPECT_FALSE(LoadHelpTopic(bad, 0, lines));
}

}  // namespace
}  // namespace zel
