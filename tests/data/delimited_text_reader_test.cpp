// Delimited text files: names, column types, quoting, ragged rows, Select If, errors.
#include <filesystem>

#include "data/delimited_text_format.h"
#include "data/foreign_files.h"
#include "data/foreign_reader_files.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

std::string FixtureCopy(const std::string& dir, const std::string& name) {
  fs::copy_file(fs::path(ZEL_FIXTURES_DIR) / "csv" / name, dir + name);
  return name;
}

std::vector<std::string> Values(const RecordingSink& sink) {
  std::vector<std::string> values;
  for (const RecordedCase& c : sink.cases) values.push_back(c.values);
  return values;
}

TEST(DelimitedTextReader, QuotingRaggedRowsAndTheLastRowWithoutALineEnd) {
  const std::string dir = TestFolder("csv_quoting");
  OpenedFile file(dir, FixtureCopy(dir, "quoting.csv"), kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  // The quoted name keeps its comma-free characters: blanks and the comma go.
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"ID", "SAY\"YES\"", "NOTE", "OUTCOME"}));
  // The ragged rows do not type the columns: the second column holds only numbers.
  EXPECT_EQ(file.Types(), "cdcd");
  RecordingSink sink;
  ASSERT_EQ(file.Read({"SAY\"YES\"", "NOTE", "OUTCOME"}, sink), kOk);
  // r1 (a line end inside quotes), r2, r3 (too few fields), r4 (too many), r5, r6 (1.5
  // rounds to 2, a don't care; no line end after it).
  EXPECT_EQ(Values(sink), (std::vector<std::string>{".1.1", ".0.0", "", "", ".-.0", ".-.1"}));
  EXPECT_EQ(file.data.cases_read, 6U);
}

TEST(DelimitedTextReader, TextColumnsGoByTheirFirstCharacterNumbersAreRounded) {
  const std::string dir = TestFolder("csv_values");
  // A column with one word in it is text; the others are numbers.
  WriteFile(dir + "v.csv",
            "num,mixed,txt\n0.49,0.6,1abc\n1.5,x,-\n2.5,1.5,2\n-0.4,0,0\n3,.,NA\nNA,.,NA\n");
  OpenedFile file(dir, "v.csv", kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Types(), "dcc");
  RecordingSink sink;
  ASSERT_EQ(file.Read({"NUM", "MIXED", "TXT"}, sink), kOk);
  EXPECT_EQ(Values(sink), (std::vector<std::string>{"001", "-.-", "-1-", "000", "...", "..."}));
}

TEST(DelimitedTextReader, CaseIdsAndSelectIfNumbersAsNumbersTextsAsTexts) {
  const std::string dir = TestFolder("csv_select");
  FixtureCopy(dir, "same_semicolon.csv");
  OpenedFile file(dir, "same_semicolon.csv", kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  // The CASEID column is text whatever it holds; decimal commas make numbers.
  EXPECT_EQ(file.Types(), "cdddd");
  EXPECT_EQ(file.record.case_ids, 1);
  const struct {
    const char* select_if;
    std::vector<std::string> ids;
  } cases[] = {
      {"C=1", {"K1", "K2", "K4", "K5", "K8"}},  // "1,0" is the number 1
      {"C>1.5", {"K3"}},
      {"CASEID=K3,CASEID=Case9", {"K3"}},  // blanks are not typed into conditions
      {"Y=.", {"K5"}},
      {"B<>0", {"K3", "K5", "K7", "Case 9"}},  // a missing B is not different from 0
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ASSERT_EQ(file.Read({"A", "B", "C", "Y"}, sink, c.select_if), kOk) << c.select_if;
    std::vector<std::string> ids;
    for (const RecordedCase& r : sink.cases) {
      if (!r.values.empty()) ids.push_back(r.case_id);
    }
    EXPECT_EQ(ids, c.ids) << c.select_if;
  }
}

TEST(DelimitedTextReader, SeparatorsLineEndsAndByteOrderMarks) {
  const std::string dir = TestFolder("csv_dialects");
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> names;
    std::vector<std::string> values;
  } files[] = {
      {"lf.csv", "a,b\n1,0\n0,1\n", {"A", "B"}, {"10", "01"}},
      // An empty line is no case.
      {"crlf.CSV", "a,b\r\n1,0\r\n\r\n0,1\r\n", {"A", "B"}, {"10", "01"}},
      {"bom.csv",
       "\xEF\xBB\xBF"
       "a;b\r\n1;0\r\n",
       {"A", "B"},
       {"10"}},
      // A semicolon inside quotes, or beside a comma, does not make a semicolon file.
      {"quoted.csv", "\"a;x\",b\n1,0\n", {"A;X", "B"}, {"10"}},
      // Rows of empty fields below the data, as spreadsheets write them, are no cases.
      {"blank_rows.csv", "a,b\r\n1,0\r\n,\r\n0,1\r\n,,\r\n\"\",\r\n", {"A", "B"}, {"10", "01"}},
      {"both.csv", "a;b,c\n1;0,1\n", {"A;B", "C"}, {"11"}},  // "1;0" is a text
      {"tab.tsv", "a\tb\n1\t0\n \t1\n", {"A", "B"}, {"10", ".1"}},
  };
  for (const auto& f : files) {
    WriteFile(dir + f.name, std::string(f.text));
    OpenedFile file(dir, f.name, kFileDelimitedText);
    ASSERT_EQ(file.names_result, kOk) << f.name;
    EXPECT_EQ(file.Names(), f.names) << f.name;
    RecordingSink sink;
    ASSERT_EQ(file.Read(f.names, sink), kOk) << f.name;
    EXPECT_EQ(Values(sink), f.values) << f.name;
  }
}

TEST(DelimitedTextReader, LongNamesCutAndAnEmptyNameNumbered) {
  const std::string dir = TestFolder("csv_names");
  WriteFile(dir + "n.csv", ",Income level,caseid,\"  spaced  \"\n1,2,3,4\n");
  OpenedFile file(dir, "n.csv", kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Names(), (std::vector<std::string>{"X1", "INCOMELE", "CASEID", "SPACED"}));
  EXPECT_EQ(file.record.case_ids, 3);

  EXPECT_TRUE(file.data.Variable(1).long_name.empty());
  EXPECT_EQ(file.data.Variable(2).long_name, "Income level");
  EXPECT_FALSE(file.data.name_clash.has_value());

  // Names equal when cut are made unique, and the file is read by them.
  OpenedFile clash(dir, FixtureCopy(dir, "long_names.csv"), kFileDelimitedText);
  ASSERT_EQ(clash.names_result, kOk);
  EXPECT_EQ(clash.Names(), (std::vector<std::string>{"X1", "RESPONDE", "INCOME_2", "INCOME_3"}));
  ASSERT_TRUE(clash.data.name_clash.has_value());
  ASSERT_EQ(clash.data.name_clash->columns.size(), 2U);
  EXPECT_EQ(clash.data.name_clash->columns[0].number, 3);
  EXPECT_EQ(clash.data.name_clash->columns[1].long_name, "income_2020");
  EXPECT_EQ(clash.data.name_clash->columns[1].name, "INCOME_3");
  EXPECT_EQ(clash.data.Variable(4).long_name, "income_2020");
  RecordingSink sink;
  ASSERT_EQ(clash.Read({"INCOME_2", "INCOME_3"}, sink), kOk);
  EXPECT_EQ(Values(sink), (std::vector<std::string>{"..01", "..11"}));

  // Equal names too: the later one would hide the earlier.
  WriteFile(dir + "same.csv", "x,X\n1,0\n");
  OpenedFile twice(dir, "same.csv", kFileDelimitedText);
  ASSERT_EQ(twice.names_result, kOk);
  EXPECT_EQ(twice.Names(), (std::vector<std::string>{"X", "X2"}));
}

TEST(DelimitedTextReader, CaseIdsInUtf8KeepTheirCharacters) {
  const std::string dir = TestFolder("csv_case_ids");
  WriteFile(dir + "ids.csv",
            "caseid,y\nZ\xC3\xBCrich,1\n\xC3\x85ngstr\xC3\xB6m-v\xC3\xA4g-12,0\nK\x81,1\n");
  OpenedFile file(dir, "ids.csv", kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 3U);
  EXPECT_EQ(sink.cases[0].case_id, "Z\x81rich");
  // Twelve characters, not twelve bytes.
  EXPECT_EQ(sink.cases[1].case_id, "\x8Fngstr\x94m-v\x84g");
  // Not UTF-8: the bytes stay.
  EXPECT_EQ(sink.cases[2].case_id, "K\x81");
}

TEST(DelimitedTextReader, RowsAcrossTheReadingChunksAreWhole) {
  const std::string dir = TestFolder("csv_chunks");
  // Rows of several lengths, so that some straddle every 64 KB chunk, one of them quoted.
  std::string text = "caseid,a,y\r\n";
  std::vector<std::string> ids;
  for (int i = 0; i < 30000; ++i) {
    const std::string id =
        i % 7 == 0 ? "\"q" + std::to_string(i) + "\r\nx\"" : "c" + std::to_string(i);
    text += id + "," + std::to_string(i % 2) + "," + std::to_string((i / 2) % 2) + "\r\n";
  }
  WriteFile(dir + "long.csv", text);
  OpenedFile file(dir, "long.csv", kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "Y"}, sink), kOk);
  ASSERT_EQ(sink.cases.size(), 30000U);
  for (int i = 0; i < 30000; ++i) {
    const RecordedCase& c = sink.cases[static_cast<std::size_t>(i)];
    ASSERT_EQ(c.values, std::string(".") + char('0' + i % 2) + char('0' + (i / 2) % 2)) << i;
    const std::string id = i % 7 == 0 ? "q" + std::to_string(i) + "\r\nx" : "c" + std::to_string(i);
    ASSERT_EQ(c.case_id, id.substr(0, 12)) << i;
  }
}

TEST(DelimitedTextReader, EmptyFilesTooManyColumnsAndMissingFiles) {
  const std::string dir = TestFolder("csv_errors");
  WriteFile(dir + "empty.csv", std::string());
  OpenedFile empty(dir, "empty.csv", kFileDelimitedText);
  EXPECT_EQ(empty.names_result, kOk);
  EXPECT_EQ(empty.data.VariableCount(), 0);

  WriteFile(dir + "header.csv", std::string("a,b\r\n"));
  OpenedFile header(dir, "header.csv", kFileDelimitedText);
  ASSERT_EQ(header.names_result, kOk);
  RecordingSink sink;
  EXPECT_EQ(header.Read({"A", "B"}, sink), kOk);
  EXPECT_TRUE(sink.cases.empty());

  for (const int columns : {255, 256}) {
    std::string row;
    for (int k = 1; k <= columns; ++k) row += (k > 1 ? "," : "") + ("v" + std::to_string(k));
    WriteFile(dir + "wide.csv", row + "\n");
    OpenedFile wide(dir, "wide.csv", kFileDelimitedText);
    EXPECT_EQ(wide.names_result, columns == 255 ? kOk : kTooManyVariables) << columns;
  }

  OpenedFile missing(dir, "nothing.csv", kFileDelimitedText);
  EXPECT_EQ(missing.names_result, kFileNotFound);
}

TEST(DelimitedTextReader, ANumericCaseIdColumnComparesAsANumberAndKeepsItsCaseIds) {
  const std::string dir = TestFolder("csv_numeric_ids");
  WriteFile(dir + "ids.csv", "caseid,a,y\n007,1,0\n2,0,1\n300,1,1\n301,0,0\n.,1,1\n");
  OpenedFile file(dir, "ids.csv", kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  EXPECT_EQ(file.Types(), "ddd");
  const struct {
    const char* select_if;
    std::vector<std::string> ids;
  } cases[] = {
      {"", {"007", "2", "300", "301", ""}},  // the CaseIDs as written
      {"CASEID<=300", {"007", "2", "300"}},
      {"CASEID=7", {"007"}},
      {"CASEID>300", {"301"}},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ASSERT_EQ(file.Read({"A", "Y"}, sink, c.select_if), kOk) << c.select_if;
    std::vector<std::string> ids;
    for (const RecordedCase& r : sink.cases) {
      if (!r.values.empty()) ids.push_back(r.case_id);
    }
    EXPECT_EQ(ids, c.ids) << c.select_if;
  }
  // One CaseID that is not a number keeps the column text.
  WriteFile(dir + "mixed.csv", "caseid,a,y\n1,1,0\nK2,0,1\n");
  OpenedFile mixed(dir, "mixed.csv", kFileDelimitedText);
  ASSERT_EQ(mixed.names_result, kOk);
  EXPECT_EQ(mixed.Types(), "cdd");
}

TEST(DelimitedTextReader, AQuoteNeverClosedIsToldWithTheLineItOpenedOn) {
  const std::string dir = TestFolder("csv_open_quote");
  // Without a quote for more than the first reading chunk, then one opened on line 20002 of
  // a file whose lines end in CR LF, with lines after it that it takes in.
  std::string text = "a,y\r\n";
  for (int i = 0; i < 20000; ++i) text += "1,0\r\n";
  text += "1,\"0\r\n";
  for (int i = 0; i < 200; ++i) text += "0,1\r\n";
  WriteFile(dir + "open.csv", text);
  OpenedFile file(dir, "open.csv", kFileDelimitedText);
  ASSERT_EQ(file.names_result, kOk);
  RecordingSink sink;
  ASSERT_EQ(file.Read({"A", "Y"}, sink), kOk);
  EXPECT_EQ(sink.cases.size(), 20001U);  // as before: the rest is one value of the last case
  EXPECT_EQ(file.data.unclosed_quote_line, 20002U);

  const struct {
    const char* name;
    const char* text;
    std::uint32_t line;
  } files[] = {
      {"closed.csv", "a,y\n\"1\",0\n\"x\ny\",1\n1,0\n", 0},
      {"second.csv", "a,y\n\"1\",0\r\n\r\n1,\"1\n0,1\n", 4},  // the second quote of the file
      {"lone_cr.csv", "a,y\r1,0\r0,\"1", 3},
      {"reopened.csv", "a,y\n\"1\n2\",\"1\n1,0\n", 3},  // closed on line 3, opened again
      {"in_field.csv", "a,y\n1\"2,0\n1,0\n", 0},        // a quote inside a field opens nothing
  };
  for (const auto& f : files) {
    WriteFile(dir + f.name, std::string(f.text));
    OpenedFile opened(dir, f.name, kFileDelimitedText);
    ASSERT_EQ(opened.names_result, kOk) << f.name;
    RecordingSink cases;
    ASSERT_EQ(opened.Read({"A", "Y"}, cases), kOk) << f.name;
    EXPECT_EQ(opened.data.unclosed_quote_line, f.line) << f.name;
  }
}

// Text without quotes is split without the library: the rows must be the library's.
TEST(DelimitedTextRows, TextWithoutQuotesGivesTheLibrarysRows) {
  class Rows final : public CsvRowHandler {
   public:
    void Field(std::string_view text) override { row += "[" + std::string(text) + "]"; }
    void EndRow() override {
      // As the rows do: a row of empty fields is none.
      if (row.find_first_not_of("[]") != std::string::npos) rows.push_back(row);
      row.clear();
    }
    std::string row;
    std::vector<std::string> rows;
  };
  const std::string dir = TestFolder("csv_split");
  const struct {
    const char* text;
    char separator;
  } texts[] = {
      {"a,b\n 1 , 2 \n\t3\t,4\n", ','},
      {"a,b\r\n1,\r\n\r\n,\r\n  \r\n,,\r\n5,6", ','},
      {"a;b\r1;2\r\r3;4\r", ';'},
      {"a\tb\n 1\t2 \n\t\n3\t\t4\n x y \tz\n", '\t'},
      {"only", ','},
      {"a,b\n1,2,3\n4\n", ','},
  };
  for (const auto& t : texts) {
    const std::string text = t.text;
    Rows library;
    CsvParser parser(t.separator);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    ASSERT_EQ(parser.Feed(bytes, text.size(), library), kOk);
    ASSERT_EQ(parser.Finish(library), kOk);

    WriteFile(dir + "t.csv", text);
    std::unique_ptr<ByteInput> input;
    ASSERT_EQ(OpenForeignFile(dir + "t.csv", input), kOk);
    DelimitedTextRows rows(*input, t.separator);
    std::vector<std::string> split;
    for (bool have_row = true;;) {
      ASSERT_EQ(rows.Next(have_row), kOk);
      if (!have_row) break;
      std::string row;
      for (std::size_t k = 0; k < rows.FieldCount(); ++k)
        row += "[" + std::string(rows.Field(k)) + "]";
      split.push_back(row);
    }
    EXPECT_EQ(split, library.rows) << text;
  }
}

TEST(DelimitedTextNumber, ReadsDecimalNumbersOnly) {
  const struct {
    const char* text;
    bool decimal_comma;
    std::optional<double> number;
  } cases[] = {
      {"1", false, 1.0},  {" -0.5 ", false, -0.5}, {"+2", false, 2.0},   {"1e2", false, 100.0},
      {".5", false, 0.5}, {"1,5", true, 1.5},      {"1,5", false, {}},   {"inf", false, {}},
      {"nan", false, {}}, {"0x10", false, {}},     {"1.2.3", false, {}}, {"", false, {}},
      {"-", false, {}},   {"TRUE", false, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DelimitedTextNumber(c.text, c.decimal_comma), c.number) << c.text;
  }
  for (const char* missing : {"", " ", ".", "NA", " NA "}) EXPECT_TRUE(IsMissingText(missing));
  for (const char* present : {"na", "0", "N/A", "-"}) EXPECT_FALSE(IsMissingText(present));
}

}  // namespace
}  // namespace zel::test
