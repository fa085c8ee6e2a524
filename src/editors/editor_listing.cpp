// The shared parts of the editors' listings.
#include "editors/editor_listing.h"

namespace zel {
namespace {

// All four conditions are needed: truth table lines share the kind, and blank text alone could
// belong to a function.
bool IsSeparator(const DisplayLine& line) {
  return line.function_index == 0 && line.kind == FunctionKind::kTruthTable && line.emphasis == 0 &&
         line.text.empty();
}

}  // namespace

std::vector<std::string> SourceFunctionLines(std::optional<LineIterator> first, bool whole) {
  std::vector<std::string> lines;
  if (!first) return lines;
  // Rendering ends every function with its separator, so the walk never leaves the list.
  for (LineIterator line = *first; !IsSeparator(*line); ++line) {
    // The first line may carry a function index itself; a nonzero index on a later line means
    // another function has begun.
    if (line != *first && line->function_index != 0) break;  // the next function
    if (!whole && line->emphasis == 0) break;
    lines.push_back(line->text);
  }
  return lines;
}

ResultCode WriteSourceSection(std::string_view title, std::optional<LineIterator> first, bool whole,
                              const ListingLineWriter& write) {
  // Without a source function the title still appears, followed by two empty lines.
  std::vector<std::string> lines = {"", std::string(title), ""};
  for (std::string& line : SourceFunctionLines(first, whole)) lines.push_back(std::move(line));
  lines.emplace_back();
  return WriteListingLines(lines, write);
}

std::vector<std::string> ScreenHeaderLines(const FunctionRecord& record) {
  std::vector<std::string> lines = {"", "File : " + record.file_name};
  // The dependent name is stored last, at index n, after the independent ones at 0 to n - 1. With
  // n = 0 nothing follows the "=".
  std::string model = "Model: " + record.variable_names[record.n] + " = " +
                      (record.n > 0 ? record.variable_names[0] : std::string());
  for (int i = 2; i <= record.n; ++i) {
    const std::string& name = record.variable_names[static_cast<std::size_t>(i - 1)];
    // The 3 is for " + ": 70 characters and a name of 7 make 80 and stay, a name of 8 starts a new
    // line. The first name is placed without this test.
    if (model.size() + name.size() + 3 > 80) {
      lines.push_back(std::move(model));
      model = "       + " + name;
    } else {
      model += " + " + name;
    }
  }
  lines.push_back(std::move(model));
  lines.emplace_back();
  return lines;
}

ResultCode WriteListingLines(const std::vector<std::string>& lines,
                             const ListingLineWriter& write) {
  // Lines written before an error are not taken back.
  for (const std::string& line : lines) {
    if (const ResultCode result = write(line); result != kOk) return result;
  }
  return kOk;
}

}  // namespace zel
