// Minimizing the truth table of an analysis from the command line, through the core's steps:
// the choice of configurations, Quine-McCluskey and the chart completed by the minimum-cover
// search where it is stuck, or Akers' method; then the complement and the assumptions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/analysis.h"
#include "cli/exit_status.h"
#include "minimize/configuration_sets.h"

namespace zel {

struct MinimizationOptions {
  std::string outputs = "1";  // the Select Configurations dialog's letters: 1 0 - C L
  std::string dont_cares;
  std::string method = "exact";  // or "fast"
  double time_limit = 10;        // seconds for the minimum-cover search
  std::uint64_t seed = 0;        // Akers' random choices, when `seed_given`
  bool seed_given = false;
  bool complement = false;
  bool assumptions = false;
  bool alternative_chart_order = false;  // the /T switch
  // Every cover with the fewest primes (exact), each a model of its own, up to
  // kCommandLineModels of them (the fewest literals first).
  bool all_models = false;
};

// The log of an analysis holds 128 functions: the models beyond this many are counted only.
inline constexpr std::size_t kCommandLineModels = 100;

// The marks of the dialog's two lists from the letters; an empty `error` when they are valid.
struct ConfigurationMarks {
  std::array<bool, kConfigurationSets> minimize{};
  std::array<bool, kConfigurationSets> dont_care{};
  std::string error;
};
ConfigurationMarks MarksOfLetters(const std::string& outputs, const std::string& dont_cares);

// What the minimization says of its solution.
struct MinimizationFigures {
  std::size_t primes = 0;                  // a group of equivalent primes counts once
  bool proven = false;                     // no cover of the configurations has fewer primes
  std::optional<std::size_t> lower_bound;  // when not proven and the search gave one
  std::string method;                      // "exact" or "fast"
  // With --all-models: the models there are (at least, unless all were found).
  bool all_models = false;
  std::uint64_t models_found = 1;
  bool all_models_found = false;
};

// The functions the minimization added to the analysis' log (0: none).
struct MinimizationResult {
  int minimized = 0;
  std::vector<int> further_models;  // --all-models: the functions of the other models
  int complement = 0;
  int assumptions = 0;
  MinimizationFigures figures;
};

// The truth table must have been read. Each function is rendered into the log as it is added.
CommandStatus Minimize(Analysis& analysis, const MinimizationOptions& options,
                       MinimizationResult& result);

}  // namespace zel
