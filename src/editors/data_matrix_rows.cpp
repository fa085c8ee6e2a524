/*
 * Turns the observed configurations of a data set back into one row per case. Cases listed with a
 * CaseID come first, and the counts left over become rows without one. Memory is checked before
 * each of these rows, and a shortage returns what was built so far, marked incomplete.
 */
#include "editors/data_matrix_rows.h"

#include <string>

#include "system/memory.h"

namespace zel {

namespace {

struct DependentValue {
  char character;
  std::uint8_t output;
};

constexpr DependentValue kByClass[3] = {
    {'0', kRowOutputZero}, {'1', kRowOutputOne}, {'-', kRowOutputDontCare}};

DataRow ConfigurationRow(const ObservedConfiguration& configuration, int n, int dependent_class,
                         std::string case_id) {
  DataRow row;
  row.values = configuration.text.substr(0, static_cast<std::size_t>(n));
  row.values += kByClass[dependent_class].character;
  row.output = kByClass[dependent_class].output;
  row.ones = configuration.ones_mask;
  row.zeros = configuration.zeros_mask;
  row.case_id = std::move(case_id);
  return row;
}

}  // namespace

BuiltRows BuildRows(const DataSet& data, int n, bool with_case_ids) {
  BuiltRows built;
  const auto room = [&built]() {
    if (HasMemoryFor(sizeof(DataRow) + 64)) return true;
    built.complete = false;
    return false;
  };
  for (const ObservedConfiguration& configuration : data.configurations) {
    // Holds the cases still without a row, by output 0, 1 and "-". Counts of 3, 1, 0 with two
    // CaseIDs of output 0 leave 1, 1, 0, so two rows with "." follow.
    std::array<std::uint32_t, 3> left = configuration.count;
    if (with_case_ids) {
      for (const CaseIdBlock& block : MergedCaseIds(configuration)) {
        for (std::string_view entry : CaseIdEntries(block)) {
          if (!room()) return built;
          const int dependent_class = DependentClass(EntryDependentCode(entry));
          std::string id(EntryCaseId(entry));
          built.rows.push_back(ConfigurationRow(configuration, n, dependent_class,
                                                id.empty() ? std::string(".") : id));
          std::uint32_t& count = left[static_cast<std::size_t>(dependent_class)];
          // The count is unsigned, so going below zero would wrap to a huge number of extra rows.
          if (count > 0) --count;
        }
      }
    }
    for (int k = 0; k < 3; ++k) {
      for (std::uint32_t c = 0; c < left[static_cast<std::size_t>(k)]; ++c) {
        if (!room()) return built;
        built.rows.push_back(ConfigurationRow(configuration, n, k, with_case_ids ? "." : ""));
      }
    }
  }
  // An empty data set still gives one row to type in.
  if (built.rows.empty()) built.rows.push_back(MakeBlankRow(n, with_case_ids));
  return built;
}

}  // namespace zel
