// The map command.
#include "cli/map_command.h"

#include "cli/analysis.h"
#include "cli/command_output.h"
#include "cli/minimization.h"
#include "cli/minimization_method_options.h"
#include "editors/function_map.h"
#include "editors/function_map_svg.h"
#include "editors/function_map_text.h"
#include "system/cp437.h"

namespace zel {
namespace {

// The figure's heading: the outcome, and how the function came about.
std::string Heading(const FunctionRecord& record) {
  // Draws one function of an analysis as maps. Run checks the set letters, reads the data file
  // into a truth table, minimizes a copy of it when sets were asked for, and hands the chosen
  // record with its configurations to FunctionMap. The map is then written as SVG or as text and
  // delivered in one piece. The options are bound to the two option fields, so DefineOptions and
  // the parse must come before Run.
  std::string heading = record.variable_names[record.n];
  if (record.kind != FunctionKind::kMinimized) return heading + " (truth table)";
  // Outputs 1 with don't cares L give "(minimized: outputs 1, don't cares L)" after the outcome's
  // name.
  heading += " (minimized: outputs " + record.minimized_set_letters;
  if (!record.dont_care_set_letters.empty()) {
    heading += ", don't cares " + record.dont_care_set_letters;
  }
  return heading + ")";
}

class MapCommand final : public Command {
 public:
  // An empty `outputs` has to mean that --outputs was not given, so any default is removed before
  // the options are bound.
  MapCommand() { minimization_.outputs.clear(); }

  void DefineOptions(ArgumentParser& parser) override {
    AddAnalysisOptions(parser, options_, {"text", "svg"});
    parser.AddText("--outputs", minimization_.outputs, "SET",
                   "Draw the function minimized from these configurations, with its terms: "
                   "letters of 1 0 - C (without it and --dont-cares, the truth table)");
    parser.AddText("--dont-cares", minimization_.dont_cares, "SET",
                   "The configurations that may serve as don't cares: letters of 1 0 - C, and L "
                   "for the logical remainders (outputs 1 when --outputs is not given)");
    AddMinimizationMethodOptions(parser, minimization_);
  }

  CommandStatus Run(CommandContext& context) override {
    const bool minimized = !minimization_.outputs.empty() || !minimization_.dont_cares.empty();
    // Don't cares alone still ask for a minimization: `--dont-cares L` becomes outputs 1 with
    // don't cares L. `minimized` is worked out first, from what the user gave.
    if (minimized && minimization_.outputs.empty()) minimization_.outputs = "1";
    // Wrong letters are the command line's fault: said before anything is read.
    const ConfigurationMarks marks =
        MarksOfLetters(minimization_.outputs, minimization_.dont_cares);
    if (!marks.error.empty()) return CommandStatus::Usage(marks.error);
    minimization_.alternative_chart_order = context.alternative_chart_order;
    Analysis analysis(context.settings, context.progress);
    if (CommandStatus read = analysis.ReadTruthTable(options_); !read.Ok()) return read;
    int index = analysis.TruthTableIndex();
    if (minimized) {
      MinimizationResult result;
      if (CommandStatus done = Minimize(analysis, minimization_, result); !done.Ok()) return done;
      // The figure shows this solution alone, even when the minimization lists further models.
      index = result.minimized;
    }
    const FunctionRecord& record = analysis.GetLog().Record(index);
    const FunctionMap map(record, analysis.Data().configurations);
    std::string text;
    // Any format other than "svg" is drawn as text.
    if (options_.format == "svg") {
      text = FunctionMapSvg(map, Heading(record));
    } else {
      for (const std::string& line : FunctionMapText(map)) {
        text += cp437::ToUtf8(line, false) + "\n";
      }
    }
    return DeliverOutput(text, options_.output, context.out);
  }

 private:
  AnalysisOptions options_;
  MinimizationOptions minimization_;
};

}  // namespace

std::unique_ptr<Command> MakeMapCommand() { return std::make_unique<MapCommand>(); }

}  // namespace zel
