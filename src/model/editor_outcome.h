// What an editor of a truth table or of raw data answers the log that prepared a function for
// it: the function is kept only when a new data file was written.
#pragma once

#include <cstdint>

namespace zel {

enum class EditorOutcome : std::uint8_t {
  kNothingSaved,      // the log drops the function it prepared
  kSavedNewDataFile,  // the data set's record names the new data file written last
};

constexpr bool DropsFunction(EditorOutcome outcome) {
  return outcome == EditorOutcome::kNothingSaved;
}

}  // namespace zel
