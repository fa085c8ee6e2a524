// Buffered reading of a data file's bytes.
#include "data/byte_input.h"

#include <algorithm>
#include <cstring>

namespace zel {

namespace {
// Reads bytes from a file or from memory through one buffer of 65536 bytes. ByteInput tracks the
// position of the buffer's first byte, how many bytes are valid and which comes next; when they
// are used up, Fill replaces the whole block from the ByteSource. The first source error is kept
// in error_, and Fill refuses to read after it.
constexpr std::size_t kBufferSize = 64 * 1024;
}

ResultCode MemoryByteSource::ReadSome(std::uint8_t* out, std::size_t size, std::size_t& got) {
  // SeekTo keeps position_ within the data, so this subtraction cannot wrap below zero.
  got = std::min(size, bytes_.size() - position_);
  if (got > 0) std::memcpy(out, bytes_.data() + position_, got);
  position_ += got;
  return kOk;
}

ResultCode MemoryByteSource::SeekTo(std::uint64_t position) {
  position_ = static_cast<std::size_t>(std::min<std::uint64_t>(position, bytes_.size()));
  return kOk;
}

ResultCode MemoryByteSource::Size(std::uint64_t& size) {
  size = bytes_.size();
  return kOk;
}

ResultCode FileByteSource::Open(const std::string& path, std::unique_ptr<ByteSource>& source) {
  auto file = std::make_unique<FileByteSource>();
  const ResultCode code = file->file_.Open(path, BinaryFile::Mode::kRead, 1);
  if (code != kOk) return code;
  source = std::move(file);
  return kOk;
}

ResultCode FileByteSource::ReadSome(std::uint8_t* out, std::size_t size, std::size_t& got) {
  return file_.Read(out, size, got);
}

ResultCode FileByteSource::SeekTo(std::uint64_t position) { return file_.Seek(position); }

ResultCode FileByteSource::Size(std::uint64_t& size) { return file_.Size(size); }

ByteInput::ByteInput(std::unique_ptr<ByteSource> source)
    : source_(std::move(source)), buffer_(kBufferSize) {}

bool ByteInput::Fill() {
  if (error_ != kOk) return false;
  // Must come before filled_ is cleared: after a full first block the next one starts at position
  // 65536.
  buffer_start_ += filled_;
  next_ = 0;
  filled_ = 0;
  std::size_t got = 0;
  const ResultCode code = source_->ReadSome(buffer_.data(), buffer_.size(), got);
  if (code != kOk) {
    error_ = code;
    return false;
  }
  filled_ = got;
  // Zero bytes without an error means the end; error_ then stays kOk, which is how callers tell
  // the two apart.
  return got > 0;
}

int ByteInput::GetSlow() {
  if (!Fill()) return -1;
  return buffer_[next_++];
}

bool ByteInput::AtEnd() {
  if (next_ < filled_) return false;
  // May read the next block to find out. A read error also answers true.
  return !Fill();
}

ResultCode ByteInput::ReadUpTo(void* out, std::size_t size, std::size_t& got) {
  got = 0;
  auto* bytes = static_cast<std::uint8_t*>(out);
  while (got < size) {
    if (next_ == filled_ && !Fill()) break;
    const std::size_t n = std::min(size - got, filled_ - next_);
    std::memcpy(bytes + got, buffer_.data() + next_, n);
    next_ += n;
    got += n;
  }
  return error_;
}

ResultCode ByteInput::Read(void* out, std::size_t size) {
  std::size_t got = 0;
  const ResultCode code = ReadUpTo(out, size, got);
  if (code != kOk) return code;
  // ReadUpTo accepts a short read; here it is an error, though it is not kept in error_.
  if (got < size) return kDiskReadError;
  return kOk;
}

ResultCode ByteInput::Skip(std::uint64_t size) {
  while (size > 0) {
    if (next_ == filled_ && !Fill()) return error_ != kOk ? error_ : ResultCode{kDiskReadError};
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, filled_ - next_));
    next_ += n;
    size -= n;
  }
  return kOk;
}

ResultCode ByteInput::Seek(std::uint64_t position) {
  if (error_ != kOk) return error_;
  // The upper bound is included: at the end of the block next_ equals filled_, and the source
  // already stands where the next Fill must read.
  if (position >= buffer_start_ && position <= buffer_start_ + filled_) {
    next_ = static_cast<std::size_t>(position - buffer_start_);
    return kOk;
  }
  const ResultCode code = source_->SeekTo(position);
  if (code != kOk) {
    error_ = code;
    return code;
  }
  buffer_start_ = position;
  next_ = 0;
  // Must be 0, because the next Fill adds it to buffer_start_.
  filled_ = 0;
  return kOk;
}

ResultCode OpenByteInput(const std::string& path, std::unique_ptr<ByteInput>& input) {
  std::unique_ptr<ByteSource> source;
  const ResultCode code = FileByteSource::Open(path, source);
  if (code != kOk) return code;
  input = std::make_unique<ByteInput>(std::move(source));
  return kOk;
}

}  // namespace zel
