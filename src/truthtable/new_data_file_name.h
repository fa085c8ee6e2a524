// The name under which an editor saves a new native data file pair (Create Data File):
// reading what the user typed, and what the record becomes once the pair is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/function_record.h"

namespace zel {

struct NewDataFileName {
  std::string directory;  // ends with '/'
  std::string name;       // without extension

  std::string NamesPath() const { return directory + name + ".ZVN"; }
  std::string MatrixPath() const { return directory + name + ".ZDM"; }
};

// What the "Create Data File" field starts with: the record's file name without extension.
std::string ProposedDataFileName(const FunctionRecord& record);

// Splits the typed text into directory, name and (dropped) extension. A relative directory
// is taken from the current one; without a directory the record's (the current one when it
// has none) is used. Answers the lines of an error message for an empty name, a name with
// wildcards, a directory alone or a directory that does not exist; empty when `name` is set.
std::vector<std::string> ReadNewDataFileName(std::string_view typed, const FunctionRecord& record,
                                             NewDataFileName& name);

// Either file of the pair exists (names compared without regard to case).
bool NewDataFileExists(const NewDataFileName& name);

// After the pair was written: the record describes the new native file, its model variables
// in columns 1..n+1, no missing columns and no Missing-->Don't Care mask.
void UseNewDataFile(FunctionRecord& record, const NewDataFileName& name);

}  // namespace zel
