// GAUSS data sets: the header file (.DHT) beside the data file (.DAT).
#include "data/gauss_reader.h"

#include "data/foreign_case_loop.h"
#include "data/foreign_reader_files.h"
#include "data/gauss_format.h"
#include "data/memory_guard.h"
#include "system/file_services.h"

namespace zel {

namespace {

// Reads a GAUSS data set from its two files, whether the header or the data file was picked. Both
// passes check the heap reserve and parse the header; the case pass then opens the data file and
// walks it with a cursor built on that dictionary. The header input is released before the data
// file is opened.
ResultCode ReadHeader(const DataSet& data, ForeignDictionary& dictionary) {
  std::unique_ptr<ByteInput> header;
  const ResultCode code = OpenForeignFile(CompanionPath(PickedDataFile(data), ".DHT"), header);
  if (code != kOk) return code;
  return ReadGaussDictionary(*header, dictionary);
}

}  // namespace

ResultCode GaussReader::ReadVariableNames(DataSet& data) const {
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadHeader(data, dictionary);
  if (code != kOk) return code;
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode GaussReader::ReadCases(DataSet& data, CaseSink& sink) const {
  // Reset before the first check, so a pass that fails early leaves no old count behind.
  data.cases_read = 0;
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  ForeignDictionary dictionary;
  code = ReadHeader(data, dictionary);
  if (code != kOk) return code;
  const std::string picked = PickedDataFile(data);
  // A picked file with any extension other than .DHT is taken as the data file itself.
  const std::string data_path =
      SameTextIgnoringCase(ExtensionOf(picked), ".DHT") ? CompanionPath(picked, ".DAT") : picked;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(data_path, input);
  if (code != kOk) return code;
  GaussCaseCursor cursor(*input, dictionary);
  return ReadForeignCases(data, sink, cursor, '2');
}

}  // namespace zel
