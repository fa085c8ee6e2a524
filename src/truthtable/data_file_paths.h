// The files a truth table's data set is read from: the picked file and its companion (names
// and data matrix, GAUSS header and data).
#pragma once

#include <string>
#include <vector>

namespace zel {

struct FunctionRecord;

// The paths as they would be opened; empty when the record names no file.
std::vector<std::string> DataFilePaths(const FunctionRecord& record);

}  // namespace zel
