// The function viewer's figures.
#include "editors/function_figures.h"

#include "data/configuration_list.h"

namespace zel {
namespace {

// Bit k of `observed` decides whether column k counts at all. A configuration adds its cases but
// only 1 to the configurations: observed 5 with counts 3, 0, 2 adds 3 and 2 cases and one
// configuration to columns 0 and 2.
void AddConfiguration(TermFigures& figures, const ObservedConfiguration& configuration) {
  for (int k = 0; k < 3; ++k) {
    if ((configuration.observed & (1u << k)) == 0) continue;
    figures.cases[k] += configuration.count[k];
    figures.configurations[k] += 1;
  }
}

// Shares of the table; a summary row below the whole table never shows 100 %.
void SetPercentages(TermFigures& figures, const TermFigures& total, bool summary) {
  for (int k = 0; k < 3; ++k) {
    const auto share = [&](std::uint32_t part, std::uint32_t whole) -> std::uint16_t {
      const std::uint16_t percent = PercentHalfToEven(part, whole);
      // 399 of 400 is 99.75 % and would round to 100; a summary row shows 99, so that 100 there
      // means nothing is left out.
      return summary && percent == 100 && part < whole ? 99 : percent;
    };
    figures.case_percent[k] = share(figures.cases[k], total.cases[k]);
    figures.configuration_percent[k] = share(figures.configurations[k], total.configurations[k]);
  }
}

}  // namespace

// A dash in the configuration satisfies either value, so it is added to both masks. A term with
// ones 1 and zeros 2 covers a configuration with a dash at bit 1 and a zero at bit 2. A term with
// both masks empty covers everything.
bool TermCovers(const Term& term, const ObservedConfiguration& configuration) {
  const Mask ones = configuration.ones_mask | configuration.dash_mask;
  const Mask zeros = configuration.zeros_mask | configuration.dash_mask;
  return (ones & term.ones_mask) == term.ones_mask && (zeros & term.zeros_mask) == term.zeros_mask;
}

FunctionFigures ComputeFunctionFigures(const std::list<Term>& terms,
                                       const ConfigurationList& configurations) {
  FunctionFigures figures;
  figures.terms.resize(terms.size());
  figures.covered.resize(terms.size());
  figures.coverage.assign(configurations.size(), 0);
  for (std::size_t c = 0; c < configurations.size(); ++c) {
    const ObservedConfiguration& configuration = configurations[c];
    AddConfiguration(figures.total, configuration);
    std::size_t t = 0;
    for (const Term& term : terms) {
      if (TermCovers(term, configuration)) {
        ++figures.coverage[c];
        AddConfiguration(figures.terms[t], configuration);
        // Counted at the first covering term only. A configuration covered by terms 0 and 2
        // appears in both their rows but once in `checked`, which therefore stands for all terms
        // together.
        if (figures.coverage[c] == 1) AddConfiguration(figures.checked, configuration);
        figures.covered[t].push_back(static_cast<std::uint32_t>(c));
      }
      ++t;
    }
  }
  // Percentages wait until the loop has finished, as they need the complete totals.
  SetPercentages(figures.checked, figures.total, true);
  for (TermFigures& term : figures.terms) SetPercentages(term, figures.total, false);
  // The total row is 100 % by definition, except that a column without cases or configurations
  // stays at 0.
  figures.total.case_percent = {};
  figures.total.configuration_percent = {};
  for (int k = 0; k < 3; ++k) {
    if (figures.total.cases[k] > 0) figures.total.case_percent[k] = 100;
    if (figures.total.configurations[k] > 0) figures.total.configuration_percent[k] = 100;
  }
  return figures;
}

// Adding up the term rows would count shared configurations twice, so `counted` lets each in once.
// `configurations` must be the list the figures were computed from, because `covered` holds
// indexes into it. Terms past the end of `checked` count as unchecked.
TermFigures RecomputeChecked(const FunctionFigures& figures, const std::vector<bool>& checked,
                             const ConfigurationList& configurations) {
  std::vector<bool> counted(configurations.size(), false);
  TermFigures row;
  for (std::size_t t = 0; t < figures.covered.size(); ++t) {
    if (t >= checked.size() || !checked[t]) continue;
    for (const std::uint32_t c : figures.covered[t]) {
      if (counted[c]) continue;
      counted[c] = true;
      AddConfiguration(row, configurations[c]);
    }
  }
  SetPercentages(row, figures.total, true);
  return row;
}

std::string HeaderBlockText(const ObservedConfiguration& configuration, std::uint32_t coverage) {
  return "Configuration: " + configuration.text + "   Covered By: " + std::to_string(coverage) +
         (coverage == 1 ? " Function Term" : " Function Terms");
}

TermCaseIds TermCaseIdChain(const std::vector<std::uint32_t>& covered,
                            const ConfigurationList& configurations,
                            const std::vector<std::string>& headers) {
  TermCaseIds chain;
  for (const std::uint32_t c : covered) {
    // `headers` is indexed by configuration, not by position in `covered`. The header goes in even
    // when no CaseIDs follow it, and `block_count` leaves headers out.
    if (c < headers.size()) chain.blocks.push_back({headers[c], true});
    for (const CaseIdBlock& block : MergedCaseIds(configurations[c])) {
      chain.blocks.push_back({block.text, false});
      ++chain.block_count;
    }
  }
  return chain;
}

// Searches the same merged blocks that TermCaseIdChain lists, but not the headers, and stops at
// the first match. A term that covers nothing gives false.
bool TermHasMatchingCaseId(const std::vector<std::uint32_t>& covered,
                           const ConfigurationList& configurations, const CaseIdMatcher& matcher) {
  for (const std::uint32_t c : covered) {
    for (const CaseIdBlock& block : MergedCaseIds(configurations[c])) {
      if (matcher.Matches(block.text)) return true;
    }
  }
  return false;
}

}  // namespace zel
