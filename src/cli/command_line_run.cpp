// Dispatching the command line to its commands.
#include "cli/command_line_run.h"

#include "cli/command_table.h"

namespace zel {
namespace {

// Turns the argument list into one action and an exit status. RunCommandLine skips the leading
// screen switches and takes the next argument as --help, --version or a command's name, which it
// looks up in the command table. The table entry makes the command, the command binds its options
// to a parser, and only after a successful parse does Run work on the fields the parser filled.
// Results and help go to the context's out stream, errors to err with the program's name in front.
constexpr const char* kVersionLine = "ZEL 3.0";

void Print(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

std::string Overview() {
  std::string text =
      "Usage: zel [/B] [/T] [/D<dir>] [/H<dir>]          the full screen\n"
      "       zel COMMAND FILE [OPTIONS]                 an analysis from the command line\n"
      "       zel COMMAND --help | zel --help | zel --version\n\n"
      "Commands:\n";
  for (const CommandEntry& entry : Commands()) {
    std::string name = entry.name;
    // Pads to a column of 14, so "map" gets 11 blanks. A longer name would be cut here, so the
    // column must stay wider than the longest name in the table.
    name.resize(14, ' ');
    text += "  " + name + entry.summary + "\n";
  }
  text +=
      "\nResults go to standard output (or --output PATH), messages to standard error.\n"
      "Exit status: 0 success, 1 the analysis cannot be done, 2 a usage error.\n";
  return text;
}

std::string UsageHint(const std::string& command) {
  return "Run 'zel " + (command.empty() ? std::string() : command + " ") +
         "--help' for the options.\n";
}

int UsageError(CommandContext& context, const std::string& command, const std::string& message) {
  Print(context.err, "zel" + (command.empty() ? std::string() : " " + command) + ": " + message +
                         "\n" + UsageHint(command));
  return kExitUsage;
}

const CommandEntry* FindCommand(const std::string& name) {
  for (const CommandEntry& entry : Commands()) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

std::string CommandHelp(const CommandEntry& entry) {
  ArgumentParser parser(std::string("zel ") + entry.name, entry.summary);
  entry.make()->DefineOptions(parser);
  return parser.Help();
}

}  // namespace

bool IsScreenSwitch(const std::string& argument) {
  if (argument.size() < 2) return false;
  if (argument[0] == '/') return true;
  // The second character tells a switch from a long option: "-t" is a switch, "--help" is not. A
  // lone "-" has already been turned down by the length test.
  return argument[0] == '-' && argument[1] != '-';
}

bool AsksForCommand(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (!IsScreenSwitch(argument)) return true;
  }
  return false;
}

int RunCommandLine(const std::vector<std::string>& arguments, CommandContext& context) {
  std::size_t first = 0;
  while (first < arguments.size() && IsScreenSwitch(arguments[first])) ++first;
  // Reached with no arguments and also with switches alone, such as {"/T"}.
  if (first == arguments.size()) return UsageError(context, "", "no command given");
  const std::string& name = arguments[first];
  if (name == "--help") {
    std::string text = Overview();
    for (const CommandEntry& entry : Commands()) text += "\n" + CommandHelp(entry);
    Print(context.out, text);
    return kExitSuccess;
  }
  if (name == "--version") {
    Print(context.out, std::string(kVersionLine) + "\n");
    return kExitSuccess;
  }
  const CommandEntry* entry = FindCommand(name);
  if (entry == nullptr) return UsageError(context, "", "unknown command \"" + name + "\"");

  // Made before the parser and kept until Run, because the parse writes into this object's fields.
  std::unique_ptr<Command> command = entry->make();
  ArgumentParser parser(std::string("zel ") + entry->name, entry->summary);
  command->DefineOptions(parser);
  std::string message;
  // With {"/T", "map", "x.dat"} `first` is 1, so the parser gets {"x.dat"}.
  const std::vector<std::string> rest(arguments.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                                      arguments.end());
  switch (parser.Parse(rest, message)) {
    case ArgumentParser::Outcome::kHelp:
      Print(context.out, parser.Help());
      return kExitSuccess;
    case ArgumentParser::Outcome::kError:
      return UsageError(context, entry->name, message);
    case ArgumentParser::Outcome::kParsed:
      break;
  }
  const CommandStatus status = command->Run(context);
  if (status.Ok()) return kExitSuccess;
  // A command can still find a usage error in Run, as map does for a wrong set letter; it then
  // ends with the same hint as a parse error.
  if (status.status == kExitUsage) return UsageError(context, entry->name, status.message);
  Print(context.err, "zel " + std::string(entry->name) + ": " + status.message + "\n");
  return status.status;
}

}  // namespace zel
