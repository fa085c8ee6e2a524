// Shared by the algebra tests: small functions written as term texts, functions minimized
// from seeded random truth tables, and the plain computations over the 2^n configurations
// that the algebra is measured against.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "minimize/exact_minimization.h"
#include "minimize/prime_implicant_progress.h"
#include "model/function_record.h"
#include "support/random_truth_tables.h"

namespace zel::testing {

using TermMasks = std::pair<Mask, Mask>;  // ones, zeros
using TermSet = std::set<TermMasks>;

// A function over the variables A, B, C, ... (output OUT) with the given terms ("1-0", ...).
inline FunctionRecord MakeFunction(int n, FunctionKind kind, const std::vector<std::string>& terms,
                                   std::uint16_t number = 1) {
  FunctionRecord record;
  record.file_name = "T.ZDM";
  record.n = static_cast<std::uint16_t>(n);
  for (int i = 0; i < n; ++i)
    record.variable_names[static_cast<std::size_t>(i)] = std::string(1, static_cast<char>('A' + i));
  record.variable_names[static_cast<std::size_t>(n)] = "OUT";
  record.configuration_mask = FullMask(n);
  record.output_codes.assign(std::size_t{FullMask(n)} + 1, 0);
  record.kind = kind;
  record.minimization_number = number;
  for (const std::string& text : terms) {
    Mask ones = 0;
    Mask zeros = 0;
    MasksFromText(text, ones, zeros);
    record.terms.push_back(NewTerm(ones, zeros, record));
  }
  return record;
}

// A random table minimized exactly (a stuck chart keeps its rows' terms).
inline FunctionRecord MinimizedTable(const RandomTruthTable& table, std::uint16_t number = 1) {
  FunctionRecord record = MakeFunction(table.variables, FunctionKind::kMinimized, {}, number);
  record.output_codes = table.outputs;
  record.minimize_mask = table.minimize_mask;
  record.dont_care_mask = table.dont_care_mask;
  record.excluded_mask = table.excluded_mask;
  record.minimized_set_letters = OutputSetLetters(table.minimize_mask);
  record.dont_care_set_letters = OutputSetLetters(table.dont_care_mask);
  PrimeImplicantProgress silent;
  EXPECT_EQ(PrimeImplicants(record, false, silent), kOk);
  std::unique_ptr<ExactChart> stuck;
  const ResultCode result =
      MinimizeWithChart(record, nullptr, ReductionOrder::kRowsThenEssentials, stuck);
  EXPECT_TRUE(result == kOk || result == kChartStuck) << result;
  return record;
}

inline TermSet TermsOf(const FunctionRecord& record) {
  TermSet terms;
  for (const Term& term : record.terms) terms.insert({term.ones_mask, term.zeros_mask});
  return terms;
}

// Which configurations the terms cover, by testing every term on every configuration.
inline std::vector<std::uint8_t> PlainCovered(const FunctionRecord& record) {
  std::vector<std::uint8_t> covered(std::size_t{FullMask(record.n)} + 1, 0);
  for (int c = 0; c < static_cast<int>(covered.size()); ++c) {
    for (const Term& term : record.terms) {
      if (TermCovers(term.ones_mask, term.zeros_mask, c)) covered[static_cast<std::size_t>(c)] = 1;
    }
  }
  return covered;
}

// Every prime implicant of a set of configurations (no don't cares), by looking at all 3^n
// terms: a term is an implicant when each of its configurations is in the set, a prime when
// no term with one literal fewer is an implicant.
inline TermSet PlainPrimes(int n, const std::vector<std::uint8_t>& in_set) {
  std::size_t terms = 1;
  std::vector<std::size_t> power(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    power[static_cast<std::size_t>(i)] = terms;
    terms *= 3;
  }
  // Digit i of t: 0 variable i is 0, 1 it is 1, 2 a dash.
  std::vector<std::uint8_t> implicant(terms, 0);
  for (std::size_t t = 0; t < terms; ++t) {
    int dash = -1;
    std::size_t configuration = 0;
    std::size_t rest = t;
    for (int i = 0; i < n; ++i, rest /= 3) {
      if (rest % 3 == 2 && dash < 0) dash = i;
      if (rest % 3 == 1) configuration |= std::size_t{1} << i;
    }
    if (dash < 0) {
      implicant[t] = in_set[configuration];
    } else {
      const std::size_t p = power[static_cast<std::size_t>(dash)];
      implicant[t] = implicant[t - 2 * p] & implicant[t - p];
    }
  }
  TermSet primes;
  for (std::size_t t = 0; t < terms; ++t) {
    if (implicant[t] == 0) continue;
    bool prime = true;
    Mask ones = 0;
    Mask zeros = 0;
    std::size_t rest = t;
    for (int i = 0; i < n; ++i, rest /= 3) {
      const std::size_t digit = rest % 3;
      if (digit == 2) continue;
      if (digit == 1) ones = static_cast<Mask>(ones | (1u << i));
      if (digit == 0) zeros = static_cast<Mask>(zeros | (1u << i));
      const std::size_t wider = t + (2 - digit) * power[static_cast<std::size_t>(i)];
      if (implicant[wider] != 0) prime = false;
    }
    if (prime) primes.insert({ones, zeros});
  }
  return primes;
}

}  // namespace zel::testing
