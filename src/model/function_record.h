// One function of the log: the truth-table model, its output codes, minimization settings
// and terms.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "model/display_line.h"
#include "model/function_kind.h"
#include "model/output_codes.h"
#include "model/select_if_condition.h"
#include "model/term.h"
#include "model/term_masks.h"
#include "model/truth_table_limits.h"

namespace zel {

inline constexpr std::uint8_t kAlgorithmQuineMcCluskey = 1;
inline constexpr std::uint8_t kAlgorithmAkers = 2;

// One more of the minimal models found beside a function's own: the log adds it as a function of
// its own.
struct FurtherModel {
  std::list<Term> terms;
  std::vector<std::string> notes;  // its method notes
};

struct FunctionRecord {
  // The data file (kept whole; no 8.3 cut).
  std::string file_name;
  std::string directory;       // ends with '/'
  std::uint8_t file_type = 0;  // a row of the table of file types (data/file_types.h)
  // Native: 1 when the file has CaseIDs; other types: the data-set column of CASEID; else 0.
  std::uint16_t case_ids = 0;
  std::uint16_t data_set_serial = 0;
  std::uint32_t file_date_time = 0;  // DOS packed; 0 until first set; never copied
  SelectIfList select_if;
  std::uint16_t minimization_number = 0;
  Mask configuration_mask = 0;  // 2^n - 1
  std::uint16_t n = 0;          // independent variables
  // Model variable i (1-based) is slot i-1; the dependent variable is slot n.
  std::array<std::string, kMaxModelVariables> variable_names;
  std::array<std::uint16_t, kMaxModelVariables> columns{};          // data-set columns
  std::array<std::uint16_t, kMaxModelVariables> missing_columns{};  // Missing-->Don't Care
  Mask missing_mask = 0;
  std::vector<OutputCode> output_codes;  // 2^n codes by configuration number

  FunctionKind kind = FunctionKind::kTruthTable;
  std::uint8_t algorithm = kAlgorithmQuineMcCluskey;
  OutputCode minimize_mask = 0;
  OutputCode excluded_mask = 0;
  OutputCode dont_care_mask = 0;      // 0: minimized without don't cares
  std::string minimized_set_letters;  // at most 5, e.g. "1"
  std::string dont_care_set_letters;  // at most 5, e.g. "-CL"

  // A minimized function whose cover was completed by the minimum-cover search: what the search
  // could say of it, shown under the method line. Empty otherwise.
  std::string cover_statement;
  // Further descriptive lines under the method line (and the cover statement): which of the
  // minimal models the function is, how well it fits the cases.
  std::vector<std::string> method_notes;
  // All Minima: the other minimal models, handed to the log with the minimized function and
  // emptied when the log has added them.
  std::vector<FurtherModel> further_models;

  // In display order; the list keeps links stable while terms are inserted and removed.
  std::list<Term> terms;

  // The function's first line in the log's display; empty while it is not shown.
  std::optional<LineIterator> header_line;
  // Prepared lines shown instead of the method lines (kinds 4 to 7), and the note. The
  // record owns these copies; rendering copies them into the display.
  std::vector<DisplayLine> title_lines;
  std::vector<DisplayLine> note_lines;
  // On a hypothesis: its complement once that is in the log (not owned).
  FunctionRecord* complement_link = nullptr;

  int TermCount() const { return static_cast<int>(terms.size()); }
  int ConfigurationCount() const { return configuration_mask + 1; }
};

}  // namespace zel
