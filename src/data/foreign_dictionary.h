// What a foreign reader learns from a file's header, and the cursor over its cases.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/raw_value.h"
#include "model/truth_table_limits.h"
#include "system/result_codes.h"

namespace zel {

struct ForeignVariable {
  std::string name;            // at most 8 characters, upper case
  std::string long_name;       // the name as the file holds it, where it may be longer
  char type = 0;               // type letter (a Stata string keeps its type code byte)
  std::uint32_t position = 0;  // 1-based offset in the record; Lotus: column + 1
};

struct ForeignDictionary {
  std::vector<ForeignVariable> variables;
  std::uint64_t record_length = 0;
  std::uint64_t data_position = 0;  // where the cases start
  std::uint64_t case_count = 0;     // cases the header announces (Stata)
  // Set by the types whose names are cut to 8 characters: names that become equal are then
  // made unique instead of letting the later one hide the earlier.
  bool names_must_differ = false;
};

// The most variables a data set takes; one more is error 305.
inline constexpr std::size_t kMaxForeignVariables = kMaxDataSetVariables;

// The number (1-based) of the last variable called CASEID, 0 when there is none.
int CaseIdVariable(const ForeignDictionary& dictionary);

// The values of the case a reader holds.
class ForeignCaseValues {
 public:
  virtual ~ForeignCaseValues() = default;
  // The value of variable k (1-based); kMissing beyond the variables.
  virtual RawValue Value(int variable) const = 0;
  // The code of variable k's value (a 2 becomes `dont_care`); a reader may know it sooner
  // than through Value.
  virtual char Code(int variable, char dont_care) const;
  // The CaseID that variable k's value gives (at most 12 characters); a reader whose numbers
  // are written as text may give their written form.
  virtual std::string CaseId(int variable) const;
  // False for a row of delimited text with too few or too many fields: it is handed on as
  // a case of the wrong length, which the case processors drop.
  virtual bool WholeCase() const { return true; }
};

// Walks the cases of a file one at a time.
class ForeignCaseCursor : public ForeignCaseValues {
 public:
  // Reads the next case; `have_case` is false at the regular end of the data. A short or
  // damaged case is an error, never a case.
  virtual ResultCode Next(bool& have_case) = 0;
};

}  // namespace zel
