// AddCase and CountFrequencies.
#include "truthtable/case_processors.h"

#include <array>
#include <cstdint>

#include "data/memory_guard.h"
#include "model/function_record.h"
#include "model/observed_configuration.h"

namespace zel {
namespace {

// The code of model variable i (1-based) in a case of the right length, or '.' when its
// column lies outside the case (a model that does not fit the file never reads past it).
char ModelValue(const FunctionRecord& record, std::string_view values, int i) {
  const std::uint16_t column = record.columns[static_cast<std::size_t>(i - 1)];
  if (column == 0 || column > values.size()) return kCodeMissing;
  // Columns count from 1 and characters from 0, so column 1 is the first character.
  return values[column - 1];
}

// The order matters: AddCase uses these values as an index into "01--" to write the
// configuration's text.
enum class CodeKind : std::uint8_t { kZero, kOne, kDontCare, kMissing };

constexpr std::array<CodeKind, 256> MakeCodeKinds() {
  std::array<CodeKind, 256> kinds{};
  // Any character without an entry of its own below counts as missing, so each of the 256 byte
  // values has a kind.
  kinds.fill(CodeKind::kMissing);
  kinds[static_cast<unsigned char>(kCodeZero)] = CodeKind::kZero;
  kinds[static_cast<unsigned char>(kCodeOne)] = CodeKind::kOne;
  kinds[static_cast<unsigned char>(kCodeDontCare)] = CodeKind::kDontCare;
  kinds[static_cast<unsigned char>(kCodeDontCareTwo)] = CodeKind::kDontCare;
  return kinds;
}

// Built at compile time. It is indexed through unsigned char, because a plain char above 127 may
// be negative.
constexpr std::array<CodeKind, 256> kCodeKinds = MakeCodeKinds();

bool MissingBecomesDontCare(const FunctionRecord& record, int i) {
  return ((record.missing_mask >> (i - 1)) & 1U) != 0;
}

}  // namespace

void AddCase(DataSet& data, ConfigurationIndex& index, std::string_view values,
             std::string_view case_id) {
  const FunctionRecord& record = *data.truth_table;
  if (values.size() != static_cast<std::size_t>(data.VariableCount())) {
    ++data.cases_dropped;
    // The old value of the counter is 0 only for the first such case, so later ones do not
    // overwrite its number.
    if (data.cases_wrong_length++ == 0) data.first_wrong_length_case = data.cases_read;
    return;
  }
  const int n = record.n;
  Mask ones = 0;
  Mask zeros = 0;
  Mask dash = 0;
  Mask missing = 0;
  char text[kMaxIndependentVariables];
  // Without branches on the values: Boolean data is as unpredictable as data gets.
  for (int i = 0; i < n; ++i) {
    const CodeKind kind = kCodeKinds[static_cast<unsigned char>(ModelValue(record, values, i + 1))];
    const Mask bit = static_cast<Mask>(1U << i);
    zeros |= kind == CodeKind::kZero ? bit : Mask{0};
    ones |= kind == CodeKind::kOne ? bit : Mask{0};
    dash |= kind == CodeKind::kDontCare ? bit : Mask{0};
    missing |= kind == CodeKind::kMissing ? bit : Mask{0};
    text[i] = "01--"[static_cast<int>(kind)];
  }
  // Everything that is not a zero, so missing values are already included. In the example above
  // this gives 101.
  const Mask ones_or_dash = static_cast<Mask>(FullMask(n) & ~zeros);
  // A missing value outside the Missing-->Don't Care list drops the case; the others become
  // don't cares.
  bool drop = (missing & ~record.missing_mask) != 0;
  bool converted = missing != 0;
  dash |= missing;

  const char dependent = ModelValue(record, values, n + 1);
  std::uint8_t output = 0;
  int output_slot = 0;
  if (dependent == kCodeZero) {
    output = kSeenZero;
    output_slot = 0;
  } else if (dependent == kCodeOne) {
    output = kSeenOne;
    output_slot = 1;
  } else if (IsDontCareCode(dependent)) {
    output = kSeenDontCare;
    output_slot = 2;
  } else if (MissingBecomesDontCare(record, n + 1)) {
    output = kSeenDontCare;
    output_slot = 2;
    converted = true;
  } else {
    drop = true;
  }

  // With at least one independent variable some bit is set, so the second test holds only when n
  // is 0. Such a case is counted as dropped, but not as dropped for a missing value.
  if (drop || (ones | zeros | dash) == 0) {
    ++data.cases_dropped;
    if (drop) ++data.cases_dropped_missing;
    return;
  }
  // Counts the case once, however many of its values were converted, and only after it is certain
  // that the case stays.
  if (converted) ++data.cases_converted;

  // Ones and zeros are enough as a key, because the remaining variables are all don't cares. A
  // converted missing value therefore finds the same configuration as a typed don't care.
  const std::int32_t found = index.Find(ones, zeros);
  ObservedConfiguration* configuration = nullptr;
  if (found >= 0) {
    configuration = &data.configurations[static_cast<std::size_t>(found)];
    // The flag is added to those already there, so a configuration seen with different outputs
    // keeps a trace of each.
    configuration->observed |= output;
  } else {
    ObservedConfiguration& added = data.configurations.emplace_back();
    added.text.assign(text, static_cast<std::size_t>(n));
    added.observed = output;
    added.dash_mask = dash;
    added.ones_or_dash_mask = ones_or_dash;
    added.ones_mask = ones;
    added.zeros_mask = zeros;
    // The index stores the position in the list and not an address, so the entry stays right when
    // the list grows and moves.
    index.Insert(ones, zeros, static_cast<std::int32_t>(data.configurations.size() - 1));
    configuration = &added;
  }
  ++configuration->total;
  ++configuration->count[static_cast<std::size_t>(output_slot)];
  if (record.case_ids != 0) {
    // The dependent code goes in as ModelValue gave it, so a missing output stays recognizable
    // here although it was counted as a don't care.
    configuration->case_ids.Append(case_id, dependent);
  }
}

void CountFrequencies(DataSet& data, std::string_view values) {
  const FunctionRecord& record = *data.truth_table;
  // Cases of the wrong length are included, so the read total covers the dropped ones too.
  ++data.frequency_cases_read;
  if (values.size() != static_cast<std::size_t>(data.VariableCount())) {
    ++data.frequency_cases_dropped;
    return;
  }
  bool drop = false;
  bool converted = false;
  // Runs to n + 1 to take in the dependent variable. The codes of a case that is dropped in the
  // end stay in the table, so each variable's four counts add up to the number of cases of the
  // right length.
  for (int i = 1; i <= record.n + 1; ++i) {
    auto& counts = data.frequency[static_cast<std::size_t>(i - 1)];
    const char v = ModelValue(record, values, i);
    if (v == kCodeZero) {
      ++counts[0];
    } else if (v == kCodeOne) {
      ++counts[1];
    } else if (IsDontCareCode(v)) {
      ++counts[2];
    } else {
      ++counts[3];
      if (MissingBecomesDontCare(record, i)) {
        converted = true;
      } else {
        drop = true;
      }
    }
  }
  // A case with both kinds of missing value counts as dropped, not as converted.
  if (drop) {
    ++data.frequency_cases_dropped;
  } else if (converted) {
    ++data.frequency_cases_converted;
  }
}

// The index is set up for the record's n at this moment, so the model must be complete before the
// builder is made and must not change during the read.
TruthTableBuilder::TruthTableBuilder(DataSet& data)
    : data_(data), index_(data, data.truth_table->n) {}

ResultCode TruthTableBuilder::TakeCase(std::string_view values, std::string_view case_id) {
  AddCase(data_, index_, values, case_id);
  // A dropped case is no error: it shows only in the counters, and the read goes on.
  return kOk;
}

ResultCode FrequencyCounter::TakeCase(std::string_view values, std::string_view) {
  CountFrequencies(data_, values);
  return kOk;
}

}  // namespace zel
