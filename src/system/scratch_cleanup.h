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
// A file being appended to, cut back to `length` on a fatal signal, so that no half listing
// stays appended; false when all places are taken.
bool RegisterFileToCutBack(int fd, long long length);
void UnregisterFileToCutBack(int fd);
// Removes every registered file and cuts back every registered append; safe in a signal
// handler.
void RemoveScratchFilesNow();

}  // namespace zel
