// The pair of native data files: names (.ZVN) and data matrix (.ZDM), same base name.
#pragma once

#include <string>
#include <string_view>

namespace zel {

struct NativeFilePair {
  std::string names_path;   // directory + names file
  std::string matrix_path;  // directory + data matrix file
};

// Either file of the pair may be picked. The picked file and the companion are looked up in
// `directory` without regard to case ("data.zdm" finds "DATA.ZVN"); when none exists its extension
// takes the case of the picked one. `directory` ends with '/' or is empty (current directory).
NativeFilePair NativeFileNames(std::string_view directory, std::string_view picked_name);

// The marker a save of the pair leaves while it puts the two files in place (beside the data
// matrix); a read or save that finds it finishes that save first.
std::string NativePairCommitMarker(const NativeFilePair& pair);

}  // namespace zel
