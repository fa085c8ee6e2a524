// The list of commands.
#include "cli/command_table.h"

#include "cli/map_command.h"
#include "cli/minimize_command.h"
#include "cli/truth_table_command.h"

namespace zel {
namespace {

// Feeds both the dispatch and the help: a command is found by its name here, made by its factory,
// and listed in this order.
const CommandEntry kCommands[] = {
    {"truth-table", "Read a data file into a truth table and write it", MakeTruthTableCommand},
    {"minimize", "Read a truth table, minimize it, and write the solution", MakeMinimizeCommand},
    {"map", "Draw a truth table, or its minimized function, as Karnaugh maps", MakeMapCommand},
};

}  // namespace

// The span views a constant table, so pointers to its entries stay valid during a run.
std::span<const CommandEntry> Commands() { return kCommands; }

}  // namespace zel
