// The function viewer's lines as text.
#include "editors/function_viewer_lines.h"

#include "system/cp437.h"
#include "system/text_layout.h"

namespace zel {
namespace {

// Each row starts as 80 blanks and has its fields written over it at fixed 1-based columns, so an
// empty field needs no code of its own. The figures go in after the term's text and win where both
// reach the same column. Screen lines, summary rows and the frequency table share PutFigures,
// which keeps their columns aligned. The CaseID section goes to a writer line by line and stops at
// the first failure.
constexpr std::size_t kLineWidth = 80;

// Overwrites rather than inserts, and pads with blanks when the text runs past the end. The column
// must be at least 1: 0 would wrap to a huge index.
void PutAt(std::string& line, int column, std::string_view text) {
  const auto at = static_cast<std::size_t>(column - 1);
  if (at + text.size() > line.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

}  // namespace

std::string FigureText(std::uint32_t value) {
  // Division drops the remainder: 1234567 gives "1234k" and 12999999 gives "  12M". The largest
  // 32-bit count gives "4294M", still five columns.
  if (value < 100000) return RightAligned(value, 5);
  if (value < 10000000) return RightAligned(value / 1000, 4) + "k";
  return RightAligned(value / 1000000, 4) + "M";
}

void PutFigures(std::string& line, const TermFigures& figures) {
  for (int k = 0; k < 3; ++k) {
    const int c = 18 + 20 * k;
    PutAt(line, c, FigureText(figures.configurations[k]));
    PutAt(line, c + 6, RightAligned(figures.configuration_percent[k], 3));
    PutAt(line, c + 10, FigureText(figures.cases[k]));
    PutAt(line, c + 16, RightAligned(figures.case_percent[k], 3));
  }
}

std::string ViewerTermLine(const Term& term, int n, bool checked, const TermFigures& figures) {
  std::string line(kLineWidth, ' ');
  const bool lettered = term.label >= 'A' && term.label <= 'Z';
  if (term.label == kLabelGroupFirst) PutAt(line, 3, "(");
  if (lettered) PutAt(line, 3, std::string(1, static_cast<char>(term.label)));
  PutAt(line, 4, term.text);
  if (term.label == kLabelGroupLast) PutAt(line, 4 + static_cast<int>(term.text.size()), ")");
  if (checked) {
    PutAt(line, n + 5, std::string(1, static_cast<char>(cp437::kCheckMark)));
    PutFigures(line, figures);
  }
  // A long text may have lengthened the line.
  line.resize(kLineWidth);
  return line;
}

std::string ViewerSummaryLine(std::string_view text, const TermFigures& figures) {
  std::string line(kLineWidth, ' ');
  PutAt(line, 4, text);
  PutFigures(line, figures);
  line.resize(kLineWidth);
  return line;
}

std::string FrequencyTableLine(const Term& term, bool checked, const TermFigures& figures) {
  std::string line(kLineWidth, ' ');
  PutAt(line, 4, term.text);
  if (checked) PutFigures(line, figures);
  line.resize(kLineWidth);
  return line;
}

ResultCode WriteTermCaseIds(const Term& term, const TermFigures& figures,
                            const CaseIdChainBlocks& chain, const ListingLineWriter& write) {
  ResultCode result =
      write(" CaseIds for: " + term.text + "   (N = " + std::to_string(figures.AllCases()) + ")");
  if (result == kOk) result = write("");
  for (auto block = chain.begin(); result == kOk && block != chain.end(); ++block) {
    result = write("   " + std::string(block->text));
  }
  if (result == kOk) result = write("");
  return result;
}

}  // namespace zel
