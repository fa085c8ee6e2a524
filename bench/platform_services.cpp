// Costs of the platform services that run per case or per key: the free-memory query, record
// reads through the buffer, drawing a full screen and decoding terminal input.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "system/binary_file.h"
#include "system/memory.h"
#include "terminal/input_decoder.h"
#include "terminal/screen.h"

namespace {

void BM_HasMemoryFor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zel::HasMemoryFor(64));
}
BENCHMARK(BM_HasMemoryFor);

void BM_ReadTenByteRecords(benchmark::State& state) {
  const std::string path = std::string(ZEL_BENCH_TMP) + "/bench_records.bin";
  // 1 << 20 bytes make 104,857 whole records of 10 bytes, with 6 bytes left over.
  std::vector<std::uint8_t> bytes(1 << 20, 7);
  zel::WriteWholeFile(path, bytes);
  for (auto _ : state) {
    // Opened anew in each iteration so that the reads start at the first record; opening and
    // closing are therefore part of the measured time.
    zel::BinaryFile file;
    file.Open(path, zel::BinaryFile::Mode::kRead, 10);
    char record[10];
    // Starts at 1 to enter the loop, which ends at the first read that does not report one whole
    // record.
    std::size_t done = 1;
    while (done == 1) file.Read(record, 1, done);
    file.Close();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * (1 << 20));
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadTenByteRecords);

void BM_DrawFullScreen(benchmark::State& state) {
  zel::Screen screen;
  const std::string line(80, 'x');
  for (auto _ : state) {
    for (int row = 1; row <= zel::kScreenRows; ++row)
      screen.WriteHighlighted(1, row, 0x17, 0x1F, line);
    benchmark::DoNotOptimize(screen.Cells().data());
  }
}
BENCHMARK(BM_DrawFullScreen);

void BM_DecodeKeys(benchmark::State& state) {
  // Three letters, cursor up, Ctrl+Right, Alt+x, a mouse press at column 10, row 5, and a two-byte
  // UTF-8 letter. The x may follow \x1b directly because it is no hex digit; a letter from a to f
  // would become part of the escape.
  const std::string input = "abc\x1b[A\x1b[1;5C\x1bx\x1b[<0;10;5M\xc3\xa4";
  for (auto _ : state) {
    zel::InputDecoder decoder;
    decoder.Feed(input, 0);
    zel::InputEvent event;
    while (decoder.Next(event)) benchmark::DoNotOptimize(event);
  }
}
BENCHMARK(BM_DecodeKeys);

}  // namespace
