// SPSS system files through ReadStat.
#include "data/spss_system_reader.h"

#include "data/foreign_single_file.h"
#include "data/readstat_files.h"

namespace zel {

namespace {

ResultCode ReadDictionary(ByteInput& file, ForeignDictionary& dictionary) {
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
  return ReadForeignFileCasesFed(data, sink, ReadDictionary, FeedCases, '-');
}

}  // namespace zel
