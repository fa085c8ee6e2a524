// Feeds arbitrary bytes to the native reader as a data matrix and as a names file: it must
// answer with a code and hand on only well-formed case records.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/data_file_reader.h"
#include "model/function_record.h"

namespace {

// Splits the input into a names file and a data matrix in a directory of its own, reads the names,
// and only if that succeeds streams the cases into a sink. The sink aborts on a record that is too
// long or holds a character outside 0, 1, - and ., which is how a broken reader shows up, since
// the result of ReadCases is not looked at.
class CheckingSink : public zel::CaseSink {
 public:
  explicit CheckingSink(std::size_t variables) : variables_(variables) {}
  zel::ResultCode TakeCase(std::string_view values, std::string_view case_id) override {
    if (values.size() > 255 || case_id.size() > 14) std::abort();
    for (const char c : values) {
      if (c != '0' && c != '1' && c != '-' && c != '.') std::abort();
    }
    (void)variables_;
    return zel::kOk;
  }

 private:
  std::size_t variables_;
};

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once per process; the process id keeps parallel fuzzing processes from overwriting each
  // other's files.
  static const std::string dir = "/tmp/zel_fuzz_native_" + std::to_string(getpid()) + "/";
  static const bool made = [] {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return !error;
  }();
  if (!made) return 0;
  // An odd byte goes to the matrix: 5 bytes give 2 for the names and 3 for the cases.
  const std::size_t half = size / 2;
  WriteFile(dir + "F.ZVN", data, half);
  WriteFile(dir + "F.ZDM", data + half, size - half);

  zel::FunctionRecord record;
  record.directory = dir;
  record.file_name = "F.ZDM";
  record.file_type = zel::kFileNative;
  zel::DataSet data_set;
  data_set.truth_table = &record;
  if (zel::ReadVariableNames(data_set) != zel::kOk) return 0;
  CheckingSink sink(static_cast<std::size_t>(data_set.VariableCount()));
  zel::ReadCases(data_set, sink, true);
  return 0;
}
