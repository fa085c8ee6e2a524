// Stata data files: the early layout by its own reader, every later one through ReadStat.
#include "data/stata_reader.h"

#include <array>
#include <cstring>

#include "data/foreign_single_file.h"
#include "data/readstat_files.h"
#include "data/stata_format.h"

namespace zel {

namespace {

// Looks at the start of the file and goes back to it.
ResultCode IsEarlyLayoutFile(ByteInput& file, bool& early) {
  // Eleven bytes hold the whole tag. A shorter file is no error here: it is judged by the bytes
  // that arrived.
  std::array<std::uint8_t, kStataTagLength> head{};
  std::size_t got = 0;
  ResultCode code = file.Seek(0);
  if (code == kOk) code = file.ReadUpTo(head.data(), head.size(), got);
  // ReadStataDictionary reads on from the current position, so the bytes looked at must be given
  // back.
  if (code == kOk) code = file.Seek(0);
  // Set even when a read failed, so callers test the returned code before they use it.
  early = IsEarlyStataLayout(std::span(head.data(), got));
  return code;
}

ResultCode ReadAnyStataDictionary(ByteInput& file, ForeignDictionary& dictionary) {
  bool early = true;
  const ResultCode code = IsEarlyLayoutFile(file, early);
  if (code != kOk) return code;
  if (early) return ReadStataDictionary(file, dictionary);
  return ReadReadStatDictionary(file, ReadStatFormat::kStata, dictionary);
}

ResultCode FeedAnyStataCases(ByteInput& file, const ForeignDictionary& dictionary,
                             ForeignCaseStep& step) {
  // The layout is found again from the file itself, since the dictionary does not record which
  // reader filled it.
  bool early = true;
  ResultCode code = IsEarlyLayoutFile(file, early);
  if (code != kOk) return code;
  if (!early) return FeedReadStatCases(file, ReadStatFormat::kStata, dictionary, step);
  // The type list and names end at 42 + 10n, well before the records: with two variables at 62,
  // while the data start at 164.
  code = file.Seek(dictionary.data_position);
  if (code != kOk) return code;
  StataCaseCursor cursor(file, dictionary);
  return FeedForeignCases(cursor, step);
}

}  // namespace

ResultCode StataReader::ReadVariableNames(DataSet& data) const {
  return ReadForeignFileNames(data, ReadAnyStataDictionary);
}

ResultCode StataReader::ReadCases(DataSet& data, CaseSink& sink) const {
  return ReadForeignFileCasesFed(data, sink, ReadAnyStataDictionary, FeedAnyStataCases, '-');
}

}  // namespace zel
