/*
 * Turns rows and a finished MatrixTable into text for the screen and the listings. It computes no
 * counts of its own, so the caller must rebuild the table after edits before passing it in. The
 * summary box and the raw listing share the same five count lines, and the other functions work on
 * a single row or a single configuration.
 */
#include "editors/data_matrix_texts.h"

#include <algorithm>

#include "editors/expression_rows.h"
#include "model/term_words.h"
#include "system/text_layout.h"

namespace zel {

namespace {

// A word whose start column + length would pass this column goes to the second row.
constexpr int kExpressionLimit = 76;

// Indexed by the kMatrixCount slots, so the order must stay the same as theirs. The equal widths
// keep the counts in one column.
const char* const kSummaryLabels[5] = {
    " 0 Configurations              ", " 1 Configurations              ",
    " - Configurations              ", " Contradictory Configurations  ",
    " Logical Configurations        "};

const char* DependentText(std::uint8_t output) {
  switch (output) {
    case kRowOutputZero:
      return "=> 0";
    case kRowOutputOne:
      return "=> 1";
    case kRowOutputDontCare:
      return "=> 0 OR 1";
    case kRowOutputLogical:
      return "=> LOGICAL";
    default:
      // No output yet: RowExpression() then leaves out the "=>" part and shows only the
      // independent terms.
      return nullptr;
  }
}

}  // namespace

std::array<std::string, 2> RowExpression(const DataRow& row,
                                         const std::vector<std::string>& names) {
  std::vector<std::string> words = TermWords(row.values, names);
  if (const char* dependent = DependentText(row.output)) words.push_back(dependent);
  return ExpressionRows(words, kExpressionLimit);
}

std::vector<std::string> MatrixSummaryLines(const std::array<std::uint32_t, 5>& counts) {
  std::vector<std::string> lines;
  for (int k = 0; k < 5; ++k) lines.push_back(kSummaryLabels[k] + RightAligned(counts[k], 4));
  return lines;
}

std::string BrowseTableLine(const MatrixTable& table, int n, int c) {
  const std::uint8_t entry = table.outputs[static_cast<std::size_t>(c)];
  std::string line = " " + ConfigurationText(c, n);
  switch (entry) {
    case 1:
      line += " => 0";
      break;
    case 2:
      line += " => 1";
      break;
    case 4:
      line += " => -";
      break;
    case 8:
      line += " => C";
      break;
    // An entry of 128, where only "L" rows exist, gets no arrow.
    default:
      break;
  }
  const auto& cases = table.cases[static_cast<std::size_t>(c)];
  // The space after \xB3 ends the hex escape; a hex digit in its place would be read as part of
  // it.
  line += " \xB3   0 Terms=" + RightAligned(cases[0], 5) +
          "   1 Terms=" + RightAligned(cases[1], 5) + "   - Terms=" + RightAligned(cases[2], 5) +
          " ";
  return line;
}

std::vector<std::string> RawDataMatrixListing(const std::list<DataRow>& rows,
                                              const std::vector<std::string>& names,
                                              bool with_case_ids, const MatrixTable& table) {
  std::vector<std::string> lines = {"TRUTH TABLE SUMMARY", ""};
  for (std::string& line : MatrixSummaryLines(table.counts)) lines.push_back(std::move(line));
  lines.insert(lines.end(), {"", "DATA MATRIX", ""});

  // The names stand vertically over their columns, right-aligned in eight characters.
  std::size_t longest = 0;
  std::vector<std::string> aligned;
  for (const std::string& name : names) {
    const std::string cut = name.substr(0, 8);
    longest = std::max(longest, cut.size());
    aligned.push_back(std::string(8 - cut.size(), ' ') + cut);
  }
  // Starts at the first line that holds a letter: with "AGE" and "INCOME" the longest is 6, so k
  // runs from 2 to 7 and no empty lines stand on top.
  for (std::size_t k = 8 - longest; k < 8; ++k) {
    std::string line;
    if (with_case_ids)
      line = k + 1 == 8 ? " CaseID        " : std::string(15, ' ');
    else
      line = " ";
    for (const std::string& name : aligned) line += name[k];
    lines.push_back(line);
  }
  // With CaseIDs the rule is as wide as a row: 15 columns before the values, the first of them
  // blank.
  lines.push_back(" " + std::string(names.size() + (with_case_ids ? 14 : 0), '='));

  for (const DataRow& row : rows) {
    std::string line = " ";
    if (with_case_ids) {
      line += row.case_id;
      // Counts the leading space, so a CaseID gets 12 characters and a longer one is cut. With the
      // two spaces the values start under their names.
      line.resize(13, ' ');
      line += "  ";
    }
    lines.push_back(line + row.values);
  }
  lines.push_back("");
  return lines;
}

}  // namespace zel
