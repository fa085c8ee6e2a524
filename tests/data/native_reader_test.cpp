// The native reader: names files, names from the data, case lines, CaseIDs, Select If and
// the errors it answers with.
#include "data/native_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/data_file_reader.h"
#include "data/native_file_names.h"
#include "model/function_record.h"
#include "model/select_if_condition.h"
#include "system/memory.h"

namespace zel {
namespace {

// Drives the native reader with small names files (.ZVN) and data matrices (.ZDM). The fixture
// gives each test an empty folder and a DataSet tied to a FunctionRecord; a test writes its files,
// then calls ReadAll, which reads the names first and the cases only if that succeeded.
// CollectingSink stores each case as a CaseRecord, whose equality and PrintTo let whole lists be
// compared and shown in failures. The last tests call the file-name and value-code functions
// directly, without the fixture.
struct CaseRecord {
  std::string values;
  std::string case_id;
  bool operator==(const CaseRecord&) const = default;
  friend void PrintTo(const CaseRecord& record, std::ostream* out) {
    *out << "{\"" << record.values << "\", \"" << record.case_id << "\"}";
  }
};

// Keeps a copy of each case and can break off the reading, to test how the reader passes on a
// sink's answer.
class CollectingSink : public CaseSink {
 public:
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    cases.push_back({std::string(values), std::string(case_id)});
    // The case is stored before the check, so the one that stops the read is recorded too. With
    // stop_after at 0 this never matches, since the size is at least 1 here.
    return cases.size() == stop_after ? kCancelled : kOk;
  }
  std::vector<CaseRecord> cases;
  std::size_t stop_after = 0;
};

class NativeReaderTest : public ::testing::Test {
 protected:
  // The folder is named after the test and emptied first, so no test sees the files of another or
  // of an earlier run.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ =
        std::filesystem::path(ZEL_BINARY_DIR) / "test_files" / "native_reader" / info->name();
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    // The reader gets the directory with its closing slash, as file names are appended directly.
    record_.directory = directory_.string() + "/";
    record_.file_type = kFileNative;
    record_.file_name = "DATA.ZDM";
    // Both objects are members of the fixture, so the pointer stays valid for the whole test.
    data_.truth_table = &record_;
  }

  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps CR, LF and Ctrl-Z bytes as written. The temporary stream closes at the end
    // of the statement, so the file is complete before the reader opens it.
    std::ofstream(directory_ / name, std::ios::binary) << bytes;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const DataVariable& variable : data_.variables) names.push_back(variable.name);
    return names;
  }

  // If the names can't be read, that result is returned and the sink gets no case.
  ResultCode ReadAll(CollectingSink& sink) {
    const ResultCode names = ReadVariableNames(data_);
    if (names != kOk) return names;
    return ReadCases(data_, sink, false);
  }

  std::filesystem::path directory_;
  FunctionRecord record_;
  DataSet data_;
};

// Leading blanks count among the eight characters, so "  x" becomes "  X", and "Income level" is
// cut to "INCOME L". An empty matrix is no error at this point.
TEST_F(NativeReaderTest, NamesAreTheFirstEightCharactersUpperCased) {
  Write("DATA.ZVN", "Income level\r\nage\r\n  x\r\n");
  Write("DATA.ZDM", "");
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"INCOME L", "AGE", "  X"}));
  EXPECT_EQ(record_.case_ids, 0);
  for (const DataVariable& variable : data_.variables) EXPECT_EQ(variable.type, kTypeBoolean);
}

// The CaseID line is not a variable itself, so A is the first one.
TEST_F(NativeReaderTest, ALowerCaseCaseidFirstLineMeansCaseIds) {
  Write("DATA.ZVN", "caseid\r\nA\r\nB\r\n");
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(record_.case_ids, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(NativeReaderTest, CaseidIsOnlyTheIdentifierOnTheFirstLine) {
  Write("DATA.ZVN", "A\r\nCASEID\r\n");
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(record_.case_ids, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "CASEID"}));
}

TEST_F(NativeReaderTest, AByteOrderMarkAndEmptyLastLinesAreNotNames) {
  const std::string mark = "\xEF\xBB\xBF";
  // CASEID stays visible behind the mark; blank lines at the end add no variable, a blank
  // line between names still does.
  Write("DATA.ZVN", mark + "CASEID\r\nA\r\n\r\nB\r\n\r\n   \r\n\n");
  // The mark must not end up in the first CaseID. Each CaseID gets twelve blanks appended and is
  // then cut to 14 characters: "K1" exactly fills them.
  Write("DATA.ZDM", mark + "K1,1 0 1\r\nK2,0 0 0\r\n");
  CollectingSink sink;
  ASSERT_EQ(ReadAll(sink), kOk);
  EXPECT_EQ(record_.case_ids, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "", "B"}));
  EXPECT_EQ(sink.cases,
            (std::vector<CaseRecord>{{"101", "K1            "}, {"000", "K2            "}}));
  // 255 names and an empty last line are still 255 names.
  std::string names;
  // One more blank line would make 256 names if it were counted.
  for (int k = 1; k <= 255; ++k) names += "V" + std::to_string(k) + "\r\n";
  Write("DATA.ZVN", names + "\r\n");
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(data_.VariableCount(), 255);
  // A mark ahead of a data matrix without a names file names no variable of its own.
  std::filesystem::remove(directory_ / "DATA.ZVN");
  // Three mark bytes and three values: counting the mark would give more than X1 to X3.
  Write("DATA.ZDM", mark + "0 1 1\r\n");
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"X1", "X2", "X3"}));
}

TEST_F(NativeReaderTest, WithoutANamesFileTheFirstDataLineNamesTheVariables) {
  // Blanks and commas are not counted, so "0 1,1-" has four values and gives X1 to X4. Names made
  // this way are just numbered; the line itself remains data.
  Write("DATA.ZDM", "0 1,1-\r\n1111\r\n");
  record_.case_ids = 1;  // left from an earlier reading: a file without names has no CaseIDs
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"X1", "X2", "X3", "X4"}));
  EXPECT_EQ(record_.case_ids, 0);
}

TEST_F(NativeReaderTest, TwoHundredFiftyFiveNamesAreAcceptedAndOneMoreIsError305) {
  std::string names;
  for (int k = 1; k <= 255; ++k) names += "V" + std::to_string(k) + "\r\n";
  // The CASEID line doesn't count towards the limit, so this file of 256 lines is still accepted.
  Write("DATA.ZVN", "CASEID\r\n" + names);
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(data_.VariableCount(), 255);

  Write("DATA.ZVN", names + "V256\r\n");
  EXPECT_EQ(ReadVariableNames(data_), kTooManyVariables);
}

TEST_F(NativeReaderTest, MissingFilesGiveTheDosErrorNumber) {
  // The folder exists but is empty, so the file is what is missing; further down the folder itself
  // doesn't exist, which gives the other code.
  EXPECT_EQ(ReadVariableNames(data_), kFileNotFound);
  Write("DATA.ZVN", "A\r\n");
  CollectingSink sink;
  EXPECT_EQ(ReadVariableNames(data_), kOk);
  EXPECT_EQ(ReadCases(data_, sink, false), kFileNotFound);  // names without a matrix
  record_.directory = (directory_ / "nowhere").string() + "/";
  EXPECT_EQ(ReadVariableNames(data_), kPathNotFound);
}

TEST_F(NativeReaderTest, ValuesSkipBlanksAndCommasAndDecodeEveryOtherCharacter) {
  Write("DATA.ZVN", "A\r\nB\r\nC\r\nD\r\n");
  // A tab is neither a blank nor a comma, so "1\t0" has three values, with '.' in the middle. The
  // lines have three, four or no values against four names, and the reader passes them on without
  // comparing the counts.
  Write("DATA.ZDM", "1,0,2,x\r\n0 1 - .\r\n\r\n1\t0\r\n");
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  const std::string blanks(12, ' ');  // no CaseID: the twelve blanks appended
  EXPECT_EQ(sink.cases, (std::vector<CaseRecord>{{"10-.", blanks},
                                                 {"01-.", blanks},
                                                 {"", blanks},  // an empty line: no values
                                                 {"1.0", blanks}}));
  // The empty line counts as a case as well.
  EXPECT_EQ(data_.cases_read, 4u);
}

TEST_F(NativeReaderTest, ACaseIdRunsToTheFirstComma) {
  Write("DATA.ZVN", "CASEID\r\nA\r\nB\r\nC\r\nD\r\n");
  // Blanks inside a CaseID are kept, and only the first comma ends it: "Q 1,2,x,0,1" has the
  // CaseID "Q 1" and the values "-.01". An empty CaseID leaves just the twelve appended blanks,
  // while a long one is cut at 14 characters.
  Write("DATA.ZDM", "A17,1 0 1 1\r\nLONG IDENTIFIER 123,0000\r\n,1111\r\nQ 1,2,x,0,1\r\n");
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  EXPECT_EQ(sink.cases, (std::vector<CaseRecord>{{"1011", "A17           "},
                                                 {"0000", "LONG IDENTIFIE"},
                                                 {"1111", "            "},
                                                 {"-.01", "Q 1           "}}));
}

TEST_F(NativeReaderTest, ACaseIdLineWithoutACommaEndsAtItsLineEnd) {
  Write("DATA.ZVN", "CASEID\r\nA\r\nB\r\n");
  // If the search for a comma ran past the line end, the second case would swallow C3.
  Write("DATA.ZDM", "C1,10\r\nC2 11\r\nC3,01\r\n");
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  // C2 has no values (and is dropped later as a case of the wrong length); C3 is not lost.
  EXPECT_EQ(sink.cases,
            (std::vector<CaseRecord>{
                {"10", "C1            "}, {"", "C2 11         "}, {"01", "C3            "}}));
  EXPECT_EQ(data_.cases_read, 3u);
}

TEST_F(NativeReaderTest, LineEndsOfEveryKindAndADosEndOfFileMark) {
  Write("DATA.ZVN", "A\nB\r\n");
  // LF, CR and CR LF each end a line. The Ctrl-Z behind "00" has only line ends and another Ctrl-Z
  // after it, so it closes the file and adds no value.
  Write("DATA.ZDM", "10\n01\r11\r\n00\x1a\r\n\x1a");
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(sink.cases.size(), 4u);
  EXPECT_EQ(sink.cases[3].values, "00");
}

// A Ctrl-Z ends the file only where nothing but line ends and Ctrl-Zs follow it; anywhere
// else it is a wrong value, and the cases after it are read.
TEST_F(NativeReaderTest, ACtrlZInsideTheDataIsAValueNotTheEnd) {
  // One row writes its matrix as two adjacent literals, because in "\x1a11" the digits would be
  // read as part of the hex escape. In the last row the first Ctrl-Z is a value, since "11" still
  // follows, and the second one is the end.
  const struct {
    std::string matrix;
    std::vector<std::string> values;
  } kCases[] = {
      {"10\r\n01\r\n\x1a", {"10", "01"}},
      {"10\r\n01\r\n\x1a\r\n\x1a\x1a\n\r\n", {"10", "01"}},
      {"10\r\n0\x1a\r\n11\r\n", {"10", "0.", "11"}},
      {"10\r\n\x1a"
       "11\r\n",
       {"10", ".11"}},
      {"10\r\n\x1a\r\n\r\n11\r\n\x1a", {"10", ".", "", "11"}},
  };
  Write("DATA.ZVN", "A\r\nB\r\n");
  for (const auto& c : kCases) {
    Write("DATA.ZDM", c.matrix);
    CollectingSink sink;
    EXPECT_EQ(ReadAll(sink), kOk);
    std::vector<std::string> values;
    for (const CaseRecord& one : sink.cases) values.push_back(one.values);
    // PrintToString shows the control characters as escapes, so a failing matrix can be told from
    // the others.
    EXPECT_EQ(values, c.values) << testing::PrintToString(c.matrix);
  }
}

TEST_F(NativeReaderTest, ACtrlZAtTheEndOfTheReadBufferLooksBeyondIt) {
  Write("DATA.ZVN", "A\r\nB\r\n");
  std::string matrix;
  while (matrix.size() + 3 <= 65535) matrix += "10\n";  // the buffer holds 65536 bytes
  // Fixes the length at 65535, so the Ctrl-Z added next is the last byte of the first full buffer.
  // The 21845 lines of three bytes already give that length.
  matrix.resize(65535, '\n');
  const std::size_t lines_before =
      static_cast<std::size_t>(std::count(matrix.begin(), matrix.end(), '\n'));
  matrix += '\x1a';
  // To decide what the Ctrl-Z means, the reader has to look past more than one further buffer of
  // line ends until it meets "11".
  matrix += std::string(70000, '\n') + "11\n";  // more line ends than the buffer holds
  Write("DATA.ZDM", matrix);
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  // After the lines before it come the Ctrl-Z line, 69999 empty lines and "11", which makes 70001
  // more.
  ASSERT_EQ(sink.cases.size(), lines_before + 70001);
  EXPECT_EQ(sink.cases[lines_before].values, ".");
  EXPECT_EQ(sink.cases.back().values, "11");
}

TEST_F(NativeReaderTest, ALastLineWithoutALineEndIsStillACase) {
  // The names file lacks its last line end too, so both files are tested for it.
  Write("DATA.ZVN", "A\r\nB");
  Write("DATA.ZDM", "10\r\n01");
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(sink.cases.size(), 2u);
  EXPECT_EQ(sink.cases[1].values, "01");
}

TEST_F(NativeReaderTest, OnlyTheFirst255CharactersOfAValuesTextAreRead) {
  Write("DATA.ZVN", "A\r\n");
  // In the first line the 1 is character 256 and is not read, leaving a case without values; in
  // the second it is character 255 and still counts.
  Write("DATA.ZDM", std::string(255, ' ') + "1\r\n" + std::string(254, ' ') + "1\r\n");
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  ASSERT_EQ(sink.cases.size(), 2u);
  EXPECT_EQ(sink.cases[0].values, "");
  EXPECT_EQ(sink.cases[1].values, "1");
}

TEST_F(NativeReaderTest, SelectIfRejectedCasesComeWithEmptyValues) {
  Write("DATA.ZVN", "CASEID\r\nA\r\nB\r\n");
  Write("DATA.ZDM", "K1,10\r\nK2,01\r\nK3,2-\r\n");
  SelectIfCondition on_b;
  on_b.op = kOperatorEqual;
  // Columns count from 1 without the CaseID, so 2 is B.
  on_b.column = 2;
  on_b.text_value = "-";
  SelectIfCondition on_id;
  on_id.op = kOperatorEqual;
  on_id.column = kCaseIdColumn;
  on_id.text_value = "K1";  // compared with the CaseID before padding
  // Either condition is enough: K3 is kept for its B and K1 for its CaseID, although K1 has 0 in
  // B. K2 meets neither, but still arrives with its CaseID and is counted.
  record_.select_if = {on_b, on_id};
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  EXPECT_EQ(sink.cases,
            (std::vector<CaseRecord>{
                {"10", "K1            "}, {"", "K2            "}, {"--", "K3            "}}));
  EXPECT_EQ(data_.cases_read, 3u);
}

TEST_F(NativeReaderTest, ASinkErrorStopsTheReading) {
  // No names file is needed here, as the first line supplies the single name X1.
  Write("DATA.ZDM", "1\r\n0\r\n1\r\n");
  CollectingSink sink;
  sink.stop_after = 2;
  EXPECT_EQ(ReadAll(sink), kCancelled);
  EXPECT_EQ(sink.cases.size(), 2u);
}

// A sink that takes memory per case, as the truth-table builder does.
class HungrySink : public CollectingSink {
 public:
  ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    // Asks before storing, so a refused case is not recorded, unlike the case that stops a
    // CollectingSink.
    if (!HasMemoryFor(1000)) return kOutOfMemory;
    return CollectingSink::TakeCase(values, case_id);
  }
};

TEST_F(NativeReaderTest, LowMemoryStopsTheReadingWith301) {
  Write("DATA.ZDM", "1\r\n0\r\n1\r\n0\r\n1\r\n");
  // The names are read before a budget is set, so only the reading of cases runs short.
  ASSERT_EQ(ReadVariableNames(data_), kOk);
  {
    // One byte below the reserve. The braces end this budget before the next one is set.
    ScopedMemoryBudget budget(kMemoryReserve - 1);
    CollectingSink sink;
    EXPECT_EQ(ReadCases(data_, sink, false), kOutOfMemory);
    EXPECT_TRUE(sink.cases.empty());  // checked before the first case
  }
  {
    // Room for two cases above the reserve: the third case finds too little and ends the read.
    ScopedMemoryBudget budget(kMemoryReserve + 2500);
    HungrySink sink;
    EXPECT_EQ(ReadCases(data_, sink, false), kOutOfMemory);
    EXPECT_EQ(sink.cases.size(), 2u);
    // The refused third case is already counted, so cases_read is one more than the cases
    // recorded.
    EXPECT_EQ(data_.cases_read, 3u);
  }
}

TEST_F(NativeReaderTest, EveryReadStartsFromTheBeginning) {
  Write("DATA.ZDM", "1\r\n0\r\n");
  CollectingSink sink;
  EXPECT_EQ(ReadAll(sink), kOk);
  // The names are not read again. cases_read starts over and ends at 2, while the sink keeps the
  // cases of both reads and has 4.
  EXPECT_EQ(ReadCases(data_, sink, false), kOk);
  EXPECT_EQ(data_.cases_read, 2u);
  EXPECT_EQ(sink.cases.size(), 4u);
}

TEST_F(NativeReaderTest, PickingEitherFileOpensTheSamePairWithoutRegardToCase) {
  // The two files differ in case on disk, so simply swapping the extension would miss the partner
  // on a case-sensitive file system.
  Write("DATA.ZVN", "A\r\n");
  Write("data.zdm", "1\r\n");
  const std::string dir = record_.directory;
  const NativeFilePair from_matrix = NativeFileNames(dir, "data.zdm");
  const NativeFilePair from_names = NativeFileNames(dir, "DATA.ZVN");
  EXPECT_EQ(from_matrix.names_path, dir + "DATA.ZVN");
  EXPECT_EQ(from_matrix.matrix_path, dir + "data.zdm");
  EXPECT_EQ(from_names.names_path, from_matrix.names_path);
  EXPECT_EQ(from_names.matrix_path, from_matrix.matrix_path);

  EXPECT_EQ(NativeFileNames(dir, "Data.Zdm").matrix_path, dir + "data.zdm");  // as it exists
  // Two of these spellings don't exist on disk, and each must still open the same pair.
  for (const char* picked : {"data.zdm", "DATA.ZVN", "data.zvn", "DATA.ZDM"}) {
    SCOPED_TRACE(picked);
    record_.file_name = picked;
    CollectingSink sink;
    EXPECT_EQ(ReadAll(sink), kOk);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(sink.cases.size(), 1u);
  }
}

TEST(NativeFileNames, AMissingCompanionTakesTheCaseOfThePickedExtension) {
  // A lower-case .zdm leads to .zvn and an upper-case .ZVN to .ZDM. Any other extension counts as
  // the matrix and is kept, with .ZVN for the names, and a name without an extension gets .ZVN
  // added.
  EXPECT_EQ(NativeFileNames("nowhere/", "a.zdm").names_path, "nowhere/a.zvn");
  EXPECT_EQ(NativeFileNames("nowhere/", "A.ZVN").matrix_path, "nowhere/A.ZDM");
  EXPECT_EQ(NativeFileNames("nowhere/", "A.TXT").names_path, "nowhere/A.ZVN");
  EXPECT_EQ(NativeFileNames("nowhere/", "A.TXT").matrix_path, "nowhere/A.TXT");
  EXPECT_EQ(NativeFileNames("", "PLAIN").names_path, "PLAIN.ZVN");
}

TEST(NativeValueCodes, DecodeTheFourCodes) {
  // Both 2 and '-' come out as '-', and 0 and 1 stay. Any other character except blanks and commas
  // becomes '.', so " 0 1 - 9 a ." gives six codes.
  EXPECT_EQ(NativeValueCodes("1,0,2,x"), "10-.");
  EXPECT_EQ(NativeValueCodes(" 0 1 - 9 a ."), "01-...");
}

}  // namespace
}  // namespace zel
