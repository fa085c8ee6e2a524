// Reading the foreign file types: cases of 13 values and a CaseID, all 13 decoded, at
// growing file sizes. The cost per case must stay the same whatever the size of the file.
#include <benchmark/benchmark.h>
#include <readstat.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "counting_sink.h"
#include "data/data_file_reader.h"
#include "model/function_record.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first whatever the machine's own byte order, so 14 becomes 0E 00. U32 and F64 are built
// on this, which makes every number in the files little-endian.
void U16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void U32(Bytes& b, std::uint32_t v) {
  U16(b, static_cast<std::uint16_t>(v));
  U16(b, static_cast<std::uint16_t>(v >> 16));
}
// The bit pattern of the double goes out unchanged, low word first, so no precision is lost on the
// way to the file.
void F64(Bytes& b, double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  U32(b, static_cast<std::uint32_t>(bits));
  U32(b, static_cast<std::uint32_t>(bits >> 32));
}
// Exactly `size` bytes: a shorter text is filled up with zeros and a longer one is cut. "CASEID"
// in a field of 8 gives six letters and two zeros, so the fields that follow keep their offsets.
void Field(Bytes& b, const std::string& s, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    b.push_back(i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
}

// Value k of case c: 0, 1 or 2, from a fixed sequence.
int ValueOf(int c, int k) {
  // The unsigned product wraps at 32 bits, which is well defined, and k from 0 to 12 shifts by 3
  // to 15 bits. Case 0 is all zeros; case 1 starts 0, 0, 1, since 2654435761 >> 5 is 82951117,
  // which leaves 1 when divided by 3.
  return static_cast<int>((static_cast<unsigned>(c) * 2654435761u >> (k + 3)) % 3);
}

// The slash at the end lets callers append a file name directly. Nothing here deletes the folder,
// so its files serve later runs too.
std::string Folder() {
  const auto dir = std::filesystem::temp_directory_path() / "zel_bench_foreign";
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

void Write(const std::string& path, const Bytes& b) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }
}

// Digits are taken from the lowest up and put in front: 100 is 3 * 30 + 10 and gives "3A". The do
// loop makes 0 come out as "0" instead of an empty text. `v` must not be negative, as the
// remainder is used as an index.
std::string Base30(int v) {
  std::string s;
  do {
    s.insert(s.begin(), "0123456789ABCDEFGHIJKLMNOPQRST"[v % 30]);
    v /= 30;
  } while (v > 0);
  return s;
}

// Writes the file of `type` with `cases` cases once and returns its name.
std::string MakeFile(zel::FileType type, int cases) {
  const std::string dir = Folder();
  // The name carries only the number of cases, and a file that exists is reused as it is. After a
  // change to a layout below or to ValueOf, the old files have to be deleted or the benchmark goes
  // on reading them.
  const std::string base = "V13_" + std::to_string(cases);
  Bytes b;
  std::string name;
  switch (type) {
    case zel::kFileGauss: {
      name = base + ".dat";
      if (std::filesystem::exists(dir + name)) return name;
      Bytes h;
      U16(h, 0xDADA);
      U32(h, 0);
      U16(h, 14);
      U32(h, 0);
      U16(h, 8);
      // The fields above take 14 bytes; zeros fill the header up to 128, where the names start.
      h.resize(128, 0);
      Field(h, "CASEID", 8);
      for (int k = 1; k <= 13; ++k) Field(h, "V" + std::to_string(k), 8);
      // The header goes to a file of its own and before the data. The check for an earlier run
      // looks at the .dat only, so the .dat must be the last one written.
      Write(dir + base + ".dht", h);
      for (int c = 0; c < cases; ++c) {
        F64(b, c);
        for (int k = 0; k < 13; ++k) F64(b, ValueOf(c, k));
      }
      break;
    }
    case zel::kFileStata: {
      // Stata 118 is written below under a name of its own: each row reads its own layout.
      name = base + "_104.dta";
      if (std::filesystem::exists(dir + name)) return name;
      b = {104, 2, 1, 0};
      U16(b, 14);
      U32(b, static_cast<std::uint32_t>(cases));
      Field(b, "bench", 32);
      // One type letter per variable, in the order of the columns. They must agree with the rows
      // below: four bytes for the case number and one for each value, 17 bytes a row.
      b.push_back('l');
      for (int k = 0; k < 13; ++k) b.push_back('b');
      Field(b, "caseid", 9);
      for (int k = 1; k <= 13; ++k) Field(b, "v" + std::to_string(k), 9);
      // Zeros for the tables between the names and the first row: 30 + 98 + 126 + 448 = 702 bytes.
      // The sizes follow from the 14 variables, so another variable changes every term of the sum.
      b.resize(b.size() + 2 * 15 + 7 * 14 + 9 * 14 + 32 * 14, 0);
      for (int c = 0; c < cases; ++c) {
        U32(b, static_cast<std::uint32_t>(c));
        for (int k = 0; k < 13; ++k) b.push_back(static_cast<std::uint8_t>(ValueOf(c, k)));
      }
      break;
    }
    case zel::kFileSystat: {
      name = base + ".sys";
      if (std::filesystem::exists(dir + name)) return name;
      U16(b, 6);
      U16(b, 14);
      U16(b, 0);
      U16(b, 2);
      U16(b, 0);
      Field(b, "CASEID", 14);
      for (int k = 1; k <= 13; ++k) Field(b, "V" + std::to_string(k), 14);
      for (int c = 0; c < cases; ++c) {
        F64(b, c);
        for (int k = 0; k < 13; ++k) F64(b, ValueOf(c, k));
        // Each row closes with two bytes after its 14 doubles, which makes 114 bytes a case.
        U16(b, 0);
      }
      break;
    }
    case zel::kFileLotus: {
      name = base + ".wk1";
      if (std::filesystem::exists(dir + name)) return name;
      // A record is its type, the length of its body and the body. The length has 16 bits, so a
      // body must stay below 65,536 bytes.
      auto record = [&](std::uint16_t t, const Bytes& body) {
        U16(b, t);
        U16(b, static_cast<std::uint16_t>(body.size()));
        b.insert(b.end(), body.begin(), body.end());
      };
      // The five bytes that every cell body starts with; the caller appends the value or the label
      // to them.
      auto cell = [](std::uint16_t col, std::uint16_t row) {
        Bytes body = {0xFF};
        U16(body, col);
        U16(body, row);
        return body;
      };
      record(0, {0x06, 0x04});
      for (int k = 0; k <= 13; ++k) {
        Bytes body = cell(static_cast<std::uint16_t>(k), 0);
        // The apostrophe is the alignment prefix of a Lotus label, not a part of the name.
        const std::string label = k == 0 ? "'CASEID" : "'V" + std::to_string(k);
        body.insert(body.end(), label.begin(), label.end());
        body.push_back(0);
        record(15, body);
      }
      for (int c = 0; c < cases; ++c) {
        // Row numbers have 16 bits, so they start again after 65,535 cases: case 65534 is in row
        // 65535 and case 65535 in row 1. Row 0 is never used again, because it holds the labels,
        // and neighbouring cases always differ in their row.
        const auto row = static_cast<std::uint16_t>(c % 65535 + 1);
        Bytes id = cell(0, row);
        // The case number is written as a double because it can pass the 16-bit range of the
        // integer cells that hold the values.
        F64(id, c);
        record(14, id);
        for (int k = 0; k < 13; ++k) {
          Bytes body = cell(static_cast<std::uint16_t>(k + 1), row);
          U16(body, static_cast<std::uint16_t>(ValueOf(c, k)));
          record(13, body);
        }
      }
      record(1, {});
      break;
    }
    // Every other type ends here, but the benchmark below passes only the SPSS export type. The
    // file is text, with numbers and the lengths of strings in base 30.
    default: {
      name = base + ".por";
      if (std::filesystem::exists(dir + name)) return name;
      std::string text = std::string(200, ' ') + std::string(256, '0') +
                         "SPSSPORTA8/202612226/120000" + "1" + "5/BENCH" + "4" + Base30(14) +
                         "/5B/";
      text += "70/6/CASEID5/8/2/5/8/2/";
      for (int k = 1; k <= 13; ++k) {
        const std::string v = "V" + std::to_string(k);
        // The length before the name is what separates it from the next tag: in "70/2/V15/8/2/"
        // the name is V1 and the 5 already belongs to what follows.
        text += "70/" + Base30(static_cast<int>(v.size())) + "/" + v + "5/8/2/5/8/2/";
      }
      text += "F";
      for (int c = 0; c < cases; ++c) {
        // The slash ends each number, since base 30 numbers vary in length: case 100 is "3A/".
        text += Base30(c) + "/";
        for (int k = 0; k < 13; ++k) text += Base30(ValueOf(c, k)) + "/";
      }
      text += "Z";
      while (text.size() % 80 != 0) text += 'Z';
      // The text is cut into lines of 80 characters. It was filled up with Z to a multiple of 80
      // first, so the last slice does not run past the end.
      for (std::size_t i = 0; i < text.size(); i += 80) {
        b.insert(b.end(), text.begin() + static_cast<std::ptrdiff_t>(i),
                 text.begin() + static_cast<std::ptrdiff_t>(i + 80));
        b.push_back('\r');
        b.push_back('\n');
      }
      break;
    }
  }
  Write(dir + name, b);
  return name;
}

void BM_ReadForeignCases(benchmark::State& state) {
  const auto type = static_cast<zel::FileType>(state.range(0));
  const int cases = static_cast<int>(state.range(1));
  zel::FunctionRecord record;
  record.directory = Folder();
  record.file_name = MakeFile(type, cases);
  record.file_type = type;
  zel::DataSet data;
  // The data set holds a pointer to the record, so the record must outlive it, and the fields set
  // after the names are read are seen by the case pass.
  data.truth_table = &record;
  if (zel::ReadVariableNames(data) != zel::kOk || data.VariableCount() != 14) {
    state.SkipWithError("could not read the names");
    return;
  }
  // Twelve conditions and the outcome use 13 columns. Columns count from 1 and CASEID is the
  // first, so the values are in columns 2 to 14.
  record.n = 12;
  for (int i = 0; i < 13; ++i)
    record.columns[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i + 2);
  if (!TimeCasePasses(state, data, cases)) return;
  state.SetLabel(zel::FileTypeName(type));
  state.SetItemsProcessed(state.iterations() * cases);
}
BENCHMARK(BM_ReadForeignCases)
    ->ArgsProduct({{zel::kFileGauss, zel::kFileLotus, zel::kFileStata, zel::kFileSpssExport,
                    zel::kFileSystat},
                   {100000, 1000000}})
    ->Unit(benchmark::kMillisecond);

// The types read through a library: delimited text (libcsv), SPSS system files and Stata
// 118 (ReadStat), written once per size with the same values as the files above.
enum class LibraryFile { kCsv, kSav, kDta118 };

// With an item size of 1, fwrite returns the number of bytes written, which is what ReadStat's
// data writer has to report.
int WriteBytes(const void* data, std::size_t size, void* file) {
  return static_cast<int>(std::fwrite(data, 1, size, static_cast<std::FILE*>(file)));
}

std::string MakeLibraryFile(LibraryFile kind, int cases) {
  const std::string dir = Folder();
  const char* extension = kind == LibraryFile::kCsv   ? ".csv"
                          : kind == LibraryFile::kSav ? ".sav"
                                                      : "_118.dta";
  const std::string name = "V13_" + std::to_string(cases) + extension;
  if (std::filesystem::exists(dir + name)) return name;
  std::FILE* file = std::fopen((dir + name).c_str(), "wb");
  if (file == nullptr) return name;
  if (kind == LibraryFile::kCsv) {
    std::fputs("CASEID", file);
    for (int k = 1; k <= 13; ++k) std::fprintf(file, ",V%d", k);
    std::fputs("\r\n", file);
    for (int c = 0; c < cases; ++c) {
      // The letter makes the CaseID column text, while the other 13 columns hold numbers.
      std::fprintf(file, "C%d", c);
      for (int k = 0; k < 13; ++k) std::fprintf(file, ",%d", ValueOf(c, k));
      std::fputs("\r\n", file);
    }
    std::fclose(file);
    return name;
  }
  readstat_writer_t* writer = readstat_writer_init();
  // A lambda without captures converts to the plain function pointer that the C library takes. The
  // open file reaches it as `f`, from the begin calls below.
  readstat_set_data_writer(writer, [](const void* data, size_t size, void* f) -> ssize_t {
    return WriteBytes(data, size, f);
  });
  std::vector<readstat_variable_t*> variables;
  variables.push_back(readstat_add_variable(writer, "caseid", READSTAT_TYPE_DOUBLE, 0));
  // The type declared here decides which insert call each row must use: doubles for the SPSS file,
  // one-byte integers for Stata.
  for (int k = 1; k <= 13; ++k) {
    variables.push_back(readstat_add_variable(
        writer, ("v" + std::to_string(k)).c_str(),
        kind == LibraryFile::kSav ? READSTAT_TYPE_DOUBLE : READSTAT_TYPE_INT8, 0));
  }
  readstat_error_t error = READSTAT_OK;
  if (kind == LibraryFile::kSav) {
    error = readstat_begin_writing_sav(writer, file, cases);
  } else {
    // The version has to be set before writing begins, because the header depends on it.
    readstat_writer_set_file_format_version(writer, 118);
    error = readstat_begin_writing_dta(writer, file, cases);
  }
  // The first error ends the loop, and the closing part of the file is then not written.
  for (int c = 0; c < cases && error == READSTAT_OK; ++c) {
    readstat_begin_row(writer);
    readstat_insert_double_value(writer, variables[0], c);
    for (int k = 0; k < 13; ++k) {
      if (kind == LibraryFile::kSav) {
        readstat_insert_double_value(writer, variables[static_cast<std::size_t>(k + 1)],
                                     ValueOf(c, k));
      } else {
        readstat_insert_int8_value(writer, variables[static_cast<std::size_t>(k + 1)],
                                   static_cast<std::int8_t>(ValueOf(c, k)));
      }
    }
    error = readstat_end_row(writer);
  }
  if (error == READSTAT_OK) readstat_end_writing(writer);
  readstat_writer_free(writer);
  std::fclose(file);
  return name;
}

void BM_ReadLibraryCases(benchmark::State& state) {
  const auto kind = static_cast<LibraryFile>(state.range(0));
  const int cases = static_cast<int>(state.range(1));
  zel::FunctionRecord record;
  record.directory = Folder();
  record.file_name = MakeLibraryFile(kind, cases);
  record.file_type = kind == LibraryFile::kCsv   ? zel::kFileDelimitedText
                     : kind == LibraryFile::kSav ? zel::kFileSpssSystem
                                                 : zel::kFileStata;
  zel::DataSet data;
  data.truth_table = &record;
  if (zel::ReadVariableNames(data) != zel::kOk || data.VariableCount() != 14) {
    state.SkipWithError("could not read the names");
    return;
  }
  record.n = 12;
  for (int i = 0; i < 13; ++i)
    record.columns[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i + 2);
  // The CaseIDs are read from column 1 in this benchmark, in addition to the 13 values.
  record.case_ids = 1;
  if (!TimeCasePasses(state, data, cases)) return;
  state.SetLabel(kind == LibraryFile::kCsv   ? "CSV"
                 : kind == LibraryFile::kSav ? "SPSS"
                                             : "Stata 118");
  state.SetItemsProcessed(state.iterations() * cases);
}
BENCHMARK(BM_ReadLibraryCases)
    ->ArgsProduct({{static_cast<int>(LibraryFile::kCsv), static_cast<int>(LibraryFile::kSav),
                    static_cast<int>(LibraryFile::kDta118)},
                   {100000, 1000000}})
    ->Unit(benchmark::kMillisecond);

// Opening a delimited text file reads every row once to type its columns.
void BM_ReadDelimitedTextNames(benchmark::State& state) {
  const int cases = static_cast<int>(state.range(0));
  zel::FunctionRecord record;
  record.directory = Folder();
  record.file_name = MakeLibraryFile(LibraryFile::kCsv, cases);
  record.file_type = zel::kFileDelimitedText;
  for (auto _ : state) {
    // A new data set for every pass, so that each one opens the file and types its columns from
    // the start.
    zel::DataSet data;
    data.truth_table = &record;
    if (zel::ReadVariableNames(data) != zel::kOk || data.VariableCount() != 14) {
      state.SkipWithError("could not read the names");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * cases);
}
BENCHMARK(BM_ReadDelimitedTextNames)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
