// The minimize command.
#include "cli/minimize_command.h"

#include "cli/analysis.h"
#include "cli/command_output.h"
#include "cli/minimization.h"
#include "cli/minimization_method_options.h"
#include "cli/minimization_writers.h"

namespace zel {
namespace {

// Runs one minimization from the parsed options to the delivered output. DefineOptions binds the
// options to the two member structures, which Run then uses, so parsing has to come first. Run
// checks the option values, reads the truth table, minimizes it and writes the result, and returns
// at the first step that fails.
class MinimizeCommand final : public Command {
 public:
  void DefineOptions(ArgumentParser& parser) override {
    AddAnalysisOptions(parser, options_, {"text", "json"});
    parser.AddText("--outputs", minimization_.outputs, "SET",
                   "The configurations to minimize, by output: letters of 1 0 - C (default 1)");
    parser.AddText("--dont-cares", minimization_.dont_cares, "SET",
                   "The configurations that may serve as don't cares: letters of 1 0 - C, and L "
                   "for the logical remainders (default none)");
    AddMinimizationMethodOptions(parser, minimization_);
    parser.AddFlag("--complement", minimization_.complement,
                   "Also the complement of the minimized function");
    parser.AddFlag("--assumptions", minimization_.assumptions,
                   "Also the simplifying assumptions (the don't cares the solution used)");
    parser.AddFlag("--all-models", minimization_.all_models,
                   "Every cover with the fewest primes, each a model of its own (exact method; "
                   "the 100 with the fewest literals, all counted)");
  }

  CommandStatus Run(CommandContext& context) override {
    // Wrong letters are the command line's fault: said before anything is read.
    const ConfigurationMarks marks =
        MarksOfLetters(minimization_.outputs, minimization_.dont_cares);
    if (!marks.error.empty()) return CommandStatus::Usage(marks.error);
    if (minimization_.all_models && minimization_.method != "exact") {
      return CommandStatus::Usage("--all-models needs --method exact");
    }
    // This setting comes from the command's context, not from an option defined above, so it must
    // be copied before Minimize is called.
    minimization_.alternative_chart_order = context.alternative_chart_order;
    Analysis analysis(context.settings, context.progress);
    // Minimize requires a truth table that has been read, so a failed read must end the command
    // here.
    if (CommandStatus read = analysis.ReadTruthTable(options_); !read.Ok()) return read;
    MinimizationResult result;
    if (CommandStatus done = Minimize(analysis, minimization_, result); !done.Ok()) return done;
    // The text form takes everything from the log that Minimize rendered into, while JSON also
    // needs the result for its indices and figures; `case_ids` affects JSON only.
    const std::string text =
        options_.format == "json"
            ? MinimizationJson(analysis, result, options_.case_ids).Dump() + "\n"
            : MinimizationText(analysis);
    return DeliverOutput(text, options_.output, context.out);
  }

 private:
  AnalysisOptions options_;
  MinimizationOptions minimization_;
};

}  // namespace

std::unique_ptr<Command> MakeMinimizeCommand() { return std::make_unique<MinimizeCommand>(); }

}  // namespace zel
