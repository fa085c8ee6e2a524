// Cut names: letters with diacritics, and names made unique when cutting makes them equal.
#include "data/name_clash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/foreign_text.h"

namespace zel {
namespace {

TEST(ShortVariableName, LettersWithDiacriticsBecomeTheirBaseLetters) {
  const struct {
    std::string long_name;
    std::string name;
  } cases[] = {
      {"\xC3\xBC"
       "berlebt",
       "UBERLEBT"},  // überlebt, UTF-8
      {"\xDC"
       "berlebt",
       "UBERLEBT"},  // Überlebt, Latin-1
      {"Stra\xC3\x9F"
       "e",
       "STRASSE"},  // ß
      {"\xC3\xA6"
       "ble",
       "AEBLE"},  // æ
      {"s\xC3\xB8"
       "n",
       "SON"},  // ø
      {"caf\xC3\xA9"
       "_bar",
       "CAFE_BAR"},  // é
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "LODZ"},  // Łódź
      {"\xD0\xB4\xD0\xB0"
       "x",
       "X"},  // Cyrillic dropped
      {"\xE2\x82\xAC"
       "uro",
       "URO"},                     // € dropped
      {"\xD0\xB4\xD0\xB0", "X3"},  // nothing left
      {"gro\xC3\x9F"
       "artige",
       "GROSSART"},  // cut after the spelling out
      {"mean concave points", "MEANCONC"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortVariableName(c.long_name, 3), c.name) << c.long_name;
}

std::vector<ForeignVariable> Variables(const std::vector<std::string>& long_names) {
  std::vector<ForeignVariable> variables;
  for (std::size_t k = 0; k < long_names.size(); ++k) {
    ForeignVariable v;
    v.long_name = long_names[k];
    v.name = ShortVariableName(v.long_name, static_cast<int>(k + 1));
    variables.push_back(v);
  }
  return variables;
}

std::vector<std::string> Names(const std::vector<ForeignVariable>& variables) {
  std::vector<std::string> names;
  for (const ForeignVariable& v : variables) names.push_back(v.name);
  return names;
}

TEST(MakeNamesUnique, LaterNamesEndInANumberSkippingNamesTaken) {
  const struct {
    std::vector<std::string> long_names;
    std::vector<std::string> names;
  } cases[] = {
      {{"mean concavity", "mean concave points", "mean radius"},
       {"MEANCONC", "MEANCON2", "MEANRADI"}},
      // A name of the file is never given twice, even one that comes later.
      {{"mean concavity", "mean concave points", "meancon2"}, {"MEANCONC", "MEANCON3", "MEANCON2"}},
      // The number may give back the cut name itself: it is taken.
      {{"income_2019", "income_2020", "income_2021"}, {"INCOME_2", "INCOME_3", "INCOME_4"}},
      {{"age", "AGE", "Age"}, {"AGE", "AGE2", "AGE3"}},
      // Equal groups are numbered in file order.
      {{"question_a1", "question_b1", "question_a2"}, {"QUESTION", "QUESTIO2", "QUESTIO3"}},
  };
  for (const auto& c : cases) {
    std::vector<ForeignVariable> variables = Variables(c.long_names);
    const NameClash clash = MakeNamesUnique(variables);
    EXPECT_EQ(Names(variables), c.names) << c.long_names[0];
  }

  // From 10 on the number takes two places.
  std::vector<std::string> long_names;
  for (int k = 1; k <= 12; ++k) long_names.push_back("mean concave " + std::to_string(k));
  std::vector<ForeignVariable> variables = Variables(long_names);
  const NameClash clash = MakeNamesUnique(variables);
  EXPECT_EQ(variables[0].name, "MEANCONC");
  EXPECT_EQ(variables[1].name, "MEANCON2");
  EXPECT_EQ(variables[8].name, "MEANCON9");
  EXPECT_EQ(variables[9].name, "MEANCO10");
  EXPECT_EQ(variables[11].name, "MEANCO12");
  ASSERT_EQ(clash.columns.size(), 12U);
  EXPECT_EQ(clash.columns[9].number, 10);
  EXPECT_EQ(clash.columns[9].long_name, "mean concave 10");
  EXPECT_EQ(clash.columns[9].name, "MEANCO10");
}

TEST(MakeNamesUnique, OnlyTheColumnsThatClashedAreListed) {
  std::vector<ForeignVariable> variables = Variables({"caseid", "x", "mean a", "y", "mean b"});
  const NameClash clash = MakeNamesUnique(variables);
  EXPECT_EQ(Names(variables), (std::vector<std::string>{"CASEID", "X", "MEANA", "Y", "MEANB"}));
  EXPECT_TRUE(clash.columns.empty());

  variables = Variables({"caseid", "mean concavity", "y", "mean concave points"});
  const NameClash some = MakeNamesUnique(variables);
  ASSERT_EQ(some.columns.size(), 2U);
  EXPECT_EQ(some.columns[0].number, 2);
  EXPECT_EQ(some.columns[0].name, "MEANCONC");
  EXPECT_EQ(some.columns[1].number, 4);
  EXPECT_EQ(some.columns[1].long_name, "mean concave points");
  EXPECT_EQ(some.columns[1].name, "MEANCON2");
}

TEST(ForeignText, Utf8OnTheScreenInCodePage437) {
  EXPECT_EQ(Cp437FromUtf8Text("Ireland"), "Ireland");
  EXPECT_EQ(Cp437FromUtf8Text("Z\xC3\xBCrich"), "Z\x81rich");  // ü is 129
  EXPECT_EQ(Cp437FromUtf8Text("\xC5\x81\xC3\xB3"
                              "dz"),
            "?\xA2"
            "dz");  // Ł has no place
  // Not UTF-8: the bytes of an older file's own code page stay.
  EXPECT_EQ(Cp437FromUtf8Text("Z\x81rich"), "Z\x81rich");
  EXPECT_EQ(ForeignCodePoints("\xFC"
                              "b"),
            (std::u32string{0xFC, 'b'}));
  EXPECT_EQ(ForeignCodePoints("\xC3\xBC"
                              "b"),
            (std::u32string{0xFC, 'b'}));
  // Overlong forms and cut sequences are not UTF-8.
  EXPECT_EQ(ForeignCodePoints("\xC0\xAF"), (std::u32string{0xC0, 0xAF}));
  EXPECT_EQ(ForeignCodePoints("a\xC3"), (std::u32string{'a', 0xC3}));
}

}  // namespace
}  // namespace zel
