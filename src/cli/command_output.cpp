// Delivering the results.
#include "cli/command_output.h"

#include "cli/interruption.h"
#include "cli/message_text.h"
#include "system/file_replacement.h"

namespace zel {
namespace {

// Sends a finished text to a stream or, when a path is given, into a file through FileReplacement,
// and turns a failure into a message. DeliverOutput opens, writes and commits in that order, and
// the first error skips the steps after it; WriteFailure then puts that error into words.
std::string WriteFailure(const std::string& path, DosError error) {
  std::string text = "cannot write " + path;
  if (error == kDiskFull) return text + " (the disk is full)";
  if (error == kWriteProtected) return text + " (write-protected)";
  if (error == kNotRegularFile) return text + " (not a plain file)";
  const std::string cause = DosErrorCause(error);
  return cause.empty() ? text : text + " (" + cause + ")";
}

}  // namespace

CommandStatus DeliverOutput(const std::string& text, const std::string& path, std::FILE* out) {
  if (path.empty()) {
    // The flush is checked too, since buffered bytes may fail to go out only there.
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
      return CommandStatus::Failure("cannot write the results to standard output");
    }
    return CommandStatus::Success();
  }
  // Put in place whole or not at all, also when Ctrl-C comes meanwhile.
  InterruptionDeferred deferred;
  // Declared after `deferred`, so it is destroyed before the held signals are let through.
  FileReplacement file;
  DosError error = file.Open(path);
  if (error == kNoDosError) error = file.Write(text);
  if (error == kNoDosError) error = file.Commit();
  if (error != kNoDosError) {
    file.Discard();
    return CommandStatus::Failure(WriteFailure(path, error));
  }
  return CommandStatus::Success();
}

}  // namespace zel
