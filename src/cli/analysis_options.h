// The options every analysis command shares: the data file and the build dialog's fields,
// CaseIDs, the output format and where the results go.
#pragma once

#include <string>
#include <vector>

#include "cli/argument_parser.h"

namespace zel {

struct AnalysisOptions {
  std::string file;
  std::string type;  // the file type by name, when the extension does not tell it
  std::string outcome;
  std::string conditions;
  std::string missing_dont_care;
  std::string select_if;
  bool case_ids = false;
  std::string format = "text";
  std::string output;  // "" for standard output
};

// Adds FILE, --type, --outcome, --conditions, --missing-dont-care, --select-if, --case-ids,
// --format (one of `formats`, the first the default) and --output.
void AddAnalysisOptions(ArgumentParser& parser, AnalysisOptions& options,
                        const std::vector<std::string>& formats);

}  // namespace zel
