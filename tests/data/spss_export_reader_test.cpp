// Portable (export) files: the dictionary, base-30 values, user-missing values, the end
// mark, CaseIDs, Select If and errors.
#include "data/foreign_files.h"

namespace zel::test {
namespace {

// A case that Select If rejects still reaches the sink, with empty values, so the result has one
// letter per case read. This works only with at least one model variable, as a kept case would
// otherwise look empty too.
std::string Kept(const RecordingSink& sink) {
  std::string kept;
  for (const auto& rc : sink.cases) kept += rc.values.empty() ? 'r' : 'k';
  return kept;
}

// CASEID (string 8), A, B, Y numeric; with labels and documents between variables and data.
Portable ThreeVariables() {
  Portable p;
  // The announced count matches the four variables below. A label record "C" belongs to the
  // variable written just before it, so its place in the chain matters.
  p.Start(4).Variable(8, "CASEID").Raw("C").Str("identifier");
  p.Variable(0, "A").Raw("C").Str("first condition");
  p.Variable(0, "B").Variable(0, "Y");
  // A value label record gives the number of variables, their names, the number of labels and then
  // value and label pairs. Here A and B share 0 "no" and 1 "yes". In the next record the labelled
  // value is a string, because CASEID is one.
  p.Raw("D").Num(2).Str("A").Str("B").Num(2).Num(0).Str("no").Num(1).Str("yes");
  p.Raw("D").Num(1).Str("CASEID").Num(1).Str("K1").Str("the first");
  p.Raw("E").Num(2).Str("a document line").Str("(Entered 22-Dec-2026)");
  p.Raw("F");
  return p;
}

TEST(SpssExportReader, DictionaryAndValues) {
  const std::string dir = TestFolder("spss_values");
  Portable p = ThreeVariables();
  // Cases follow one another with no mark between them. The reader can tell where a case ends only
  // by counting four values, so each line here must supply all four in variable order.
  p.Str("K1").Num(1).Num(0).Num(1);
  p.Str("K2").Num(2).Missing().Num(0);
  p.Str("K3").Num(0.5).Num(1.5).Num(2.5);
  // The id has 20 characters, more than the declared width of 8. It must be read to its full
  // length or the next number would start inside it; the first 12 characters are kept.
  p.Str("a twenty character x").Num(0.4).Num(-0.4).Num(3);
  WriteFile(dir + "x.xpt", p.Text());
  OpenedFile file(dir, "x.xpt", kFileSpssExport);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "A", "B", "Y"}));
  EXPECT_EQ(file.Types(), "cddd");
  // Positions count from 1. CASEID takes 12 bytes whatever its declared width, and the numbers
  // take 8 each: A at 13, B at 21, Y at 29.
  EXPECT_EQ(file.data.Variable(2).position, 13U);
  EXPECT_EQ(file.data.Variable(4).position, 29U);
  EXPECT_EQ(file.record.case_ids, 1);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "B", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 4U);
  // Three model variables give four characters: a leading '.' and then the codes of A, B and Y.
  // Halves round to even, so 0.5 gives 0 while 1.5 and 2.5 both give 2, shown as '-'. The value 3
  // and a missing value both give '.', and -0.4 rounds to 0.
  const char* values[] = {".101", ".-.0", ".0--", ".00."};
  const char* ids[] = {"K1", "K2", "K3", "a twenty cha"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(sink.cases[i].values, values[i]) << i;
    EXPECT_EQ(sink.cases[i].case_id, ids[i]) << i;
  }
}

// Lines are read by line ends and cut at 80 columns: a mark only pushes blanks of the
// header out of the first line.
TEST(SpssExportReader, AByteOrderMarkAtTheStartIsPassedOver) {
  const std::string dir = TestFolder("spss_byte_order_mark");
  Portable p = ThreeVariables();
  p.Str("K1").Num(1).Num(0).Num(1);
  WriteFile(dir + "x.xpt", "\xEF\xBB\xBF" + p.Text());
  OpenedFile file(dir, "x.xpt", kFileSpssExport);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"CASEID", "A", "B", "Y"}));
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "B", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 1U);
  EXPECT_EQ(sink.cases[0].values, ".101");
  EXPECT_EQ(sink.cases[0].case_id, "K1");
}

TEST(SpssExportReader, NumericCaseIdsAreWholeNumbers) {
  const std::string dir = TestFolder("spss_numeric_ids");
  Portable p;
  // The "8" record makes 99 a user-missing value of CASEID, the variable before it; Y has none.
  p.Start(2).Variable(0, "CASEID").Raw("8").Num(99).Variable(0, "Y").Raw("F");
  // The numbers alternate between CASEID and Y. 12.5 goes down to 12 and 13.5 up to 14, both even.
  p.Num(12.5).Num(1).Num(13.5).Num(1).Num(-3.4).Num(0).Num(99).Num(1).Missing().Num(1);
  // Sixteen digits, still below 2^53, so the double holds the number exactly and the 12 characters
  // kept are its true leading digits.
  p.Num(1234567890123456.0).Num(0);
  WriteFile(dir + "x.xpt", p.Text());
  OpenedFile file(dir, "x.xpt", kFileSpssExport);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.record.case_ids, 1);
  RecordingSink sink;
  // Y is named twice because the file has no other variable besides CASEID; just the CaseIDs are
  // compared.
  ASSERT_EQ(file.Read({"Y", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 6U);
  // Rounded half to even; user- and system-missing give no CaseID; the first 12 characters.
  const char* ids[] = {"12", "14", "-3", "", "", "123456789012"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(sink.cases[i].case_id, ids[i]) << i;
}

// Tag "9" means lowest through a value, "A" a value through highest, "B" a range with two ends and
// "8" a single value, and they may be combined. The two expectations differ on purpose: with LO
// THRU 0 the value 5 has the code '.', being none of 0, 1 and 2, yet A=. rejects it because it is
// not missing.
TEST(SpssExportReader, EveryMissingSpecificationOfAVariableHolds) {
  const struct {
    const char* what;
    std::string records;  // missing-value records after variable A
    const char* codes;    // of A for the values 0, 1, 2, 5, -3
    const char* missing;  // cases that A=. selects
  } cases[] = {
      {"LO THRU 0", "9" + Base30(0) + "/", ".1-..", "krrrk"},
      {"1 THRU HI", "A" + Base30(1) + "/", "0....", "rkkkr"},
      {"range 1 to 2", "B" + Base30(1) + "/" + Base30(2) + "/", "0....", "rkkrr"},
      {"three discrete values", "8" + Base30(0) + "/8" + Base30(2) + "/8" + Base30(5) + "/",
       ".1...", "krkkr"},
      {"a range and a value", "B" + Base30(4) + "/" + Base30(6) + "/8" + Base30(0) + "/", ".1-..",
       "krrkr"},
  };
  for (const auto& c : cases) {
    const std::string dir = TestFolder("spss_missing");
    Portable p;
    // The missing-value records must directly follow variable A to apply to it. The label after
    // them checks that the reader goes on to other records of the same variable.
    p.Start(2).Variable(0, "A").Raw(c.records).Raw("C").Str("label").Variable(0, "Y").Raw("F");
    for (const double v : {0.0, 1.0, 2.0, 5.0, -3.0}) p.Num(v).Num(1);
    WriteFile(dir + "x.xpt", p.Text());
    OpenedFile file(dir, "x.xpt", kFileSpssExport);
    ASSERT_EQ(file.names_result, kOk) << c.what;
    RecordingSink sink;
    ASSERT_EQ(file.Read({"A", "Y"}, sink), kOk) << c.what;
    std::string codes;
    // With two model variables there is no leading '.', so the first character is the code of A.
    for (const auto& rc : sink.cases) codes += rc.values[0];
    EXPECT_EQ(codes, c.codes) << c.what;
    // The missing test of Select If sees user-missing values too.
    RecordingSink selected;
    // A second Read on the same open file has to start again from the first case.
    ASSERT_EQ(file.Read({"A", "Y"}, selected, "A=."), kOk);
    EXPECT_EQ(Kept(selected), c.missing) << c.what;
  }
}

TEST(SpssExportReader, StringValues) {
  const std::string dir = TestFolder("spss_strings");
  Portable p;
  // The user-missing value of FLAG is itself a string, so it is written with Str and not as a
  // base-30 number.
  p.Start(2).Variable(1, "FLAG").Raw("8").Str("9").Variable(4, "NAME").Raw("F");
  p.Str("1").Str("Ann ").Str("2").Str("Bob").Str("").Str("Cy").Str("9").Str("Dan");
  p.Str("-").Str("Ann");
  WriteFile(dir + "x.xpt", p.Text());
  OpenedFile file(dir, "x.xpt", kFileSpssExport);
  ASSERT_EQ(file.Types(), "cc");
  RecordingSink sink;
  ASSERT_EQ(file.Read({"FLAG", "NAME"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 5U);
  std::string codes;
  for (const auto& rc : sink.cases) codes += rc.values[0];
  // FLAG holds "1", "2", an empty string, "9" and "-". The empty string and the user-missing "9"
  // both give '.', and "-" is read as a don't care.
  EXPECT_EQ(codes, "1-..-");
  RecordingSink selected;
  // The comma joins alternatives: a case is kept if either holds. Cases 1 and 5 match Ann, with or
  // without the trailing blank, and case 4 has the user-missing "9". Case 3 is rejected, so an
  // empty string does not count as missing here although its code is '.'.
  ASSERT_EQ(file.Read({"FLAG", "NAME"}, selected, "NAME=Ann,FLAG=."), kOk);
  EXPECT_EQ(Kept(selected), "krrkk");
}

TEST(SpssExportReader, TheEndMarkEndsTheData) {
  const std::string dir = TestFolder("spss_end");
  Portable p;
  p.Start(2).Variable(0, "A").Variable(0, "Y").Raw("F");
  // Eighty numbers form 40 cases. Anything read past the end mark would raise the count or end in
  // an error.
  for (int i = 0; i < 40; ++i) p.Num(i % 2).Num(1);
  // The end mark in the middle of a line, with garbage after it.
  WriteFile(dir + "x.xpt", p.Text() + "garbage after the data\r\n");
  OpenedFile file(dir, "x.xpt", kFileSpssExport);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "Y"}, sink), kOk);
  EXPECT_EQ(sink.cases.size(), 40U);
  EXPECT_EQ(file.data.cases_read, 40U);
}

TEST(SpssExportReader, Errors) {
  // This file and mid_case hold the same three numbers, one whole case and half of a second. They
  // differ in how Text is called: false leaves the end mark off.
  Portable cut;
  cut.Start(2).Variable(0, "A").Variable(0, "Y").Raw("F").Num(1).Num(1).Num(0);
  Portable mid_case;
  mid_case.Start(2).Variable(0, "A").Variable(0, "Y").Raw("F").Num(1).Num(1).Num(0);
  // Announces 256 variables without writing a single one, so the count alone must be enough to
  // refuse it.
  Portable too_many;
  too_many.Start(256);
  Portable exactly;
  exactly.Start(255);
  for (int i = 0; i < 255; ++i) exactly.Variable(0, "V" + std::to_string(i));
  exactly.Raw("F");
  // The reverse of too_many: the header announces 1 variable but 256 records follow, so the limit
  // has to be tested while the records are read.
  Portable more_records;
  more_records.Start(1);
  for (int i = 0; i < 256; ++i) more_records.Variable(0, "V" + std::to_string(i));
  Portable bad_tag;
  bad_tag.Start(1).Variable(0, "A").Raw("Q").Raw("F");
  Portable bad_number;
  // X is not a base-30 digit, as those end at T. The dictionary is sound, so the error shows up
  // when the cases are read.
  bad_number.Start(1).Variable(0, "A").Raw("F").Raw("1X/");
  const struct {
    const char* what;
    std::string text;
    // Result of reading the dictionary. Where it is an error, reading the cases is expected to
    // give the same code again.
    ResultCode names;
    ResultCode cases;
  } cases[] = {
      {"no end mark", cut.Text(false), kOk, kDiskReadError},
      {"end mark inside a case", mid_case.Text(true), kOk, kDiskReadError},
      {"256 announced", too_many.Text(), kTooManyVariables, kTooManyVariables},
      {"255 variables", exactly.Text(), kOk, kOk},
      {"256 variable records", more_records.Text(), kTooManyVariables, kTooManyVariables},
      {"unknown record", bad_tag.Text(), kWrongFileSignature, kWrongFileSignature},
      {"bad number", bad_number.Text(), kOk, kWrongFileSignature},
      {"six lines only", std::string(6 * 82, ' '), kDiskReadError, kDiskReadError},
      {"empty file", "", kDiskReadError, kDiskReadError},
  };
  for (const auto& c : cases) {
    const std::string dir = TestFolder("spss_errors");
    WriteFile(dir + "x.xpt", c.text);
    OpenedFile file(dir, "x.xpt", kFileSpssExport);
    EXPECT_EQ(file.names_result, c.names) << c.what;
    RecordingSink sink;
    // ReadCases is called directly because these files have no variables in common that a model
    // could name.
    EXPECT_EQ(ReadCases(file.data, sink, false), c.cases) << c.what;
  }
}

}  // namespace
}  // namespace zel::test
