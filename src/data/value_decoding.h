// Turning the values of foreign data files into the codes of a case record, their CaseIDs
// and their variable names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/raw_value.h"

namespace zel {

// The nearest integer, ties to even; none for NaN, infinities and values beyond 2^62.
std::optional<std::int64_t> RoundHalfEven(double value);

// 0 -> '0', 1 -> '1', 2 -> `dont_care` ('2' or '-', by reader), anything else '.'.
char CodeFromInteger(std::int64_t value, char dont_care);
char CodeFromNumber(double value, char dont_care);  // rounded half to even first
// By the first character: "0", "1", "-" or "2"; empty or anything else '.'.
char CodeFromText(std::string_view text, char dont_care);
char CodeFromRaw(const RawValue& value, char dont_care);

// A number written with no decimals (rounded half to even); "" when it is not finite.
std::string WholeNumberText(double value);
// The CaseID of a value: integers in decimal, reals with no decimals, texts as they stand;
// missing values give ""; at most 12 characters.
std::string CaseIdFromRaw(const RawValue& value);
inline constexpr std::size_t kForeignCaseIdLength = 12;

// A variable name from a fixed field: bytes up to a NUL, only "!" to DEL kept, lower-case
// letters raised, at most 8 kept. With `dollar` set, a "$" is not kept but reported there.
std::string NameFromField(const std::uint8_t* field, std::size_t size, bool* dollar = nullptr);
inline constexpr std::size_t kVariableNameLength = 8;

}  // namespace zel
