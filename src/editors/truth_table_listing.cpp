// The truth table editor's listings.
#include "editors/truth_table_listing.h"

#include "system/cp437.h"

namespace zel {
namespace {

constexpr std::size_t kListingWidth = 80;
constexpr std::size_t kBlockColumn = 18;

}  // namespace

// The New column is counted from the configurations as they are now, while Old comes from the
// caller. After the variable names come the box rows as headings, and then the lines in the same
// form as on the screen.
std::vector<std::string> TruthTableFrequencyLines(const FunctionRecord& record,
                                                  const Configurations& configurations,
                                                  const OutputTally& opening,
                                                  const std::string& status_text,
                                                  const std::vector<std::string>& box_rows) {
  std::vector<std::string> lines = {"TRUTH TABLE SUMMARY", "",
                                    "                                Old    New"};
  for (std::string& line : SummaryCountLines(opening, CountOutputs(configurations))) {
    lines.push_back(std::move(line));
  }
  lines.emplace_back();
  lines.push_back(" " + cp437::ToUpper(status_text));
  lines.emplace_back();
  lines.emplace_back("   Variable Names by Column");
  // Each name starts above its own column of the configuration text: the first after 3 blanks in
  // column 4, the next in column 5. The last of the n + 1 names is the dependent variable.
  for (std::size_t i = 1; i <= static_cast<std::size_t>(record.n) + 1; ++i) {
    lines.push_back(std::string(2 + i, ' ') + record.variable_names[i - 1]);
  }
  lines.insert(lines.end(), box_rows.begin(), box_rows.end());
  for (const ObservedConfiguration& configuration : configurations) {
    lines.push_back(ConfigurationLine(configuration));
  }
  lines.push_back(" " + std::string(79, '-'));
  lines.emplace_back();
  return lines;
}

// A configuration without a CaseID block gets no line at all, not even its label.
std::vector<std::string> TruthTableCaseIdLines(const Configurations& configurations) {
  std::vector<std::string> lines = {"CASEIDS FOR THE TRUTH TABLE", ""};
  for (const ObservedConfiguration& configuration : configurations) {
    bool first = true;
    for (const CaseIdBlock& block : MergedCaseIds(configuration)) {
      std::string line(kListingWidth, ' ');
      if (first) {
        const std::string label = configuration.text + " =>";
        // A text of 14 characters and " =>" fill the 17 columns before the block; the block is
        // written afterwards and covers anything longer.
        line.replace(0, label.size(), label);
        first = false;
      }
      line.replace(kBlockColumn - 1, std::min(block.text.size(), kListingWidth - kBlockColumn + 1),
                   block.text);
      line.resize(kListingWidth, ' ');
      lines.push_back(line + " ");
    }
  }
  lines.emplace_back();
  return lines;
}

}  // namespace zel
