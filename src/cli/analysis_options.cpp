// The shared options of the analysis commands.
#include "cli/analysis_options.h"

namespace zel {

// Registers the options shared by the analysis commands, tying each to a field of `options` that
// the later parsing fills. The parser keeps references to those fields, so `options` must stay in
// place until parsing is over.
void AddAnalysisOptions(ArgumentParser& parser, AnalysisOptions& options,
                        const std::vector<std::string>& formats) {
  parser.AddPositional("FILE", options.file,
                       "The data file (any type the screens open; its type from its extension)");
  // The closing true makes the option required, here and for --conditions; the other named options
  // may be left out.
  parser.AddText("--outcome", options.outcome, "NAME", "The outcome (dependent variable)", true);
  parser.AddText("--conditions", options.conditions, "LIST",
                 "The conditions (independent variables), in model order: names separated by "
                 "blanks or commas, ranges like A-D, names with blanks in quotes",
                 true);
  parser.AddText("--missing-dont-care", options.missing_dont_care, "LIST",
                 "Variables whose missing values become don't cares (Missing-->Don't Care)");
  parser.AddText("--select-if", options.select_if, "TEXT",
                 "Select If conditions, as in the build dialog; \",\" between them means OR");
  parser.AddText("--type", options.type, "NAME",
                 "The file type by its name or extension (ZEL, Gauss, Lotus, Stata, Xport, "
                 "Systat, CSV, SPSS, ...) when the extension does not tell it");
  parser.AddFlag("--case-ids", options.case_ids, "List the CaseIDs of every configuration");
  // Set before AddChoice, which puts the target's present value into the help as the default:
  // formats "text" and "csv" give "(default text)". `formats` must not be empty, because front()
  // needs an element.
  options.format = formats.front();
  parser.AddChoice("--format", options.format, formats, "The form of the results");
  parser.AddText("--output", options.output, "PATH",
                 "Write the results to PATH (replaced whole, or left as it was on a failure) "
                 "instead of standard output");
}

}  // namespace zel
