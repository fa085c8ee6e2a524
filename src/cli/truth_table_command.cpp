// The truth-table command.
#include "cli/truth_table_command.h"

#include "cli/analysis.h"
#include "cli/command_output.h"
#include "cli/truth_table_writers.h"

namespace zel {
namespace {

// Reads a data file's truth table and delivers it in the chosen format, without minimizing.
// DefineOptions fills the options that Run reads, and a failed read ends Run before any text is
// made.
class TruthTableCommand final : public Command {
 public:
  void DefineOptions(ArgumentParser& parser) override {
    AddAnalysisOptions(parser, options_, {"text", "json", "csv"});
  }

  CommandStatus Run(CommandContext& context) override {
    Analysis analysis(context.settings, context.progress);
    if (CommandStatus read = analysis.ReadTruthTable(options_); !read.Ok()) return read;
    std::string text;
    if (options_.format == "json") {
      text = TruthTableJson(analysis, options_.case_ids).Dump() + "\n";
    } else if (options_.format == "csv") {
      // Only JSON and CSV are tested for by name, so another format added to the list above would
      // come out as text until it gets a branch here.
      text = TruthTableCsv(analysis, options_.case_ids);
    } else {
      text = TruthTableText(analysis, options_.case_ids);
    }
    return DeliverOutput(text, options_.output, context.out);
  }

 private:
  AnalysisOptions options_;
};

}  // namespace

std::unique_ptr<Command> MakeTruthTableCommand() { return std::make_unique<TruthTableCommand>(); }

}  // namespace zel
