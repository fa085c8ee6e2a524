// Validating the build dialog's entries, its messages, and the pick-list text rules.
#include "truthtable/build_entries.h"

#include <gtest/gtest.h>

#include "model/function_record.h"
#include "model/truth_table_model.h"

namespace zel {
namespace {

// Checks how the dialog's four text fields turn into column numbers in a record, or into a problem
// that carries a message number, a field and a text. The fixture keeps one data set pointing at
// one record, so a successful Validate leaves its result there for the test to read, and the next
// call replaces it. A second fixture swaps in names that contain the separators themselves and
// runs the same path. The way back, from record to field text, is tested as well. The closing
// tests need no fixture, because they only compare pick-list strings.
class BuildEntriesTest : public ::testing::Test {
 protected:
  BuildEntriesTest() {
    // 1 A, 2 B, 3 C, 4 D, 5 ABC, 6.. V1 to V13
    for (const char* name : {"A", "B", "C", "D", "ABC"}) data_.variables.push_back({name});
    // Thirteen names are one more than the 12 independents allowed, so V1-V13 breaks the limit
    // with names that all exist.
    for (int k = 1; k <= 13; ++k) data_.variables.push_back({"V" + std::to_string(k)});
    record_.file_type = kFileNative;
    data_.truth_table = &record_;
  }
  BuildProblem Validate(const char* dependent, const char* independent, const char* missing = "",
                        const char* select_if = "") {
    return ValidateBuildEntries(data_, {dependent, independent, missing, select_if});
  }
  // The loop includes index n, because the dependent sits right behind the n independents: "A,B C"
  // with dependent ABC has n = 3 and gives 1, 2, 3, 5.
  std::vector<int> Columns() const {
    std::vector<int> out;
    for (int i = 0; i <= record_.n; ++i) out.push_back(record_.columns[i]);
    return out;
  }
  DataSet data_;
  FunctionRecord record_;
};

TEST_F(BuildEntriesTest, SeparatorsAndRanges) {
  struct Case {
    const char* independent;
    std::vector<int> columns;  // dependent (ABC, 5) last
  };
  // A range follows file order. "-B" has no start and begins at column 1, giving 1 and 2, while
  // "D-A" runs backwards and yields only its first name, column 4. The list keeps the typed order,
  // so "V2-V3,A" puts 7 and 8 before 1.
  const Case cases[] = {
      {"A,B C", {1, 2, 3, 5}},
      {"A B,C", {1, 2, 3, 5}},
      {" a , b ,c ", {1, 2, 3, 5}},
      {"V1-V4", {6, 7, 8, 9, 5}},
      {"D-A", {4, 5}},
      {"-B", {1, 2, 5}},
      {"A", {1, 5}},
      {"A B", {1, 2, 5}},
      {"V2-V3,A", {7, 8, 1, 5}},
      {"V1 - V3", {6, 7, 8, 5}},
  };
  for (const Case& c : cases) {
    const BuildProblem problem = Validate("abc", c.independent);
    EXPECT_EQ(problem.message, 0) << c.independent << " " << problem.text;
    // The record is compared only after message 0, since a rejected entry promises no usable
    // columns.
    if (problem.message == 0) {
      EXPECT_EQ(Columns(), c.columns) << c.independent;
    }
  }
}

TEST_F(BuildEntriesTest, MessagesFieldsAndTexts) {
  struct Case {
    const char* dependent;
    const char* independent;
    const char* missing;
    const char* select_if;
    int message;
    BuildField field;
    std::vector<std::string> lines;
  };
  // A dependent of blanks counts as empty. In "A B A C B" the name reported is B, although A is
  // the first to repeat when reading from the left. The two message 6 rows reach thirteen names by
  // a list and by a range, so the limit holds for expanded ranges too.
  const Case cases[] = {
      {"  ",
       "A",
       "",
       "",
       2,
       BuildField::kDependent,
       {" Please Specify a Dependent Variable! ", " Use Alt-V to display a list of ",
        " Variable Names for this File. "}},
      {"D",
       "",
       "",
       "",
       3,
       BuildField::kIndependent,
       {" Please Specify Some Independent Variables! ", " The Minimum is 3 and the Maximum is 12. ",
        " Use Alt-V to display a list of Variable ", " Names for this File. "}},
      {"D",
       "A ZZ",
       "",
       "",
       1,
       BuildField::kIndependent,
       {" Cannot Find Variable: ZZ ", " Use Alt-V to display a list of ",
        " Variable Names for this File. "}},
      // Names are cut to 8 characters.
      {"D",
       "v1xxxxxxxx",
       "",
       "",
       1,
       BuildField::kIndependent,
       {" Cannot Find Variable: V1XXXXXX "}},
      {"D", "A", "qq", "", 1, BuildField::kMissing, {" Cannot Find Variable: QQ "}},
      {"nope", "A", "", "", 1, BuildField::kDependent, {" Cannot Find Variable: NOPE "}},
      {"D",
       "V1-",
       "",
       "",
       5,
       BuildField::kIndependent,
       {" Variable Range Not Completely Specified. "}},
      {"D", "A", "B-", "", 5, BuildField::kMissing, {" Variable Range Not Completely Specified. "}},
      {"D",
       "V1 V2 V3 V4 V5 V6 V7 V8 V9 V10 V11 V12 V13",
       "",
       "",
       6,
       BuildField::kIndependent,
       {" Too Many Independent Variables Specified. ", " The Maximum Number is 12."}},
      {"D", "V1-V13", "", "", 6, BuildField::kIndependent, {}},
      {"A",
       "B,C,A",
       "",
       "",
       4,
       BuildField::kIndependent,
       {" A is Used More than Once in the Truth Table. "}},
      {"D",
       "A B A C B",
       "",
       "",
       4,
       BuildField::kIndependent,
       {" B is Used More than Once in the Truth Table. "}},
      {"D",
       "A,B",
       "",
       "A>1",
       11,
       BuildField::kSelectIf,
       {" The following Select If condition has caused ", " an error:", "   Illegal Operator: > "}},
  };
  for (const Case& c : cases) {
    const BuildProblem problem = Validate(c.dependent, c.independent, c.missing, c.select_if);
    const std::string what = std::string(c.dependent) + "|" + c.independent + "|" + c.missing;
    EXPECT_EQ(problem.message, c.message) << what;
    EXPECT_EQ(problem.field, c.field) << what;
    const auto lines = BuildMessageLines(problem);
    // Only the lines a row lists are compared, from the top, so a row may give just the first line
    // or none at all. The ASSERT keeps lines[k] inside the vector when the message is shorter than
    // expected.
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      ASSERT_LT(k, lines.size()) << what;
      EXPECT_EQ(lines[k], c.lines[k]) << what;
    }
  }
}

TEST_F(BuildEntriesTest, DependentBlanksRemovedAndUpperCased) {
  for (const char* dependent : {"abc", "a b c", " ABC "}) {
    ASSERT_EQ(Validate(dependent, "A B").message, 0) << dependent;
    // Index 2 is the dependent's place here, as A and B fill 0 and 1.
    EXPECT_EQ(record_.columns[2], 5) << dependent;
  }
}

TEST_F(BuildEntriesTest, MissingColumnsAndMask) {
  ASSERT_EQ(Validate("D", "A B C", "V9 abc, d c").message, 0);
  // The missing list holds data columns in typed order: V9 comes after five other names, hence 5 +
  // 9 = 14.
  EXPECT_EQ(record_.missing_columns[0], 14);
  EXPECT_EQ(record_.missing_columns[1], 5);
  EXPECT_EQ(record_.missing_columns[2], 4);
  EXPECT_EQ(record_.missing_columns[3], 3);
  // Columns count from 1, so 0 can mark the end of the list.
  EXPECT_EQ(record_.missing_columns[4], 0);
  // The mask is counted in model positions, not data columns, so n and the columns must be in the
  // record before this call.
  SetMissingMask(record_);
  // C is model variable 3 (bit 2), D the dependent (bit 3); V9 and ABC are not in the model.
  EXPECT_EQ(record_.missing_mask, 0b1100);
}

TEST_F(BuildEntriesTest, SelectIfReplacesTheList) {
  ASSERT_EQ(Validate("D", "A", "", "a=1, b=0").message, 0);
  EXPECT_EQ(record_.select_if.size(), 2U);
  // An empty Select If has to clear the two conditions of the call before; otherwise they would go
  // on filtering cases.
  ASSERT_EQ(Validate("D", "A", "", "").message, 0);
  EXPECT_TRUE(record_.select_if.empty());
}

TEST_F(BuildEntriesTest, EntriesFromAnExistingTruthTable) {
  EXPECT_EQ(EntriesFromRecord(data_).independent, "");
  ASSERT_EQ(Validate("D", "A,B C", "c d", "A=1,B=-").message, 0);
  // The entries are shown by name, so the names must match the columns before the record is read
  // back. Variable() takes the same 1-based number that columns holds.
  for (int i = 0; i <= record_.n; ++i) {
    record_.variable_names[i] = data_.Variable(record_.columns[i]).name;
  }
  SetMissingMask(record_);
  const BuildEntries entries = EntriesFromRecord(data_);
  EXPECT_EQ(entries.dependent, "D");
  EXPECT_EQ(entries.independent, "A B C");
  // The field was typed as "c d" but comes back with the dependent D first: typing order is not
  // kept for the missing list.
  EXPECT_EQ(entries.missing, "D C");
  EXPECT_EQ(entries.select_if, "A=1,B=-");
}

// Names as a names file or a worksheet gives them: with a blank ("Income level"), a "-"
// or a "," inside, or blanks at the end.
class WholeNamesTest : public BuildEntriesTest {
 protected:
  WholeNamesTest() {
    // The base constructor has already added 18 names. Without this clear, INCOME L would be
    // column 19 and not 1.
    data_.variables.clear();
    // 1 INCOME L, 2 INCOME, 3 L, 4 A-B, 5 A, 6 B, 7 X,Y, 8 AGE (blanks behind), 9 Y
    for (const char* name : {"INCOME L", "INCOME", "L", "A-B", "A", "B", "X,Y", "AGE   ", "Y"}) {
      data_.variables.push_back({name});
    }
  }
};

TEST_F(WholeNamesTest, ListFieldsTakeSuchNamesWholeTheLongestFirst) {
  struct Case {
    const char* independent;
    std::vector<int> columns;  // dependent (Y, 9) last
  };
  // Most whole names here have parts that are variables too, so a wrong split would still find
  // columns: INCOME L could pass as 2 and 3. AGE matches without the blanks stored behind it.
  const Case cases[] = {
      {"INCOME L", {1, 9}},
      {"income l, A-B", {1, 4, 9}},
      {"INCOME L INCOME L", {1, 1, 9}},  // then message 4
      {"INCOME", {2, 9}},
      {"INCOME A", {2, 5, 9}},
      {"X,Y AGE", {7, 8, 9}},
      {"A-B-AGE", {4, 5, 6, 7, 8, 9}},  // a range from a whole name to another
      {"A - B", {5, 6, 9}},             // with blanks around "-" it is a range again
      {"INCOME LA", {}},                // not the name: INCOME, then LA is not found
  };
  for (const Case& c : cases) {
    const BuildProblem problem = Validate("y", c.independent);
    // An empty column list marks the row whose lookup must fail.
    if (c.columns.empty()) {
      EXPECT_EQ(problem.message, 1) << c.independent;
      EXPECT_EQ(problem.text, "LA") << c.independent;
    } else if (std::string(c.independent) == "INCOME L INCOME L") {
      EXPECT_EQ(problem.message, 4) << c.independent;
      EXPECT_EQ(problem.text, "INCOME L") << c.independent;
    } else {
      EXPECT_EQ(problem.message, 0) << c.independent << " " << problem.text;
      EXPECT_EQ(Columns(), c.columns) << c.independent;
    }
  }
  // The missing field follows the same rule: the comma inside X,Y does not split it into X and Y.
  ASSERT_EQ(Validate("y", "A", "income l, X,Y").message, 0);
  EXPECT_EQ(record_.missing_columns[0], 1);
  EXPECT_EQ(record_.missing_columns[1], 7);
}

TEST_F(WholeNamesTest, TheDependentFieldTakesSuchANameWhole) {
  // The whole text is matched against the file's names in any letter case, with a leading blank
  // ignored. Y must still be found by itself although it also ends X,Y.
  const std::pair<const char*, int> cases[] = {{"INCOME L", 1}, {"income l", 1}, {" Income L", 1},
                                               {"AGE", 8},      {"X,Y", 7},      {"Y", 9}};
  for (const auto& [dependent, column] : cases) {
    ASSERT_EQ(Validate(dependent, "A B").message, 0) << dependent;
    EXPECT_EQ(record_.columns[2], column) << dependent;
  }
  // The letters run together are no name of the file.
  EXPECT_EQ(Validate("INCOMEL", "A B").message, 1);
}

TEST_F(WholeNamesTest, SelectIfTakesSuchNamesWholeAndShowsThemAgain) {
  // Five commas-and-blanks pieces could be read here, but the comma in X,Y belongs to the name, so
  // there are four conditions. Blanks around "=" are allowed.
  ASSERT_EQ(Validate("Y", "A B", "", "INCOME L=1, a-b = 0,X,Y=-,AGE=1").message, 0);
  ASSERT_EQ(record_.select_if.size(), 4U);
  EXPECT_EQ(record_.select_if[0].column, 1);
  EXPECT_EQ(record_.select_if[0].condition_text, "INCOME L=1");
  EXPECT_EQ(record_.select_if[1].column, 4);
  EXPECT_EQ(record_.select_if[2].column, 7);
  EXPECT_EQ(record_.select_if[2].text_value, "-");
  EXPECT_EQ(record_.select_if[3].column, 8);
  // Building again shows the entries, which read back to the same truth table.
  for (int i = 0; i <= record_.n; ++i) {
    record_.variable_names[i] = data_.Variable(record_.columns[i]).name;
  }
  ASSERT_EQ(Validate("Y", "INCOME L X,Y").message, 0);
  // The model has changed from A and B to INCOME L and X,Y, so the names are copied again; the old
  // ones would give entries for the wrong columns.
  for (int i = 0; i <= record_.n; ++i) {
    record_.variable_names[i] = data_.Variable(record_.columns[i]).name;
  }
  ASSERT_EQ(Validate("Y", "INCOME L X,Y", "", "INCOME L=1,X,Y=0").message, 0);
  const BuildEntries entries = EntriesFromRecord(data_);
  EXPECT_EQ(entries.select_if, "INCOME L=1,X,Y=0");
  // The text made from the record goes through validation once more, which proves that the commas
  // in the joined conditions are still split at the right places.
  ASSERT_EQ(ValidateBuildEntries(data_, entries).message, 0);
  EXPECT_EQ(Columns(), (std::vector<int>{1, 7, 9}));
  EXPECT_EQ(record_.select_if.size(), 2U);
  // More letters after such a name make another name, which is not found.
  EXPECT_EQ(Validate("Y", "A", "", "INCOME LX=1").text, "Can't Find Variable: INCOMELX");
}

TEST_F(WholeNamesTest, PickedNamesGoInWholeAndStayWhole) {
  const std::vector<std::string> whole = WholeMatchNames(data_);
  // Only names with a blank, "-" or "," in them are listed, in file order. AGE is included for its
  // blanks at the end, which stay in this list.
  EXPECT_EQ(whole, (std::vector<std::string>{"INCOME L", "A-B", "X,Y", "AGE   "}));
  struct Case {
    BuildField field;
    const char* text;
    std::vector<std::string> names;
    const char* result;
  };
  // A picked name is compared with whole names in the field. INCOME is therefore added beside
  // INCOME L, while INCOME L is not added to "income l", whose letters stay as typed. The blanks
  // behind AGE are not inserted.
  const Case cases[] = {
      {BuildField::kIndependent, "", {"INCOME L", "AGE   "}, "INCOME L AGE"},
      {BuildField::kIndependent, "X,Y", {"A-B"}, "X,Y A-B"},  // its comma stays
      {BuildField::kIndependent, "A,X,Y", {"B"}, "A X,Y B"},  // the others' go
      {BuildField::kIndependent, "INCOME L", {"INCOME"}, "INCOME L INCOME"},
      {BuildField::kIndependent, "income l", {"INCOME L"}, "income l"},
      {BuildField::kMissing, "A-B", {"A", "B"}, "A-B A B"},
      {BuildField::kDependent, "A", {"INCOME L"}, "INCOME L"},
      {BuildField::kSelectIf, "A=1,", {"X,Y"}, "A=1, X,Y"},
  };
  for (const Case& c : cases) {
    const std::string result = InsertPickedNames(c.field, c.text, c.names, whole);
    EXPECT_EQ(result, c.result) << c.text;
  }
}

TEST(BuildPickList, EntriesTitlesAndMarking) {
  // The type starts after 11 characters, whatever the length of the name.
  EXPECT_EQ(PickListEntry({"A", kTypeBoolean}), "A          (Boolean)");
  EXPECT_EQ(PickListEntry({"INCOME", kTypeDouble}), "INCOME     (Float)");
  // The file's own name beside the cut one, on the screen's code page.
  EXPECT_EQ(PickListEntry({"MEANCON2", kTypeDouble, 3, "mean concave points"}),
            "MEANCON2   (Float)    mean concave points");
  // The literals are split because a hex escape takes every hex digit that follows, and the "b"
  // and "e" of the name would be read into it. The two-byte letter becomes one byte on the screen.
  EXPECT_EQ(PickListEntry({"UBERLEBT", kTypeByte, 4,
                           "\xC3\xBC"
                           "berlebt"}),
            "UBERLEBT   (Byte)     \x81"
            "berlebt");
  // Sixty letters are cut to 41 plus three dots, 44 in all.
  EXPECT_EQ(PickListEntry({"Q", kTypeDouble, 5, std::string(60, 'q')}),
            "Q          (Float)    " + std::string(41, 'q') + "...");
  EXPECT_EQ(PickListTitle(BuildField::kMissing), std::string("Missing to Don't Care"));
  EXPECT_TRUE(PickListMarksOne(BuildField::kDependent));
  EXPECT_TRUE(PickListMarksOne(BuildField::kSelectIf));
  EXPECT_FALSE(PickListMarksOne(BuildField::kIndependent));
}

TEST(BuildPickList, InsertingMarkedNames) {
  struct Case {
    BuildField field;
    const char* text;
    std::vector<std::string> names;
    const char* result;
  };
  // Names already there are skipped in any letter case, but only as whole names: "a,b" contains A,
  // not AB. List fields come out separated by blanks, the dependent is replaced, and Select If
  // keeps its text and gets the name behind it.
  const Case cases[] = {
      {BuildField::kDependent, "OLD", {"NEW"}, "NEW"},
      {BuildField::kIndependent, "", {"A", "B"}, "A B"},
      {BuildField::kIndependent, "A,B", {"B", "C"}, "A B C"},
      {BuildField::kIndependent, "a,b", {"A", "AB"}, "a b AB"},
      {BuildField::kMissing, "AB", {"A"}, "AB A"},
      {BuildField::kSelectIf, "A=1,", {"B"}, "A=1, B"},
      {BuildField::kSelectIf, "", {"B"}, "B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InsertPickedNames(c.field, c.text, c.names), c.result) << c.text;
  }
}

}  // namespace
}  // namespace zel
