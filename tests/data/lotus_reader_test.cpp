// Lotus 1-2-3 worksheets: names from the first row, types, cells, CaseIDs and errors.
#include "data/foreign_files.h"

namespace zel::test {
namespace {

// Checks the Lotus reader on worksheets put together record by record. Labels in row 0 give the
// variable names, the first cell below a name decides the variable's type, and each later row with
// cells becomes one case. The tests chain calls on a Lotus builder, write its bytes and compare
// names, types and recorded cases. Kept reduces a sink to one letter per case, 'k' or 'r', going
// by whether the values are empty, as rejected cases are still delivered.
std::string Kept(const RecordingSink& sink) {
  std::string kept;
  for (const auto& rc : sink.cases) kept += rc.values.empty() ? 'r' : 'k';
  return kept;
}

TEST(LotusReader, NamesAndNumbersGiveFloatVariables) {
  const std::string dir = TestFolder("lotus_names");
  Lotus sheet;
  // The number in cell (0, 0) must not become a name; the label for the same cell does. Record
  // types 6 and 8 are passed over, and the prefixes ' " and ^ are not part of a name.
  sheet.Other(6, 8).Number(0, 0, 5).Label(0, 0, "'Alpha").Label(1, 0, "\"beta").Other(8, 3);
  sheet.Label(2, 0, "^Gamma Ray").Label(3, 0, "'Y");
  // Each numeric record kind is rounded alike: 0.49 gives 0, the integer 1 stays, the formula
  // result 1.5 gives 2, and 7 is out of range.
  sheet.Number(0, 1, 0.49).Integer(1, 1, 1).Formula(2, 1, 1.5).Number(3, 1, 7);
  WriteFile(dir + "x.wk1", sheet.End());
  OpenedFile file(dir, "x.wk1", kFileLotus);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"ALPHA", "BETA", "GAMMA RA", "Y"}));
  EXPECT_EQ(file.Types(), "dddd");
  // The position is the 1-based column, not a byte offset.
  EXPECT_EQ(file.data.Variable(4).position, 4U);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"ALPHA", "BETA", "GAMMA RA", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 1U);
  EXPECT_EQ(sink.cases[0].values, "012.");
}

TEST(LotusReader, RowsAreCasesAndMissingCellsAreMissing) {
  const std::string dir = TestFolder("lotus_rows");
  Lotus sheet;
  sheet.Label(0, 0, "'CASEID").Label(1, 0, "'A").Label(2, 0, "'B").Label(3, 0, "'Y");
  // A label is decoded by its first character after the prefix, so "'1" gives 1 and "'-x" gives 2.
  sheet.Label(0, 1, "'first").Label(1, 1, "'1").Label(2, 1, "'-x").Integer(3, 1, 0);
  // The cell in column 9 has no name above it and is ignored.
  sheet.Number(0, 2, 17.5).Number(1, 2, 2).Integer(3, 2, 1).Number(9, 2, 1);  // no B
  sheet.Other(24, 2);
  // Row 3 has no cells and makes no case. In this row a blank cell and an empty label both count
  // as missing.
  sheet.Integer(0, 4, -3).Blank(1, 4).Label(2, 4, "'").Label(3, 4, "'2");
  sheet.Label(0, 5, "'an identifier of twenty").Integer(1, 5, 1).Integer(2, 5, 0).Integer(3, 5, 1);
  WriteFile(dir + "x.wks", sheet.End());
  OpenedFile file(dir, "x.wks", kFileLotus);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Types(), "cccd");  // the first cell of a column decides
  EXPECT_EQ(file.record.case_ids, 1);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "B", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 4U);
  EXPECT_EQ(sink.cases[0].values, ".120");
  EXPECT_EQ(sink.cases[0].case_id, "first");
  // Column A is of character type, yet the number 2 in it is decoded by the kind of the cell
  // itself.
  EXPECT_EQ(sink.cases[1].values, ".2.1");
  EXPECT_EQ(sink.cases[1].case_id, "18");
  EXPECT_EQ(sink.cases[2].values, "...2");
  EXPECT_EQ(sink.cases[2].case_id, "-3");
  EXPECT_EQ(sink.cases[3].values, ".101");
  EXPECT_EQ(sink.cases[3].case_id, "an identifie");
  EXPECT_EQ(file.data.cases_read, 4U);
}

// Column 1 has no name, so C is variable 2 at position 3, and the value string has two characters,
// not three.
TEST(LotusReader, NamesWithAGapKeepTheirColumns) {
  const std::string dir = TestFolder("lotus_gap");
  Lotus sheet;
  sheet.Label(0, 0, "'A").Label(2, 0, "'C").Integer(0, 1, 1).Integer(1, 1, 0).Integer(2, 1, 0);
  WriteFile(dir + "x.wk1", sheet.End());
  OpenedFile file(dir, "x.wk1", kFileLotus);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.data.Variable(2).position, 3U);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "C"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 1U);
  EXPECT_EQ(sink.cases[0].values, "10");
}

TEST(LotusReader, SelectIfByTheCellsKind) {
  const std::string dir = TestFolder("lotus_select");
  Lotus sheet;
  sheet.Label(0, 0, "'AGE").Label(1, 0, "'NAME").Label(2, 0, "'Y");
  sheet.Integer(0, 1, 30).Label(1, 1, "'Ann").Integer(2, 1, 1);
  sheet.Number(0, 2, 45.5).Label(1, 2, "'Bob").Integer(2, 2, 0);
  // Here the kinds are swapped against the column types: text under AGE and a number under NAME.
  sheet.Label(0, 3, "'old").Integer(1, 3, 3).Integer(2, 3, 1);
  sheet.Label(1, 4, "'Dan").Integer(2, 4, 0);
  WriteFile(dir + "x.wk1", sheet.End());
  OpenedFile file(dir, "x.wk1", kFileLotus);
  ASSERT_EQ(file.Types(), "dcd");
  const struct {
    const char* select_if;
    // The label "old" fails every numeric comparison but is not missing, so "AGE<>." keeps it. The
    // number under NAME fails both "NAME=Bob" and "NAME<>Bob". Only row 4, without an AGE cell,
    // matches "AGE=.".
    const char* kept;
  } cases[] = {
      {"AGE>40", "rkrr"}, {"AGE<=30", "krrr"},  {"AGE=.", "rrrk"},
      {"AGE<>.", "kkkr"}, {"NAME=Bob", "rkrr"}, {"NAME<>Bob", "krrk"},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ASSERT_EQ(file.Read({"AGE", "Y"}, sink, c.select_if), kOk);
    EXPECT_EQ(Kept(sink), c.kept) << c.select_if;
  }
}

TEST(LotusReader, Errors) {
  const std::string dir = TestFolder("lotus_errors");
  Lotus many;
  for (int c = 0; c < 256; ++c)
    many.Label(static_cast<std::uint16_t>(c), 0, "'V" + std::to_string(c));
  Lotus exact;
  for (int c = 0; c < 255; ++c)
    exact.Label(static_cast<std::uint16_t>(c), 0, "'V" + std::to_string(c));
  Lotus unfinished;
  unfinished.Label(0, 0, "'A").Integer(0, 1, 1);
  Bytes cut = Lotus().Label(0, 0, "'A").Integer(0, 1, 1).End();
  // The end record takes 4 bytes, so the other 2 come off the integer cell before it.
  cut.erase(cut.end() - 6, cut.end());
  Bytes short_cell = Lotus().Label(0, 0, "'A").bytes;
  // A number cell needs 13 bytes, 5 of head and 8 of value; this body has 7.
  LotusRecordBytes(short_cell, 14, {0xFF, 0, 0, 1, 0, 1, 2});
  LotusRecordBytes(short_cell, 1, {});
  Bytes no_bof;
  LotusRecordBytes(no_bof, 15, LotusCellHead(0, 0));
  const struct {
    const char* what;
    Bytes file;
    // Errors met in the first data row already show when the names are read, because the types
    // come from there. A sheet that only lacks its end record fails later, with the cases.
    ResultCode names;
    ResultCode cases;
  } cases[] = {
      {"255 names", exact.End(), kOk, kOk},
      {"256 names", many.End(), kTooManyVariables, kTooManyVariables},
      {"no BOF", no_bof, kWrongFileSignature, kWrongFileSignature},
      {"empty file", Bytes{}, kDiskReadError, kDiskReadError},
      {"no EOF record", unfinished.bytes, kOk, kDiskReadError},
      {"record cut short", cut, kDiskReadError, kDiskReadError},
      {"cell body too short", short_cell, kWrongFileSignature, kWrongFileSignature},
  };
  for (const auto& c : cases) {
    WriteFile(dir + "x.wk1", c.file);
    OpenedFile file(dir, "x.wk1", kFileLotus);
    EXPECT_EQ(file.names_result, c.names) << c.what;
    RecordingSink sink;
    // Calls ReadCases directly, because Read would look up model names that a failed opening
    // doesn't have.
    EXPECT_EQ(ReadCases(file.data, sink, false), c.cases) << c.what;
  }
}

}  // namespace
}  // namespace zel::test
