// Buffered reading of a data file's bytes, from a file or from memory, with DOS error codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "system/binary_file.h"
#include "system/result_codes.h"

namespace zel {

// Where the bytes come from. ReadSome answers 0 bytes only at the end.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual ResultCode ReadSome(std::uint8_t* out, std::size_t size, std::size_t& got) = 0;
  virtual ResultCode SeekTo(std::uint64_t position) = 0;
  virtual ResultCode Size(std::uint64_t& size) = 0;
};

// Bytes held by the caller (tests, fuzzing). The span must outlive the source.
class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  ResultCode ReadSome(std::uint8_t* out, std::size_t size, std::size_t& got) override;
  ResultCode SeekTo(std::uint64_t position) override;
  ResultCode Size(std::uint64_t& size) override;

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// A file opened for reading through the system's untyped files; errors are DOS numbers.
class FileByteSource final : public ByteSource {
 public:
  static ResultCode Open(const std::string& path, std::unique_ptr<ByteSource>& source);
  ResultCode ReadSome(std::uint8_t* out, std::size_t size, std::size_t& got) override;
  ResultCode SeekTo(std::uint64_t position) override;
  ResultCode Size(std::uint64_t& size) override;

 private:
  BinaryFile file_;
};

// A short read, a read past the end or a failed seek is a read error (kDiskReadError) or
// the source's own error; once an error has occurred every further read answers it.
class ByteInput {
 public:
  explicit ByteInput(std::unique_ptr<ByteSource> source);
  ByteInput(const ByteInput&) = delete;
  ByteInput& operator=(const ByteInput&) = delete;

  ResultCode Read(void* out, std::size_t size);
  // Reads up to `size` bytes; `got` is less only at the end of the data.
  ResultCode ReadUpTo(void* out, std::size_t size, std::size_t& got);
  ResultCode Skip(std::uint64_t size);
  ResultCode Seek(std::uint64_t position);
  // The length of the whole file.
  ResultCode Size(std::uint64_t& size) { return source_->Size(size); }
  // The next byte, or -1 at the end or after an error (error() tells which).
  int Get() {
    if (next_ < filled_) return buffer_[next_++];
    return GetSlow();
  }
  bool AtEnd();
  std::uint64_t Position() const { return buffer_start_ + next_; }
  ResultCode error() const { return error_; }

 private:
  int GetSlow();
  bool Fill();

  std::unique_ptr<ByteSource> source_;
  std::vector<std::uint8_t> buffer_;
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  std::uint64_t buffer_start_ = 0;  // file position of buffer_[0]
  ResultCode error_ = kOk;
};

// Opens `path` for buffered reading.
ResultCode OpenByteInput(const std::string& path, std::unique_ptr<ByteInput>& input);

}  // namespace zel
