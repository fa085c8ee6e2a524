// The minimization steps of the command line.
#include "cli/minimization.h"

#include <chrono>
#include <memory>

#include "algebra/assumptions.h"
#include "algebra/complement.h"
#include "cli/log_text.h"
#include "cli/message_text.h"
#include "cli/minimization_progress.h"
#include "editors/fit_figures.h"
#include "log/model_functions.h"
#include "minimize/akers_function.h"
#include "minimize/chart_minimal_models.h"
#include "minimize/exact_minimization.h"
#include "minimize/minimization_errors.h"
#include "model/function_record.h"

namespace zel {
namespace {

// Where the set of a letter stands in the dialog's lists; -1 for none.
int SetOfLetter(char letter) {
  // Carries out a minimization on a copy of the truth table and records the results as functions
  // of the log. Minimize turns the set letters into marks, applies them to the copy, and solves it
  // by the fast method or through MinimizeExactly, which searches for prime implicants and then
  // covers their chart. The solved function is numbered and rendered, then followed by its further
  // models and, if asked for, its complement and assumptions. The figures and the log indexes come
  // back in the result, which is complete only on success.
  const OutputCode code = OutputCodeOfLetter(letter);
  for (std::size_t k = 0; k < kConfigurationSets; ++k) {
    // Code 0 is never matched, so a letter that yields it falls through to -1.
    if (code != 0 && kConfigurationSetTable[k].code == code) return static_cast<int>(k);
  }
  return -1;
}

CommandStatus Stopped(ResultCode code) {
  return CommandStatus::Failure(MessageText(MinimizationErrorLines(code)));
}

// Counts a labelled group of terms, from its first label to its last, as one prime, and a term
// outside a group as one of its own. The labels first, last and then a plain term give 2.
std::size_t PrimesOf(const FunctionRecord& record) {
  std::size_t primes = 0;
  bool in_group = false;
  for (const Term& term : record.terms) {
    if (term.label == kLabelGroupFirst) {
      in_group = true;
      ++primes;
    } else if (!in_group) {
      ++primes;
    }
    if (term.label == kLabelGroupLast) in_group = false;
  }
  return primes;
}

// A new function of the log holding a full copy of `source`'s model, as the log's commands
// make one.
FunctionRecord& AddCopy(Log& log, int source, int& index) {
  // The function is added before either record is looked up, so neither reference is held across
  // the growth of the log.
  index = log.AddFunction();
  FunctionRecord& record = log.Record(index);
  const FunctionRecord& from = log.Record(source);
  CopyModel(true, record, from);
  CopySelectIf(record.select_if, from.select_if);
  record.data_set_serial = from.data_set_serial;
  return record;
}

// Every cover of the whole chart with the fewest primes.
CommandStatus AllModels(FunctionRecord& record, const MinimizationOptions& options,
                        ProgressLine& progress, MinimizationFigures& figures) {
  ExactChart chart(record);
  // The limit is given in seconds and may have a fraction: 2.5 becomes 2500 ms, and anything below
  // a millisecond is cut off.
  const auto limit = std::chrono::milliseconds(static_cast<long long>(options.time_limit * 1000));
  ChartModels models =
      FindChartModels(chart.Chart(), kCommandLineModels, limit, ModelsProgressPoll(progress));
  progress.Clear();
  if (!models.found) {
    return CommandStatus::Failure(
        "the search for every minimal model found no cover within the time limit; give it more "
        "with --time-limit");
  }
  figures.proven = models.proven;
  // The bound is filled in only when the search ended without a proof that the cover is the
  // smallest.
  if (!models.proven) figures.lower_bound = models.at_least;
  figures.all_models = true;
  figures.models_found = models.count;
  figures.all_models_found = models.all_found;
  // Gives `models` away, so the figures above have to be read from it first.
  chart.TakeModels(std::move(models));
  chart.ApplySolution();
  return CommandStatus::Success();
}

// Replaces the record's terms by a minimal cover in up to three stages: prime implicants, then
// either the search for all models or the chart's reduction rules, and a timed cover search only
// if those rules get stuck.
CommandStatus MinimizeExactly(FunctionRecord& record, const MinimizationOptions& options,
                              ProgressLine& progress, MinimizationFigures& figures) {
  {
    // Lives in a block of its own, so this progress object is gone before the next stage shows its
    // progress.
    PrimeImplicantProgressLine line(progress, "Prime implicants");
    if (const ResultCode found = PrimeImplicants(record, true, line); found != kOk) {
      return Stopped(found);
    }
  }
  if (options.all_models) return AllModels(record, options, progress, figures);
  std::unique_ptr<ExactChart> stuck;
  // The /T switch picks the order in which the chart's rules are applied.
  const ReductionOrder order = options.alternative_chart_order
                                   ? ReductionOrder::kEssentialsColumnsLiterals
                                   : ReductionOrder::kRowsThenEssentials;
  const ResultCode reduced = MinimizeWithChart(record, nullptr, order, stuck);
  if (reduced == kOk) {
    // The chart's rules keep a cover with the fewest primes.
    figures.proven = true;
    return CommandStatus::Success();
  }
  // Only a stuck chart goes on to the search, which needs the chart handed back in `stuck`; other
  // codes end the command with their message.
  if (reduced != kChartStuck || stuck == nullptr) return Stopped(reduced);
  const auto limit = std::chrono::milliseconds(static_cast<long long>(options.time_limit * 1000));
  const ChartCoverOutcome outcome = TakeMinimumCover(*stuck, limit, CoverProgressPoll(progress));
  progress.Clear();
  if (!outcome.found) {
    return CommandStatus::Failure(
        "the prime implicant chart is stuck, and the minimum-cover search found no cover "
        "within the time limit; give it more with --time-limit");
  }
  // The search only chooses the cover inside the chart; this step writes it to the record, so it
  // must come before the caller counts primes.
  stuck->ApplySolution();
  figures.proven = outcome.proven;
  if (!outcome.proven) figures.lower_bound = outcome.at_least;
  return CommandStatus::Success();
}

}  // namespace

// Turns two letter lists into marks per set, passing over blanks and commas, so "1,C" and "1 C"
// mean the same and a repeated letter changes nothing. The first unknown letter ends the work with
// `error` set and the marks half filled, so callers test `error` before using them.
ConfigurationMarks MarksOfLetters(const std::string& outputs, const std::string& dont_cares) {
  ConfigurationMarks marks;
  for (const auto& [letters, marked] :
       {std::pair{&outputs, &marks.minimize}, std::pair{&dont_cares, &marks.dont_care}}) {
    for (char letter : *letters) {
      if (letter == ' ' || letter == ',') continue;
      const int set = SetOfLetter(letter);
      if (set < 0) {
        marks.error = std::string("\"") + letter +
                      "\" names no set of configurations (the sets are 1, 0, -, C and L)";
        return marks;
      }
      (*marked)[static_cast<std::size_t>(set)] = true;
    }
  }
  return marks;
}

CommandStatus Minimize(Analysis& analysis, const MinimizationOptions& options,
                       MinimizationResult& result) {
  Log& log = analysis.GetLog();
  // Works on a copy, so the truth table's own record stays as it was read.
  FunctionRecord& record = AddCopy(log, analysis.TruthTableIndex(), result.minimized);
  const ConfigurationMarks marks = MarksOfLetters(options.outputs, options.dont_cares);
  if (!marks.error.empty()) return CommandStatus::Usage(marks.error);
  // The counts serve twice: they tell the choice which sets have cases, and they let the error
  // text explain an empty set.
  const auto counts = CountConfigurationSets(record.output_codes);
  const ConfigurationChoiceError choice =
      ApplyConfigurationChoice(record, marks.minimize, marks.dont_care, NonEmptySets(counts));
  if (choice != ConfigurationChoiceError::kNone) {
    std::vector<std::string> lines = ConfigurationChoiceErrorLines(choice);
    // As the dialog says it: where the cases of an empty set asked for went.
    for (char letter : options.outputs) {
      // The extra lines fit only the case where nothing is left to minimize; for another error the
      // loop ends at once.
      if (choice != ConfigurationChoiceError::kNothingToMinimize) break;
      for (std::string& line : EmptySetLines(letter, counts)) lines.push_back(std::move(line));
    }
    return CommandStatus::Failure(MessageText(lines));
  }

  MinimizationFigures& figures = result.figures;
  figures.method = options.method;
  if (options.method == "fast") {
    record.algorithm = kAlgorithmAkers;
    AkersProgressLine line(analysis.Progress());
    AkersOptions akers;
    akers.progress = &line;
    // Without a given seed, the default in AkersOptions stays in force.
    if (options.seed_given) akers.seed = options.seed;
    if (const ResultCode done = MinimizeFast(record, akers); done != kOk) return Stopped(done);
  } else {
    record.algorithm = kAlgorithmQuineMcCluskey;
    CommandStatus done = MinimizeExactly(record, options, analysis.Progress(), figures);
    if (!done.Ok()) return done;
  }
  figures.primes = PrimesOf(record);
  // Taken only once a solution exists, so a failed minimization uses up no number.
  record.minimization_number = log.TakeMinimizationNumber();
  record.kind = FunctionKind::kMinimized;
  AddFitNotes(record, analysis.Data().configurations);
  RenderAtEnd(log, result.minimized);
  // A result of 0 means no further model. Otherwise the models run from k to the end of the log:
  // with k = 3 and a count of 4, functions 3 and 4 are listed. This holds because the complement
  // and the assumptions are added later.
  for (int k = AddModelFunctions(log, result.minimized); k != 0 && k <= log.Count(); ++k) {
    result.further_models.push_back(k);
    RenderAtEnd(log, k);
  }

  if (options.complement) {
    FunctionRecord& complement = AddCopy(log, result.minimized, result.complement);
    PrimeImplicantProgressLine line(analysis.Progress(), "Complement");
    // The solution is looked up again by its index, since functions have been added to the log
    // since `record` was taken.
    if (const ResultCode done = Complement(log.Record(result.minimized), complement, line);
        done != kOk) {
      return Stopped(done);
    }
    RenderAtEnd(log, result.complement);
  }
  // A solution that used no don't care makes no assumptions: none is added, as on the screens.
  if (options.assumptions && log.Record(result.minimized).dont_care_mask != 0) {
    FunctionRecord& assumptions = AddCopy(log, result.minimized, result.assumptions);
    PrimeImplicantProgressLine line(analysis.Progress(), "Assumptions");
    const ResultCode done = Assumptions(log.Record(result.minimized), assumptions, line);
    if (done == kNoDontCareUsed) {
      // The copy is still the last function and has not been rendered, so dropping it leaves no
      // lines behind; index 0 then tells the caller that there are no assumptions.
      log.DropLastFunction();
      result.assumptions = 0;
    } else if (done != kOk) {
      return Stopped(done);
    } else {
      RenderAtEnd(log, result.assumptions);
    }
  }
  return CommandStatus::Success();
}

}  // namespace zel
