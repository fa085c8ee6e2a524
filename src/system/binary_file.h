// Untyped files read and written in records (1, 10 or 128 bytes, or any size) with seek and
// file position in records, buffered. Failures are DOS error numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "system/result_codes.h"

namespace zel {

class BinaryFile {
 public:
  enum class Mode {
    kRead,       // existing file, read only
    kCreate,     // create or truncate, read and write
    kReadWrite,  // existing file, read and write
  };

  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  DosError Open(const std::string& path, Mode mode, std::size_t record_size = 1);
  // Reads up to `count` records into `data`; `done` tells how many whole records came.
  // Reaching the end early is not an error here.
  DosError Read(void* data, std::size_t count, std::size_t& done);
  // Reads exactly `count` records; a short file gives kDiskReadError (100).
  DosError ReadExact(void* data, std::size_t count);
  // Writes `count` records; a full disk gives kDiskFull (101).
  DosError Write(const void* data, std::size_t count);
  // Position and size in records.
  DosError Seek(std::uint64_t record);
  std::uint64_t Position() const;
  DosError Size(std::uint64_t& records);
  bool AtEnd();
  // Writes what is buffered and closes; the first failure of the file is reported.
  DosError Close();
  bool IsOpen() const { return fd_ >= 0; }
  std::size_t RecordSize() const { return record_size_; }

 private:
  DosError FlushWrites();
  DosError FillBuffer();

  int fd_ = -1;
  std::size_t record_size_ = 1;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t buffer_start_ = 0;  // file offset of buffer_[0]
  std::size_t buffer_used_ = 0;     // valid bytes in the buffer (read) or bytes to write
  std::size_t buffer_pos_ = 0;      // read position within the buffer
  bool writing_ = false;            // the buffer holds unwritten data
  std::uint64_t position_ = 0;      // byte offset of the next read or write
  DosError error_ = kNoDosError;
};

// Whole files at once.
DosError ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes);
DosError WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace zel
