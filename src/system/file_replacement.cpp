// Replacing files safely: the only place a file is renamed into place.
#include "system/file_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include "system/file_services.h"
#include "system/scratch_cleanup.h"

namespace zel {
namespace {

constexpr std::size_t kWriteBufferSize = 64 * 1024;
constexpr std::string_view kMarkerSignature = "ZEL commit";
constexpr std::size_t kLargestMarker = 64 * 1024;

struct Fault {
  bool set = false;
  ReplaceStep step = ReplaceStep::kWrite;
  int left = 0;
  DosError error = kNoDosError;
};
Fault g_fault;

// The error the test hook gives for this step, or kNoDosError.
DosError Injected(ReplaceStep step) {
  if (!g_fault.set || g_fault.step != step || --g_fault.left > 0) return kNoDosError;
  g_fault.set = false;
  if (g_fault.error == kStopProcess) ::kill(::getpid(), SIGKILL);
  return g_fault.error;
}

DosError SyncFile(int fd) {
  if (const DosError injected = Injected(ReplaceStep::kSync); injected != kNoDosError)
    return injected;
  return ::fsync(fd) == 0 ? kNoDosError : LastDosError();
}

// A rename is on the disk only once its folder is.
DosError SyncFolder(const std::string& folder) {
  if (const DosError injected = Injected(ReplaceStep::kSync); injected != kNoDosError)
    return injected;
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastDosError();
  // A file system that cannot sync a folder (EINVAL) keeps its renames its own way.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const DosError code = synced ? kNoDosError : LastDosError();
  ::close(fd);
  return code;
}

DosError Rename(const std::string& from, const std::string& to) {
  if (const DosError injected = Injected(ReplaceStep::kRename); injected != kNoDosError)
    return injected;
  return std::rename(from.c_str(), to.c_str()) == 0 ? kNoDosError : LastDosErrorForPath(to);
}

// The permission bits a new file gets: what the process's file mask leaves of rw-rw-rw-.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

std::string HiddenPrefix(const std::string& target) {
  return DirectoryOf(target) + "." + FileNameOf(target) + ".zel-";
}

constexpr std::string_view kNameLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A second name for the old file, so that it can be put back; "" when there is no old file.
// The name is unpredictable and link() never replaces an existing name.
DosError KeepBackup(const std::string& target, std::string& backup) {
  backup.clear();
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return kNoDosError;
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = HiddenPrefix(target);
    for (int i = 0; i < 6; ++i) name += kNameLetters[random() % kNameLetters.size()];
    if (::link(target.c_str(), name.c_str()) == 0) {
      backup = name;
      return kNoDosError;
    }
    if (errno != EEXIST) return LastDosErrorForPath(target);
  }
  return kAccessDenied;
}

// One file of a group commit.
struct CommitEntry {
  std::string target;
  std::string temporary;
  std::string backup;  // "" when there was no old file
};

// The signature, the writer's process number, then three names an entry.
std::string MarkerText(const std::vector<CommitEntry>& entries) {
  std::string text(kMarkerSignature);
  text += '\0';
  text += std::to_string(::getpid());
  text += '\0';
  for (const CommitEntry& entry : entries) {
    for (const std::string* field : {&entry.target, &entry.temporary, &entry.backup}) {
      text += *field;
      text += '\0';
    }
  }
  return text;
}

// A name the commit itself made beside `target`: a marker that names anything else is not
// followed.
bool IsCommitName(const std::string& target, const std::string& name) {
  const std::string prefix = HiddenPrefix(target);
  return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
         name.find('/', prefix.size()) == std::string::npos;
}

bool ParseMarker(const std::string& text, long& writer, std::vector<CommitEntry>& entries) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\0', at);
    if (end == std::string::npos) return false;
    fields.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (fields.size() < 2 || fields[0] != kMarkerSignature || fields.size() % 3 != 2) return false;
  char* end = nullptr;
  writer = std::strtol(fields[1].c_str(), &end, 10);
  if (fields[1].empty() || *end != '\0' || writer <= 0) return false;
  for (std::size_t i = 2; i < fields.size(); i += 3) {
    CommitEntry entry{fields[i], fields[i + 1], fields[i + 2]};
    if (entry.target.empty() || !IsCommitName(entry.target, entry.temporary)) return false;
    if (!entry.backup.empty() && !IsCommitName(entry.target, entry.backup)) return false;
    entries.push_back(std::move(entry));
  }
  return !entries.empty();
}

bool IsPlainFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Puts the new files of a group in place, or, when one cannot be, the old ones back; then the
// second names and the marker go. A temporary that is gone was put in place before a crash.
DosError CompleteCommit(const std::vector<CommitEntry>& entries, const std::string& marker) {
  DosError error = kNoDosError;
  std::size_t done = 0;
  for (; done < entries.size(); ++done) {
    const CommitEntry& entry = entries[done];
    if (!IsPlainFile(entry.temporary)) continue;
    error = Rename(entry.temporary, entry.target);
    if (error != kNoDosError) break;
  }
  if (error != kNoDosError) {
    for (std::size_t i = 0; i < done; ++i) {
      const CommitEntry& entry = entries[i];
      if (!entry.backup.empty()) {
        Rename(entry.backup, entry.target);
      } else {
        ::unlink(entry.target.c_str());
      }
    }
    for (std::size_t i = done; i < entries.size(); ++i) ::unlink(entries[i].temporary.c_str());
  }
  std::set<std::string> folders;
  for (const CommitEntry& entry : entries) folders.insert(DirectoryOf(entry.target));
  for (const std::string& folder : folders) {
    const DosError synced = SyncFolder(folder);
    if (error == kNoDosError) error = synced;
  }
  for (const CommitEntry& entry : entries) {
    if (!entry.backup.empty()) ::unlink(entry.backup.c_str());
  }
  ::unlink(marker.c_str());
  SyncFolder(DirectoryOf(marker));
  return error;
}

// The terminating signals wait while a group is put in place: the marker would otherwise be
// left for the next open to finish.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaddset(&held, s);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

}  // namespace

FileReplacement::~FileReplacement() { Discard(); }

DosError FileReplacement::Open(const std::string& path) {
  Discard();
  error_ = kNoDosError;
  if (path.empty()) return error_ = kFileNotFound;
  if (const DosError code = TrustedLinkTarget(path, target_); code != kNoDosError)
    return error_ = code;
  struct stat st {};
  target_existed_ = ::lstat(target_.c_str(), &st) == 0;
  if (target_existed_ && S_ISDIR(st.st_mode)) return error_ = kAccessDenied;
  if (target_existed_ && S_ISLNK(st.st_mode)) return error_ = kAccessDenied;  // too long a chain
  if (target_existed_ && !S_ISREG(st.st_mode)) return error_ = kNotRegularFile;
  std::string pattern = HiddenPrefix(target_) + "XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);  // O_EXCL: never through a link
  if (fd < 0) return error_ = DosErrorForPath(errno, target_);
  fd_ = fd;
  temporary_ = pattern;
  RegisterScratchFile(temporary_);
  if (target_existed_) {
    // Root may give the new file the old one's owner; others keep their own, as the system
    // allows. Owner first: a change of owner clears the set-id bits.
    if (::fchown(fd_, st.st_uid, st.st_gid) != 0 &&
        ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0) {
      // The new file stays this user's (and group's).
    }
    ::fchmod(fd_, st.st_mode & 07777);
  } else {
    ::fchmod(fd_, NewFileMode());
  }
  return kNoDosError;
}

DosError FileReplacement::Fail(DosError code) {
  if (error_ == kNoDosError) error_ = code;
  Forget();
  return error_;
}

void FileReplacement::Forget() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    UnregisterScratchFile(temporary_);
  }
  temporary_.clear();
  buffer_.clear();
  finished_ = false;
}

DosError FileReplacement::Flush() {
  if (error_ == kNoDosError && !buffer_.empty()) {
    DosError code = Injected(ReplaceStep::kWrite);
    if (code == kNoDosError) code = WriteAllTo(fd_, buffer_);
    if (code != kNoDosError) Fail(code);
  }
  buffer_.clear();
  return error_;
}

DosError FileReplacement::Write(std::string_view bytes) {
  if (error_ != kNoDosError) return error_;
  if (fd_ < 0) return kFileNotOpen;
  buffer_.append(bytes);
  if (buffer_.size() >= kWriteBufferSize) Flush();
  return error_;
}

DosError FileReplacement::Finish() {
  if (error_ != kNoDosError) return error_;
  if (finished_) return kNoDosError;
  if (fd_ < 0) return kFileNotOpen;
  if (Flush() != kNoDosError) return error_;
  if (const DosError code = SyncFile(fd_); code != kNoDosError) return Fail(code);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Fail(LastDosError());
  finished_ = true;
  return kNoDosError;
}

DosError FileReplacement::PutInPlace() {
  if (error_ != kNoDosError) return error_;
  if (!finished_) return kFileNotOpen;
  if (const DosError code = Rename(temporary_, target_); code != kNoDosError) return Fail(code);
  UnregisterScratchFile(temporary_);
  temporary_.clear();
  finished_ = false;
  if (const DosError code = SyncFolder(DirectoryOf(target_)); code != kNoDosError)
    error_ = code;  // in place, but perhaps not yet on the disk: said so
  return error_;
}

DosError FileReplacement::Commit() {
  if (const DosError code = Finish(); code != kNoDosError) return code;
  return PutInPlace();
}

void FileReplacement::Discard() {
  if (!IsOpen()) return;
  Forget();
  if (error_ == kNoDosError) error_ = kFileNotOpen;  // later writes find no file
}

std::string CommitMarkerPath(const std::string& path) {
  return DirectoryOf(path) + "." + FileNameOf(path) + ".zel-committing";
}

DosError CommitTogether(const std::vector<FileReplacement*>& files,
                        const std::string& marker_path) {
  DosError error = kNoDosError;
  for (FileReplacement* file : files) {
    const DosError code = file->Finish();
    if (error == kNoDosError) error = code;
  }
  std::vector<CommitEntry> entries;
  for (const FileReplacement* file : files) {
    if (error != kNoDosError) break;
    CommitEntry entry{file->Target(), file->TemporaryPath(), {}};
    error = KeepBackup(entry.target, entry.backup);
    entries.push_back(std::move(entry));
  }
  const auto give_up = [&] {
    for (const CommitEntry& entry : entries) {
      if (!entry.backup.empty()) ::unlink(entry.backup.c_str());
    }
    for (FileReplacement* file : files) file->Fail(error);
    return error;
  };
  if (error != kNoDosError) return give_up();

  SignalsHeld held;
  FileReplacement marker;
  error = marker.Open(marker_path);
  if (error == kNoDosError) error = marker.Write(MarkerText(entries));
  if (error == kNoDosError) error = marker.Commit();
  if (error != kNoDosError) {
    // A marker renamed but not synced would still be finished next time; one that is not
    // there leaves the old files.
    if (IsPlainFile(marker_path)) ::unlink(marker_path.c_str());
    return give_up();
  }
  // From here the marker owns the temporaries: a signal must not take them away.
  for (FileReplacement* file : files) {
    UnregisterScratchFile(file->temporary_);
    file->temporary_.clear();
    file->finished_ = false;
  }
  error = CompleteCommit(entries, marker_path);
  for (FileReplacement* file : files) file->error_ = error;
  return error;
}

DosError CompleteInterruptedCommit(const std::string& marker_path) {
  struct stat st {};
  if (::lstat(marker_path.c_str(), &st) != 0) return kNoDosError;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
      static_cast<std::size_t>(st.st_size) > kLargestMarker) {
    return kNoDosError;  // not ours to follow
  }
  std::FILE* file = nullptr;
  if (OpenRegularFileForReading(marker_path, file) != kNoDosError) return kNoDosError;
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  const bool read = std::fread(text.data(), 1, text.size(), file) == text.size();
  std::fclose(file);
  std::vector<CommitEntry> entries;
  long writer = 0;
  if (!read || !ParseMarker(text, writer, entries)) return kNoDosError;
  // A writer that is still there (another session saving the same files) finishes its own.
  const auto pid = static_cast<pid_t>(writer);
  if (pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM)) return kNoDosError;
  return CompleteCommit(entries, marker_path);
}

void SetReplaceFault(ReplaceStep step, int nth, DosError error) {
  g_fault = Fault{true, step, nth, error};
}

void ClearReplaceFaults() { g_fault = Fault{}; }

}  // namespace zel
