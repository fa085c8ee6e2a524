// Scratch directories and temporary files that must not outlive the program even when a
// signal ends it: the signal handlers remove the ones registered here. The removal uses only calls
// that are safe inside a signal handler (no allocation, no locks).
#pragma once

#include <string>

namespace zel {

// Registers a directory (of plain files only) for removal on a fatal signal; false when all
// places are taken (the directory is then still removed on the normal path).
bool RegisterScratchDirectory(const std::string& directory);
void UnregisterScratchDirectory(const std::string& directory);

// Removes the files of every registered directory and the directories; safe in a signal
// handler.
void RemoveScratchDirectoriesNow();

// The same for a single file (a temporary that is being written); false when all places are
// taken.
bool RegisterScratchFile(const std::string& path);
void UnregisterScratchFile(const std::string& path);
// Removes every registered file; safe in a signal handler.
void RemoveScratchFilesNow();

}  // namespace zel
