// Select If: parsing, error texts, value conversion by type, and evaluation on native cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/variable_type.h"
#include "model/function_record.h"
#include "model/select_if_evaluation.h"
#include "truthtable/select_if_parser.h"

namespace zel {
namespace {

// Parses condition texts against small made-up files and checks the resulting conditions or the
// error text. A SelectIfFileView stands for the file: two flags, a lookup from name to column and
// a lookup from column to type letter. Native conditions are then also run on cases written as one
// character per variable, by way of Selected. The last test goes through ParseSelectIf instead,
// which takes a DataSet and leaves the conditions in its record.
struct Var {
  std::string name;
  char type;
};

// Last match wins, as the data set's lookup does.
SelectIfFileView MakeView(const std::vector<Var>& vars, bool native, bool case_ids) {
  SelectIfFileView view;
  view.native = native;
  view.has_case_ids = case_ids;
  // Captures the list by value, because the view outlives the temporary vector it is made from.
  // Columns count from 1, which leaves 0 free to mean that the name was not found.
  view.find_variable = [vars](std::string_view name) {
    for (int k = static_cast<int>(vars.size()); k >= 1; --k) {
      if (vars[k - 1].name == name) return k;
    }
    return 0;
  };
  // Needs a column that find_variable has found; 0 would index before the first element.
  view.type_letter = [vars](int k) { return vars[k - 1].type; };
  return view;
}

// Built once and kept for the whole run, so the returned reference stays valid. Its variables have
// 0 as type letter, as opposed to the lettered ones of the foreign view.
const SelectIfFileView& NativeView() {
  static const SelectIfFileView view = MakeView({{"X", 0}, {"Y", 0}, {"ABC", 0}}, true, true);
  return view;
}

// Has a column for each type letter used here: b, i, l, f and d for numbers, c for text. CASEID is
// a plain text column, number 1, and the flag for case IDs is off.
const SelectIfFileView& ForeignView() {
  static const SelectIfFileView view = MakeView({{"CASEID", 'c'},
                                                 {"AGE", 'b'},
                                                 {"INCOME", 'i'},
                                                 {"POP", 'l'},
                                                 {"GDP", 'f'},
                                                 {"RATE", 'd'},
                                                 {"REGION", 'c'}},
                                                false, false);
  return view;
}

TEST(SelectIfParse, EmptyOrBlankTextGivesNoConditions) {
  for (const char* text : {"", "   "}) {
    const auto result = ParseSelectIfText(NativeView(), text);
    EXPECT_EQ(result.error, "") << text;
    EXPECT_TRUE(result.conditions.empty()) << text;
  }
}

TEST(SelectIfParse, OperatorCodes) {
  struct Case {
    const char* text;
    int op;
  };
  // An operator's code is the sum of its character codes, with < = 60, = is 61 and > is 62. So <=
  // and =< both give 121, >= and => give 123, and <> gives 60 + 62 = 122. == gives 61 + 61, which
  // is 122 as well.
  const Case cases[] = {{"AGE<3", 60},   {"AGE=3", 61},   {"AGE>3", 62},   {"AGE<=3", 121},
                        {"AGE=<3", 121}, {"AGE<>3", 122}, {"AGE><3", 122}, {"AGE==3", 122},
                        {"AGE>=3", 123}, {"AGE=>3", 123}};
  for (const Case& c : cases) {
    const auto result = ParseSelectIfText(ForeignView(), c.text);
    // Stops the test here on an error, since conditions[0] below needs a filled list.
    ASSERT_EQ(result.error, "") << c.text;
    ASSERT_EQ(result.conditions.size(), 1U) << c.text;
    EXPECT_EQ(result.conditions[0].op, c.op) << c.text;
    EXPECT_EQ(result.conditions[0].condition_text, c.text);
  }
}

TEST(SelectIfParse, ErrorTexts) {
  struct Case {
    const char* text;
    bool native;
    const char* error;
  };
  // The message quotes the offending part: names in upper case, values as typed, and nothing after
  // the colon when no operator was found, as in the empty condition after "X=1,". Native files
  // refuse < and >, and so do text columns and the missing value "." in foreign files. Numbers
  // must fit the column: 300 is too big for a byte, 40000 for 16 bits, 3000000000 for 32 bits and
  // 1e60 for a single.
  const Case cases[] = {
      {"X=1,", true, "Illegal Operator: "},
      {",X=1", true, "Illegal Operator: "},
      {"X=", true, "Illegal Operator: ="},
      {"X", true, "Illegal Operator: "},
      {"=1", true, "Illegal Operator: ="},
      {"X>1", true, "Illegal Operator: >"},
      {"X<<1", true, "Illegal Operator: <<"},
      {"X=5", true, "Value Out of Range: 5"},
      {"X=.", true, "Value Out of Range: ."},
      {"nosuch=1", true, "Can't Find Variable: NOSUCH"},
      {"X=1,zz=0", true, "Can't Find Variable: ZZ"},
      {"AGE=abc", false, "Value Out of Range: abc"},
      {"AGE=3.5", false, "Value Out of Range: 3.5"},
      {"AGE=300", false, "Value Out of Range: 300"},
      {"INCOME=40000", false, "Value Out of Range: 40000"},
      {"POP=3000000000", false, "Value Out of Range: 3000000000"},
      {"GDP=1e60", false, "Value Out of Range: 1e60"},
      {"RATE=nan", false, "Value Out of Range: nan"},
      {"REGION<north", false, "Illegal Operator: <"},
      {"AGE<.", false, "Illegal Operator: <"},
      {"AGE>>>1", false, "Illegal Operator: >>>"},
  };
  for (const Case& c : cases) {
    const auto& view = c.native ? NativeView() : ForeignView();
    const auto result = ParseSelectIfText(view, c.text);
    EXPECT_EQ(result.error, c.error) << c.text;
    // One bad condition discards them all: "X=1,zz=0" does not keep its valid first half.
    EXPECT_TRUE(result.conditions.empty()) << c.text;
  }
}

TEST(SelectIfParse, NativeFileWithoutCaseIdsRefusesCaseId) {
  // With the flag for case IDs off, CASEID is treated as an unknown name in a native file,
  // although the same condition is accepted by NativeView.
  const auto view = MakeView({{"X", 0}}, true, false);
  EXPECT_EQ(ParseSelectIfText(view, "CASEID=A12").error, "Can't Find Variable: CASEID");
}

TEST(SelectIfParse, BlanksIgnoredNamesUpperCasedValuesAsTyped) {
  const auto spaced = ParseSelectIfText(ForeignView(), " region = North , age <> 30 ");
  ASSERT_EQ(spaced.error, "");
  ASSERT_EQ(spaced.conditions.size(), 2U);
  EXPECT_EQ(spaced.conditions[0].condition_text, "REGION=North");
  EXPECT_EQ(spaced.conditions[0].text_value, "North");
  // REGION is the seventh variable of ForeignView.
  EXPECT_EQ(spaced.conditions[0].column, 7);
  EXPECT_EQ(spaced.conditions[1].condition_text, "AGE<>30");
  EXPECT_EQ(spaced.conditions[1].byte_value, 30);
  // A numeric value goes into the field of its type only, so the text stays empty.
  EXPECT_EQ(spaced.conditions[1].text_value, "");
}

TEST(SelectIfParse, ForeignValueConversionByTypeLetter) {
  const auto result = ParseSelectIfText(
      ForeignView(), "AGE=-12,INCOME>=-32768,POP<2147483647,GDP>1.5,RATE<=+2.5e-3,AGE=.,CASEID=ab");
  ASSERT_EQ(result.error, "");
  ASSERT_EQ(result.conditions.size(), 7U);
  // Each type letter fills a field of its own. The 16-bit minimum -32768 and the 32-bit maximum
  // 2147483647 are still accepted, as are a leading plus sign and an exponent.
  EXPECT_EQ(result.conditions[0].byte_value, -12);
  EXPECT_EQ(result.conditions[1].integer_value, -32768);
  EXPECT_EQ(result.conditions[2].long_value, 2147483647);
  EXPECT_FLOAT_EQ(result.conditions[3].single_value, 1.5F);
  EXPECT_DOUBLE_EQ(result.conditions[4].double_value, 0.0025);
  // A missing value is kept as text even for a numeric column, so a non-empty text_value there
  // tells it from a number.
  EXPECT_EQ(result.conditions[5].text_value, ".");
  // CASEID is an ordinary (string) variable in foreign files.
  EXPECT_EQ(result.conditions[6].column, 1);
  EXPECT_EQ(result.conditions[6].text_value, "ab");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(result.conditions[k].text_value, "") << k;
}

TEST(SelectIfParse, TextValuesAndConditionTextAreCut) {
  const auto result =
      ParseSelectIfText(ForeignView(), "REGION=abcdefghijklmnopqrstuvwxyz0123456789");
  ASSERT_EQ(result.error, "");
  // Text values keep 12 characters, a to l. The condition text keeps 30: the 7 of "REGION=" and 23
  // more, up to w.
  EXPECT_EQ(result.conditions[0].text_value, "abcdefghijkl");
  EXPECT_EQ(result.conditions[0].condition_text, "REGION=abcdefghijklmnopqrstuvw");
}

TEST(SelectIfParse, NativeValuesBecomeCodes) {
  // 2 and - are two spellings of the same code and are both stored as "-". Only the first
  // character of a native value counts, so 1xyz becomes 1, whereas a CaseID is kept as text.
  const auto result = ParseSelectIfText(NativeView(), "X=2,X=-,Y=0,abc<>1xyz,CASEID=A12");
  ASSERT_EQ(result.error, "");
  ASSERT_EQ(result.conditions.size(), 5U);
  EXPECT_EQ(result.conditions[0].text_value, "-");
  EXPECT_EQ(result.conditions[1].text_value, "-");
  EXPECT_EQ(result.conditions[2].text_value, "0");
  EXPECT_EQ(result.conditions[3].text_value, "1");
  EXPECT_EQ(result.conditions[3].column, 3);
  EXPECT_EQ(result.conditions[4].column, kCaseIdColumn);
  EXPECT_EQ(result.conditions[4].text_value, "A12");
  // Native CaseIDs are kept to 14 characters; so is a CaseID condition.
  EXPECT_EQ(ParseSelectIfText(NativeView(), "CASEID=Czechoslovakia!").conditions[0].text_value,
            "Czechoslovakia");
}

bool Selected(const char* conditions, const char* values, const char* case_id = "") {
  const auto result = ParseSelectIfText(NativeView(), conditions);
  // An error would leave an empty list, and an empty list selects every case, so without this
  // check a mistyped condition could pass as a match.
  EXPECT_EQ(result.error, "") << conditions;
  return CaseSelected(result.conditions, NativeSelectIfCase(values, case_id));
}

TEST(SelectIfEvaluate, NativeCasesOrOverConditions) {
  // Variables X, Y, ABC.
  EXPECT_TRUE(Selected("X=1,Y=0", "111"));
  EXPECT_TRUE(Selected("X=1,Y=0", "000"));
  EXPECT_FALSE(Selected("X=1,Y=0", "011"));
  EXPECT_TRUE(Selected("X = 1", "100"));
  EXPECT_TRUE(Selected("X=2", "-00"));
  EXPECT_TRUE(Selected("X=-", "-00"));
  EXPECT_FALSE(Selected("X=2", "100"));
  // A missing value in the case counts as different from 1.
  EXPECT_TRUE(Selected("X<>1", ".00"));
  EXPECT_FALSE(Selected("X<>1", "100"));
  EXPECT_TRUE(Selected("CASEID=A12", "000", "A12"));
  // CaseIDs are compared whole; a shorter one with the same beginning does not match.
  EXPECT_FALSE(Selected("CASEID=A12", "000", "A1"));
  EXPECT_FALSE(Selected("CASEID=a12", "000", "A12"));  // values keep their case
  EXPECT_TRUE(Selected("CASEID<>A12", "000", "B7"));
}

TEST(SelectIfEvaluate, EmptyListSelectsEveryCaseShortCaseMatchesNothing) {
  EXPECT_TRUE(CaseSelected({}, NativeSelectIfCase("1", "")));
  // ABC is the third variable, but the case has one character only. A value that is not there
  // satisfies neither = nor <>, so the negated condition fails too.
  EXPECT_FALSE(Selected("ABC=1", "1"));
  EXPECT_FALSE(Selected("ABC<>1", "1"));
}

}  // namespace
}  // namespace zel

namespace zel {
namespace {

// The parser on a data set of a foreign file whose variables carry type letters.
TEST(SelectIfOnDataSet, ForeignTypesAndTheRecordsList) {
  DataSet data;
  FunctionRecord record;
  record.file_type = kFileStata;
  // AGE appears twice, as a byte in column 2 and as a long in column 8, so that the value 40000
  // shows which one was found.
  data.variables = {{"CASEID", kTypeString}, {"AGE", kTypeByte},   {"INCOME", kTypeInteger},
                    {"POP", kTypeLong},      {"GDP", kTypeSingle}, {"RATE", kTypeDouble},
                    {"REGION", kTypeString}, {"AGE", kTypeLong}};
  data.truth_table = &record;
  EXPECT_EQ(ParseSelectIf(data, "age=40000, income<-3, gdp>=2.5, rate<>.,region=North,caseid=7"),
            "");
  ASSERT_EQ(record.select_if.size(), 6U);
  // The later of two variables called AGE is found: a 32-bit one, so 40000 fits.
  EXPECT_EQ(record.select_if[0].column, 8);
  EXPECT_EQ(record.select_if[0].long_value, 40000);
  EXPECT_EQ(record.select_if[1].integer_value, -3);
  EXPECT_FLOAT_EQ(record.select_if[2].single_value, 2.5F);
  EXPECT_EQ(record.select_if[3].text_value, ".");
  EXPECT_EQ(record.select_if[4].text_value, "North");
  EXPECT_EQ(record.select_if[5].column, 1);
  // INCOME is an integer column and takes no fraction. The failed parse also clears the six
  // conditions stored by the call before it.
  EXPECT_EQ(ParseSelectIf(data, "INCOME=1.5"), "Value Out of Range: 1.5");
  EXPECT_TRUE(record.select_if.empty());
}

}  // namespace
}  // namespace zel
