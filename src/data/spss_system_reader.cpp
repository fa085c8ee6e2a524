// SPSS system files through ReadStat.
#include "data/spss_system_reader.h"

#include <array>
#include <string_view>

#include "data/foreign_single_file.h"
#include "data/readstat_files.h"

namespace zel {

namespace {

// "$FL2" begins a system file, "$FL3" a compressed one.
ResultCode ReadDictionary(ByteInput& file, ForeignDictionary& dictionary) {
  // Checked here so that another kind of file is refused before the library sees it.
  std::array<char, 4> signature{};
  std::size_t got = 0;
  ResultCode code = file.ReadUpTo(signature.data(), signature.size(), got);
  if (code != kOk) return code;
  // Covers only the bytes that were read, so a file shorter than four bytes matches neither
  // signature.
  const std::string_view head(signature.data(), got);
  if (head != "$FL2" && head != "$FL3") return kWrongFileSignature;
  // The check used up the first four bytes, which the library has to read again.
  code = file.Seek(0);
  if (code != kOk) return code;
  return ReadReadStatDictionary(file, ReadStatFormat::kSpssSystem, dictionary);
}

ResultCode FeedCases(ByteInput& file, const ForeignDictionary& dictionary, ForeignCaseStep& step) {
  return FeedReadStatCases(file, ReadStatFormat::kSpssSystem, dictionary, step);
}

}  // namespace

ResultCode SpssSystemReader::ReadVariableNames(DataSet& data) const {
  return ReadForeignFileNames(data, ReadDictionary);
}

ResultCode SpssSystemReader::ReadCases(DataSet& data, CaseSink& sink) const {
  // The library drives the loop over the cases itself, so they are fed to the step instead of
  // being fetched through a cursor.
  return ReadForeignFileCasesFed(data, sink, ReadDictionary, FeedCases, '-');
}

}  // namespace zel
