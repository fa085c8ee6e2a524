// The native data files the editors write when they save a new data file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "system/result_codes.h"

namespace zel {

struct NativeCase {
  std::string case_id;  // written only when the file has CaseIDs
  std::string codes;    // one character per variable, no separators
};

// Names file text: "CASEID" first when `case_ids`, then one name per line, CR LF endings.
std::string NativeNamesText(bool case_ids, const std::vector<std::string>& names);

// One data matrix line without its line end: "ID,codes" or "codes".
std::string NativeMatrixLine(bool case_ids, const NativeCase& row);

// Writes both files of the pair named by `picked_name` in `directory` (either name may be
// given). Each file is written whole under a temporary name and then renamed, so a failure
// (a DOS error number) leaves no half file behind.
ResultCode WriteNativeDataFile(std::string_view directory, std::string_view picked_name,
                               bool case_ids, const std::vector<std::string>& names,
                               const std::vector<NativeCase>& cases);

}  // namespace zel
