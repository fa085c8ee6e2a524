// SPSS portable (export) files.
#include "data/spss_export_reader.h"

#include "data/foreign_case_loop.h"
#include "data/foreign_reader_files.h"
#include "data/memory_guard.h"
#include "data/spss_export_format.h"

namespace zel {

ResultCode SpssExportReader::ReadVariableNames(DataSet& data) const {
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  PortableText text(*input);
  ForeignDictionary dictionary;
  std::vector<PortableVariable> variables;
  code = ReadPortableDictionary(text, dictionary, variables);
  if (code != kOk) return code;
  FillDataSet(data, dictionary);
  return kOk;
}

ResultCode SpssExportReader::ReadCases(DataSet& data, CaseSink& sink) const {
  data.cases_read = 0;
  ResultCode code = CheckHeapReserve();
  if (code != kOk) return code;
  std::unique_ptr<ByteInput> input;
  code = OpenForeignFile(PickedDataFile(data), input);
  if (code != kOk) return code;
  PortableText text(*input);
  ForeignDictionary dictionary;
  std::vector<PortableVariable> variables;
  code = ReadPortableDictionary(text, dictionary, variables);
  if (code != kOk) return code;
  PortableCaseCursor cursor(text, dictionary, variables);
  return ReadForeignCases(data, sink, cursor, '-');
}

}  // namespace zel
