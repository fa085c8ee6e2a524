// Emptying, finishing and evaluating the list of observed configurations.
#include "data/configuration_list.h"

#include <utility>

#include "data/data_set.h"
#include "data/memory_guard.h"
#include "model/function_record.h"
#include "model/observed_configuration.h"
#include "model/truth_table_model.h"

namespace zel {

namespace {

// Tally position of an output code: 1 -> 0, 2 -> 1, 4 -> 2, 8 -> 3, 16 -> 4.
std::size_t TallyPosition(OutputCode code) {
  std::size_t position = 0;
  while (code > 1) {
    code = static_cast<OutputCode>(code >> 1);
    ++position;
  }
  return position;
}

// The entries are put in class order in a copy of their string, after asking for the room: a
// read of millions of cases must not fail here without a word.
ResultCode MergeCaseIdChains(ObservedConfiguration& configuration) {
  CaseIdChain& chain = configuration.case_ids;
  // Cases of one output only are in class order already: the entries need not be looked at.
  const auto& count = configuration.count;
  const int classes = (count[0] > 0) + (count[1] > 0) + (count[2] > 0);
  if (classes <= 1 && configuration.total == chain.EntryCount()) return kOk;
  if (chain.SortedByClass()) return kOk;
  if (CheckHeapReserve(chain.Bytes()) != kOk) return kOutOfMemory;
  chain.SortByClass();
  return kOk;
}

}  // namespace

void FreeConfigurations(DataSet& data) {
  data.configurations.clear();
  data.configuration_count = 0;
}

void ResetAccumulation(DataSet& data) {
  data.cases_read = 0;
  data.cases_dropped = 0;
  data.cases_converted = 0;
  data.cases_dropped_missing = 0;
  data.cases_wrong_length = 0;
  data.first_wrong_length_case = 0;
  data.unclosed_quote_line = 0;
  data.other_values.fill(0);
  for (auto& row : data.frequency) row.fill(0);
  data.frequency_cases_read = 0;
  data.frequency_cases_dropped = 0;
  data.frequency_cases_converted = 0;
  FreeConfigurations(data);
  data.tally.fill(0);
}

// The product is taken in 64 bits, since a count above 42949672 times 100 would overflow 32.
std::uint16_t PercentHalfToEven(std::uint32_t count, std::uint32_t total) {
  if (total == 0) return 0;
  // Exact: count * 100 / total with the remainder deciding, ties to the even neighbour.
  const std::uint64_t scaled = static_cast<std::uint64_t>(count) * 100;
  std::uint64_t quotient = scaled / total;
  const std::uint64_t twice_remainder = 2 * (scaled % total);
  // Doubling the remainder compares it with one half without fractions. 1 of 8 gives quotient 12,
  // remainder 4: a tie, and 12 is even, so it stays 12. 3 of 8 gives 37, remainder 4: a tie on an
  // odd number, so it becomes 38.
  if (twice_remainder > total || (twice_remainder == total && (quotient & 1))) ++quotient;
  return static_cast<std::uint16_t>(quotient);
}

// Run it once per read: each call appends another output letter to every text it reaches. When
// memory is refused it stops midway, with the earlier configurations finished and the later ones
// untouched.
ResultCode FinishConfigurations(DataSet& data) {
  data.tally.fill(0);
  data.configuration_count = 0;
  for (ObservedConfiguration& configuration : data.configurations) {
    ++data.configuration_count;
    if (const ResultCode merged = MergeCaseIdChains(configuration); merged != kOk) return merged;
    for (std::size_t k = 0; k < 3; ++k) {
      configuration.percent[k] = PercentHalfToEven(configuration.count[k], configuration.total);
    }
    const OutputCode output = ResolveOutputCode(configuration.observed);
    configuration.text += OutputLetter(output);
    if (output != kOutputLogical) data.tally[TallyPosition(output)] += configuration.total;
  }
  return kOk;
}

// Works in two passes. The first collects in each entry what was observed there, direct
// observations in bits 0 to 2 and those through don't cares in bits 3 to 5. The second reduces
// each entry to one output code and counts it.
void BuildOutputArray(DataSet& data) {
  if (data.truth_table == nullptr) return;
  FunctionRecord& record = *data.truth_table;
  // The mask has one bit set for each variable, so three variables give 7 and 8 entries.
  const std::size_t size = static_cast<std::size_t>(record.configuration_mask) + 1;
  record.output_codes.assign(size, 0);
  data.tally.fill(0);
  std::vector<OutputCode>& code = record.output_codes;

  for (const ObservedConfiguration& configuration : data.configurations) {
    const Mask ones = configuration.ones_mask;
    const Mask dash = configuration.dash_mask;
    if (dash == 0) {
      if (ones < size) code[ones] |= configuration.observed;
      continue;
    }
    // Every configuration the term matches: the ones plus each subset of the dashes.
    const OutputCode weak = static_cast<OutputCode>((configuration.observed & 7) << 3);
    // Walks the subsets downwards: dash 5 gives 5, 4, 1, 0, and with ones 2 the entries 7, 6, 3
    // and 2 are marked.
    Mask subset = dash;
    while (true) {
      const std::size_t c = static_cast<std::size_t>(ones | subset);
      if (c < size) code[c] |= weak;
      // Tested after the entry is marked, because the empty subset counts too. Stepping on from 0
      // would wrap round to the full dash mask and never end.
      if (subset == 0) break;
      subset = static_cast<Mask>((subset - 1) & dash);
    }
  }

  for (std::size_t c = 0; c < size; ++c) {
    std::uint8_t seen = code[c] & 7;
    // The weak bits count only where nothing was seen directly. An entry of 17 (1 direct, 2 weak)
    // gives 1; an entry of 16 gives 2.
    if (seen == 0) seen = static_cast<std::uint8_t>(code[c] >> 3);
    const OutputCode output = ResolveOutputCode(seen);
    code[c] = output;
    ++data.tally[TallyPosition(output)];
  }
}

}  // namespace zel
