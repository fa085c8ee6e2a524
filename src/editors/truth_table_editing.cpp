// Recoding, searching and the texts of the truth table editor.
#include "editors/truth_table_editing.h"

#include "editors/expression_rows.h"
#include "minimize/configuration_sets.h"
#include "model/term_words.h"
#include "system/text_layout.h"
#include "truthtable/reading_texts.h"

namespace zel {
namespace {

// Turns recode maps into outputs and builds the texts that the truth table editor shows. The last
// character of a configuration's text is its output: Recode rewrites it from the map and the case
// counts, and the tally, the search and the expression read it through OutputOf. The counts and
// percentages are only read here, so each recode starts again from the outputs in the data. No
// state is kept between calls.
constexpr std::size_t kLineWidth = 80;
constexpr int kFirstCountColumn = 27;
constexpr int kCountSpacing = 20;
// A word whose start column + length would pass this column goes to the second row.
constexpr int kExpressionLimit = 77;

bool IsRecodeValue(char c) { return c == '0' || c == '1' || c == '-'; }

// '0' -> 1, '1' -> 2, '-' -> 4 (the observed-output bits).
std::uint8_t ValueBit(char c) {
  if (c == '0') return kSeenZero;
  if (c == '1') return kSeenOne;
  return kSeenDontCare;
}

void Put(std::string& line, int column, std::string_view text) {
  line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

}  // namespace

OutputTally CountOutputs(const Configurations& configurations) {
  OutputTally tally{};
  for (const ObservedConfiguration& configuration : configurations) {
    switch (OutputOf(configuration)) {
      case '0':
        ++tally[0];
        break;
      case '1':
        ++tally[1];
        break;
      case '-':
        ++tally[2];
        break;
      case 'C':
        ++tally[3];
        break;
      default:
        break;
    }
  }
  return tally;
}

void ResetRecodeMaps(Configurations& configurations) {
  for (ObservedConfiguration& configuration : configurations) {
    configuration.recode_map = kNoRecode;
  }
}

char OutputOf(const ObservedConfiguration& configuration) {
  return configuration.text.empty() ? '\0' : configuration.text.back();
}

// With counts 3, 2, 0 the map "01-" collects bits 1 and 2 and gives 'C', while "00-" collects bit
// 1 alone and gives '0'. With counts 3, 0, 2 and "01-" the bits are 1 and 4: a don't care yields
// to a 0 or a 1, so the output is '0'. Only when all cases end as don't care is the output '-'.
void Recode(ObservedConfiguration& configuration, std::string_view map) {
  std::string& recode = configuration.recode_map;
  if (recode.size() != kNoRecode.size()) recode = kNoRecode;
  for (std::size_t k = 0; k < recode.size() && k < map.size(); ++k) {
    if (IsRecodeValue(map[k])) recode[k] = map[k];
  }
  std::uint8_t seen = 0;
  // A class without cases has no say: its new value is kept in the map but cannot change the
  // output.
  for (std::size_t k = 0; k < 3; ++k) {
    if (configuration.count[k] > 0) seen |= ValueBit(recode[k]);
  }
  if (seen == 0 || configuration.text.empty()) return;  // no case: nothing to resolve
  char output = 'C';
  if ((seen & (kSeenZero | kSeenOne)) == kSeenZero) output = '0';
  if ((seen & (kSeenZero | kSeenOne)) == kSeenOne) output = '1';
  if (seen == kSeenDontCare) output = '-';
  configuration.text.back() = output;
}

char RecodedValue(const ObservedConfiguration& configuration, char dependent_code) {
  // A map that is too short would be read past its end, so the unchanged map takes its place.
  const std::string_view map =
      configuration.recode_map.size() == kNoRecode.size() ? configuration.recode_map : kNoRecode;
  return map[static_cast<std::size_t>(DependentClass(dependent_code))];
}

char SearchedOutput(int key) {
  switch (key) {
    case '0':
    case '1':
    case '-':
      return static_cast<char>(key);
    case '2':
      return '-';
    case 'C':
    case 'c':
      return 'C';
    case 'L':
    case 'l':
      return 'L';
    default:
      return 0;
  }
}

std::optional<std::size_t> FindNextOutput(const Configurations& configurations, std::size_t current,
                                          char output) {
  for (std::size_t k = current + 1; k < configurations.size(); ++k) {
    if (OutputOf(configurations[k]) == output) return k;
  }
  return std::nullopt;
}

std::string ConfigurationLine(const ObservedConfiguration& configuration) {
  std::string line(kLineWidth, ' ');
  Put(line, 4, configuration.text.substr(0, kLineWidth - 4));
  const std::string_view map =
      configuration.recode_map.size() == kNoRecode.size() ? configuration.recode_map : kNoRecode;
  for (std::size_t k = 0; k < 3; ++k) {
    const int base = kFirstCountColumn + kCountSpacing * static_cast<int>(k);
    // Only a changed class gets a mark: the map "11-" puts "1R" at column 25, before the 0 count
    // at 27, and leaves the other two bare.
    if (map[k] != kNoRecode[k]) Put(line, base - 2, std::string{map[k], 'R'});
    Put(line, base, RightAligned(configuration.count[k], 5));
    Put(line, base + 7, RightAligned(configuration.percent[k], 3));
  }
  return line;
}

std::array<std::string, 2> ConfigurationExpression(const FunctionRecord& record,
                                                   const ObservedConfiguration& configuration) {
  // The text has one character more than there are variables, the output, so only the first n
  // names are passed and the output is added as one word that the row break does not split.
  std::vector<std::string> words =
      TermWords(configuration.text, std::span(record.variable_names).first(record.n));
  switch (OutputOf(configuration)) {
    case '0':
      words.emplace_back("= 0");
      break;
    case '1':
      words.emplace_back("= 1");
      break;
    case '-':
      words.emplace_back("= 0 OR 1");
      break;
    case 'C':
      words.emplace_back("= 0 AND 1");
      break;
    default:
      words.emplace_back("= UNKNOWN");
      break;
  }
  return ExpressionRows(words, kExpressionLimit);
}

std::vector<std::string> SummaryCountLines(const OutputTally& opening, const OutputTally& current) {
  std::vector<std::string> lines;
  // Slot k of a tally goes with entry k of the label table, so both must keep the order 0, 1,
  // don't care, contradictory.
  for (std::size_t k = 0; k < opening.size(); ++k) {
    lines.push_back(std::string(kConfigurationSetTable[k].summary) +
                    RightAligned(static_cast<std::uint64_t>(opening[k]), 4) + "   " +
                    RightAligned(static_cast<std::uint64_t>(current[k]), 4) + " ");
  }
  return lines;
}

}  // namespace zel
