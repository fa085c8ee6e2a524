// Fuzzing the ReadStat readers on one file's bytes: a file that begins "$FL" is read as an
// SPSS system file, any other as a Stata file of a later layout.
#include <span>

#include "data/foreign_case_loop.h"
#include "data/readstat_files.h"
#include "fuzz_reading.h"

namespace {

class CountingCase final : public zel::CaseSink {
 public:
  zel::ResultCode TakeCase(std::string_view values, std::string_view) override {
    count += values.size();
    return zel::kOk;
  }
  std::size_t count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace zel;
  const ReadStatFormat format = size >= 3 && bytes[0] == '$' && bytes[1] == 'F' && bytes[2] == 'L'
                                    ? ReadStatFormat::kSpssSystem
                                    : ReadStatFormat::kStata;
  ByteInput input(std::make_unique<MemoryByteSource>(std::span(bytes, size)));
  ForeignDictionary dictionary;
  if (ReadReadStatDictionary(input, format, dictionary) != kOk) return 0;
  FunctionRecord record;
  DataSet data;
  data.truth_table = &record;
  FillDataSet(data, dictionary);
  const int count = data.VariableCount();
  record.n = static_cast<std::uint16_t>(count > 12 ? 12 : (count > 0 ? count - 1 : 0));
  for (int i = 0; i <= record.n && i < count; ++i) {
    record.columns[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i + 1);
  }
  CountingCase sink;
  ForeignCaseStep step(data, sink, '-');
  if (step.Start() != kOk) return 0;
  FeedReadStatCases(input, format, dictionary, step);
  return 0;
}
