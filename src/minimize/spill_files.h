// The spill files of a large prime implicant search: one file of 10-byte working terms per
// group, "zeldmp" + group + ".zzz", kept in a scratch directory made for the run so that two
// runs never share (and overwrite) each other's groups.
#pragma once

#include <string>
#include <vector>

#include "minimize/working_term.h"
#include "system/result_codes.h"

namespace zel {

class SpillFiles {
 public:
  SpillFiles() = default;
  SpillFiles(const SpillFiles&) = delete;
  SpillFiles& operator=(const SpillFiles&) = delete;
  // Removes whatever is left: the scratch directory never outlives the run.
  ~SpillFiles();

  // Makes a fresh scratch directory inside `parent` (the system's temporary directory when
  // empty).
  ResultCode Create(const std::string& parent);
  bool IsOpen() const { return !directory_.empty(); }
  const std::string& Directory() const { return directory_; }  // ends with '/'

  static std::string FileName(int group);  // "zeldmp3.zzz"
  std::string PathOf(int group) const { return directory_ + FileName(group); }

  // Replaces the group's file with `terms`, in order.
  ResultCode WriteGroup(int group, const std::vector<WorkingTerm>& terms);
  // Reads the group's file, in order, into `terms` (replacing their contents). `memory_ok` is
  // asked before each term; when it says no, the read stops with 301.
  template <typename MemoryOk>
  ResultCode ReadGroup(int group, std::vector<WorkingTerm>& terms, MemoryOk memory_ok);

  // Deletes the group files and the directory.
  void Remove();

 private:
  ResultCode ReadBytes(int group, std::vector<std::uint8_t>& bytes);

  std::string directory_;
  int highest_group_ = -1;
};

template <typename MemoryOk>
ResultCode SpillFiles::ReadGroup(int group, std::vector<WorkingTerm>& terms, MemoryOk memory_ok) {
  std::vector<std::uint8_t> bytes;
  if (const ResultCode code = ReadBytes(group, bytes); code != kOk) return code;
  terms.clear();
  for (std::size_t at = 0; at + kWorkingTermRecordSize <= bytes.size();
       at += kWorkingTermRecordSize) {
    if (!memory_ok()) return kOutOfMemory;
    terms.push_back(DecodeWorkingTerm(bytes.data() + at));
  }
  return kOk;
}

}  // namespace zel
