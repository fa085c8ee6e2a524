// What the function viewer computes when it opens: for every term of a function, the
// configurations of the truth table and the raw data cases it implies per output (0, 1,
// don't care) with their share of the whole table, and the same for the union of the terms
// ("Checked") and for the whole table ("Total").
//
// The work is one pass over the configuration list per term (at most 4096 fully specified
// configurations for 12 variables, whatever the number of cases); the CaseIDs are not
// touched until a term's chain is asked for. Counts are 32-bit: a table of a million cases
// counts right.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <vector>

#include "editors/case_id_search.h"
#include "model/observed_configuration.h"
#include "model/term.h"

namespace zel {

// The twelve figures of a term or a summary row, per output 0, 1, don't care.
struct TermFigures {
  std::array<std::uint32_t, 3> configurations{};
  std::array<std::uint16_t, 3> configuration_percent{};
  std::array<std::uint32_t, 3> cases{};
  std::array<std::uint16_t, 3> case_percent{};

  std::uint32_t AllCases() const { return cases[0] + cases[1] + cases[2]; }
  friend bool operator==(const TermFigures&, const TermFigures&) = default;
};

// Every variable the term sets to 1 is 1 or don't care in the configuration, and every one it
// sets to 0 is 0 or don't care.
bool TermCovers(const Term& term, const ObservedConfiguration& configuration);

using ConfigurationList = std::deque<ObservedConfiguration>;

struct FunctionFigures {
  std::vector<TermFigures> terms;  // in term order
  TermFigures checked;             // the union of the terms: each configuration once
  TermFigures total;               // the whole truth table
  // Per configuration (list order): the number of terms covering it.
  std::vector<std::uint32_t> coverage;
  // Per term: the positions in the list of the configurations it covers, in list order.
  std::vector<std::vector<std::uint32_t>> covered;
};

FunctionFigures ComputeFunctionFigures(const std::list<Term>& terms,
                                       const ConfigurationList& configurations);

// The Checked row of the checked terms only (`checked[t]` for term t), against `total`: a
// configuration counts once when any checked term covers it. Percentages as at opening.
TermFigures RecomputeChecked(const FunctionFigures& figures, const std::vector<bool>& checked,
                             const ConfigurationList& configurations);

// The header block of a configuration in a term's CaseID chain, without its leading ">":
// "Configuration: " + its text + "   Covered By: " + the count + " Function Term(s)".
// Kept whole however large the count.
std::string HeaderBlockText(const ObservedConfiguration& configuration, std::uint32_t coverage);

// A term's chain: for each configuration it covers (list order) its header block, when the
// table has CaseIDs, then its CaseID blocks. `headers` holds the header texts by list
// position (empty without CaseIDs). The blocks point into the configurations and `headers`.
struct TermCaseIds {
  CaseIdChainBlocks blocks;
  std::uint32_t block_count = 0;  // CaseID blocks, headers not counted
};
TermCaseIds TermCaseIdChain(const std::vector<std::uint32_t>& covered,
                            const ConfigurationList& configurations,
                            const std::vector<std::string>& headers);

// Whether a block of the term's configurations (headers never) matches.
bool TermHasMatchingCaseId(const std::vector<std::uint32_t>& covered,
                           const ConfigurationList& configurations, const CaseIdMatcher& matcher);

}  // namespace zel
