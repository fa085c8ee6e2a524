// What a command of the command line answers: its exit status and, on a failure, the message
// for standard error.
#pragma once

#include <string>

namespace zel {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // the analysis cannot be done
inline constexpr int kExitUsage = 2;    // the command line is wrong

struct CommandStatus {
  int status = kExitSuccess;
  std::string message;  // one or more lines, without the program's name

  bool Ok() const { return status == kExitSuccess; }
  static CommandStatus Success() { return {}; }
  static CommandStatus Failure(std::string text) { return {kExitFailure, std::move(text)}; }
  static CommandStatus Usage(std::string text) { return {kExitUsage, std::move(text)}; }
};

}  // namespace zel
