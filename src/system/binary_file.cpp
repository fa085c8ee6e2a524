// Untyped record files with a read/write buffer.
#include "system/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "system/dos_error.h"
#include "system/file_services.h"

namespace zel {
namespace {
// Reads and writes a file in records through one 64 KB buffer that holds either read-ahead or
// unwritten data, as writing_ tells. position_ is the byte offset the caller sees; the
// descriptor's own offset may run ahead of it or behind, so FillBuffer and FlushWrites seek before
// they transfer. Read, Seek, Size and Close flush first, which lets reads and writes be mixed. A
// failed block write is kept in error_, which stops later writes and is what Close returns.
constexpr std::size_t kBufferSize = 64 * 1024;

DosError WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal came before anything was written: the same bytes go again.
      if (errno == EINTR) continue;
      return LastDosError();
    }
    if (n == 0) return kDiskFull;
    // write may take only part, so the rest goes round again.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return kNoDosError;
}
}  // namespace

BinaryFile::~BinaryFile() { Close(); }

DosError BinaryFile::Open(const std::string& path, Mode mode, std::size_t record_size) {
  Close();
  error_ = kNoDosError;
  if (path.empty()) return kFileNotFound;
  const int flags = mode == Mode::kRead     ? O_RDONLY
                    : mode == Mode::kCreate ? O_RDWR | O_CREAT | O_TRUNC
                                            : O_RDWR;
  int fd = -1;
  if (mode == Mode::kRead) {
    // Reading a pipe or a device may never end: only plain files are read.
    if (const DosError code = OpenRegularFile(path, flags, fd); code != kOk) return code;
  } else {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return kAccessDenied;
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return LastDosErrorForPath(path);
  }
  fd_ = fd;
  // Positions and sizes are divided by the record size, so 0 becomes 1.
  record_size_ = std::max<std::size_t>(record_size, 1);
  buffer_.assign(kBufferSize, 0);
  buffer_start_ = 0;
  buffer_used_ = 0;
  buffer_pos_ = 0;
  writing_ = false;
  position_ = 0;
  return kNoDosError;
}

DosError BinaryFile::FlushWrites() {
  if (!writing_) return kNoDosError;
  // Cleared before the write, so a block that fails is not tried again by Close.
  writing_ = false;
  std::size_t used = buffer_used_;
  buffer_used_ = 0;
  buffer_pos_ = 0;
  // Read-ahead may have moved the descriptor past buffer_start_.
  if (::lseek(fd_, static_cast<off_t>(buffer_start_), SEEK_SET) < 0) return LastDosError();
  DosError code = WriteAll(fd_, buffer_.data(), used);
  if (code != kNoDosError && error_ == kNoDosError) error_ = code;
  return code;
}

DosError BinaryFile::FillBuffer() {
  buffer_start_ = position_;
  buffer_used_ = 0;
  buffer_pos_ = 0;
  if (::lseek(fd_, static_cast<off_t>(position_), SEEK_SET) < 0) return LastDosError();
  for (;;) {
    ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return LastDosError();
    }
    buffer_used_ = static_cast<std::size_t>(n);
    return kNoDosError;
  }
}

DosError BinaryFile::Read(void* data, std::size_t count, std::size_t& done) {
  done = 0;
  if (fd_ < 0) return kFileNotOpen;
  // Pending writes share the buffer and must reach the file before it is refilled.
  if (DosError code = FlushWrites(); code != kNoDosError) return code;
  std::size_t wanted = count * record_size_;
  auto* out = static_cast<std::uint8_t*>(data);
  std::size_t got = 0;
  while (got < wanted) {
    // Within the buffer?
    if (position_ >= buffer_start_ && position_ < buffer_start_ + buffer_used_) {
      buffer_pos_ = static_cast<std::size_t>(position_ - buffer_start_);
      std::size_t n = std::min(wanted - got, buffer_used_ - buffer_pos_);
      std::memcpy(out + got, buffer_.data() + buffer_pos_, n);
      got += n;
      position_ += n;
      continue;
    }
    if (DosError code = FillBuffer(); code != kNoDosError) return code;
    if (buffer_used_ == 0) break;  // end of file
  }
  // A partial record at the end is not delivered; the position stays after whole records.
  done = got / record_size_;
  // With 10-byte records and 25 bytes left, got is 25, done is 2 and the position goes back 5
  // bytes.
  position_ -= got % record_size_;
  return kNoDosError;
}

DosError BinaryFile::ReadExact(void* data, std::size_t count) {
  std::size_t done = 0;
  if (DosError code = Read(data, count, done); code != kNoDosError) return code;
  // The whole records that did come stay in data, and the position is past them.
  return done == count ? kNoDosError : kDiskReadError;
}

DosError BinaryFile::Write(const void* data, std::size_t count) {
  if (fd_ < 0) return kFileNotOpen;
  if (error_ != kNoDosError) return error_;
  const auto* in = static_cast<const std::uint8_t*>(data);
  std::size_t size = count * record_size_;
  // Appending to the write buffer only when it continues it.
  if (writing_ && position_ != buffer_start_ + buffer_used_) {
    if (DosError code = FlushWrites(); code != kNoDosError) return code;
  }
  if (!writing_) {
    buffer_used_ = 0;  // any read-ahead is dropped: it may be overwritten now
    buffer_start_ = position_;
    writing_ = true;
  }
  while (size > 0) {
    std::size_t n = std::min(size, buffer_.size() - buffer_used_);
    std::memcpy(buffer_.data() + buffer_used_, in, n);
    buffer_used_ += n;
    in += n;
    size -= n;
    position_ += n;
    // A full buffer goes out at once. From an empty buffer, 100000 bytes flush 65536 and leave
    // 34464 waiting, with buffer_start_ moved on by 65536.
    if (buffer_used_ == buffer_.size()) {
      if (DosError code = FlushWrites(); code != kNoDosError) return code;
      buffer_start_ = position_;
      // With nothing left, the next Write starts a new block itself.
      writing_ = size > 0;
    }
  }
  return kNoDosError;
}

DosError BinaryFile::Seek(std::uint64_t record) {
  if (fd_ < 0) return kFileNotOpen;
  if (DosError code = FlushWrites(); code != kNoDosError) return code;
  // Only the offset changes: record 3 of 128 bytes is offset 384. Read-ahead still covering it is
  // used again by Read.
  position_ = record * record_size_;
  return kNoDosError;
}

std::uint64_t BinaryFile::Position() const { return position_ / record_size_; }

DosError BinaryFile::Size(std::uint64_t& records) {
  if (fd_ < 0) return kFileNotOpen;
  // fstat sees only what has reached the file, so buffered bytes go out first.
  if (DosError code = FlushWrites(); code != kNoDosError) return code;
  struct stat st {};
  if (fstat(fd_, &st) != 0) return LastDosError();
  records = static_cast<std::uint64_t>(st.st_size) / record_size_;
  return kNoDosError;
}

bool BinaryFile::AtEnd() {
  std::uint64_t records = 0;
  // A failure counts as the end, so a loop on AtEnd stops.
  if (Size(records) != kNoDosError) return true;
  return Position() >= records;
}

DosError BinaryFile::Close() {
  // Closing again gives the same result as the first time.
  if (fd_ < 0) return error_;
  FlushWrites();
  if (::close(fd_) != 0 && error_ == kNoDosError) error_ = LastDosError();
  fd_ = -1;
  buffer_.clear();
  buffer_.shrink_to_fit();
  return error_;
}

DosError ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  BinaryFile file;
  if (DosError code = file.Open(path, BinaryFile::Mode::kRead); code != kNoDosError) return code;
  std::uint64_t size = 0;
  if (DosError code = file.Size(size); code != kNoDosError) return code;
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t done = 0;
  DosError code = file.Read(bytes.data(), bytes.size(), done);
  // The file may have got shorter since Size; on a read error done is 0 and bytes ends empty.
  bytes.resize(done);
  file.Close();
  return code;
}

DosError WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  BinaryFile file;
  if (DosError code = file.Open(path, BinaryFile::Mode::kCreate); code != kNoDosError) return code;
  DosError code = file.Write(bytes.data(), bytes.size());
  // Small contents are still buffered after Write, so a full disk may show only here.
  DosError closed = file.Close();
  return code != kNoDosError ? code : closed;
}

}  // namespace zel
