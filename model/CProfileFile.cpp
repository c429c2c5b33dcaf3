#include "CProfileFile.h"

#include "CArchive.h"
#include "CFile.h"

namespace {
constexpr std::uint64_t kMaxFileBytes = 256ull << 20;
std::optional<std::uint64_t> g_maxFileBytes;  // a test's limit

bool ReadBytes(const CString& path, std::vector<BYTE>& bytes, std::string* error) {
  std::string why;
  if (CFile::ReadAll(path, bytes, &why, CProfileFile::MaxFileBytes())) return true;
  if (error != nullptr) *error = why;
  return false;
}

// "path: what is wrong, and where", what is wrong as `shown` shows it.
std::string Damaged(const CString& path, const CArchiveException& e, TextShown shown) {
  return path.ToUtf8() + ": " +
         (shown != nullptr ? e.GetMessage().Shown(shown).ToUtf8() : e.what());
}

std::unique_ptr<CMotlogord> LoadFrom(CArchive& ar) {
  std::unique_ptr<CObject> object = ar.ReadNewObject(RUNTIME_CLASS(CMotlogord));
  return std::unique_ptr<CMotlogord>(static_cast<CMotlogord*>(object.release()));
}
}  // namespace

std::uint64_t CProfileFile::MaxFileBytes() { return g_maxFileBytes.value_or(kMaxFileBytes); }

void CProfileFile::OverrideMaxFileBytes(std::optional<std::uint64_t> bytes) {
  g_maxFileBytes = bytes;
}

namespace {
std::function<void(const CString&)>& ReadTold() {
  static std::function<void(const CString&)> told;
  return told;
}
}  // namespace

void CProfileFile::OnRead(std::function<void(const CString& path)> told) {
  ReadTold() = std::move(told);
}

std::unique_ptr<CMotlogord> CProfileFile::Load(std::span<const BYTE> bytes) {
  CArchive ar(bytes);
  return LoadFrom(ar);
}

std::unique_ptr<CMotlogord> CProfileFile::Read(const CString& path, Status* status,
                                               std::string* error, TextShown shown,
                                               std::optional<CFileStamp>* stamp) {
  if (stamp != nullptr) stamp->reset();
  if (ReadTold()) ReadTold()(path);
  // The file is read a window at a time while the log is made, so that its
  // bytes and the log are not in memory together.
  CFile file;
  if (!file.OpenToRead(path, MaxFileBytes(), error)) {
    if (status != nullptr) *status = Status::cannotOpen;
    return nullptr;
  }
  // The windows go into the fingerprint as they are read.
  if (stamp != nullptr) file.StartDigest();
  try {
    CArchive ar(&file, CArchive::load);
    auto log = LoadFrom(ar);
    if (stamp != nullptr) {
      CFileStamp read;
      if (!file.FinishReading(read, MaxFileBytes(), error)) {
        if (status != nullptr) *status = Status::cannotOpen;
        return nullptr;
      }
      *stamp = read;
    }
    // The car's own units, where it has them.
    log->GetPrefs()->SetProfileFile(path);
    log->GetPrefs()->LoadFromSettings();
    if (status != nullptr) *status = Status::ok;
    return log;
  } catch (const CArchiveException& e) {
    const bool unreadable = e.GetCause() == CArchiveException::readError;
    if (status != nullptr) *status = unreadable ? Status::cannotOpen : Status::damaged;
    if (error != nullptr) *error = unreadable ? e.what() : Damaged(path, e, shown);
    return nullptr;
  }
}

std::vector<BYTE> CProfileFile::Store(CMotlogord& log) {
  CArchive ar;
  ar.WriteObject(&log);
  return ar.TakeStoredBytes();
}

std::uint64_t CProfileFile::StoredSize(CMotlogord& log) {
  CArchive ar(CArchive::countOnly);
  ar.WriteObject(&log);
  return ar.GetStoredSize();
}

bool CProfileFile::Write(const CString& path, CMotlogord& log, std::string* error,
                         std::optional<CFileStamp>* stamp) {
  if (stamp != nullptr) stamp->reset();
  log.GetPrefs()->SetProfileFile(path);
  // The bytes go to the temporary file in large pieces as they are made, so
  // that the log and all of its bytes are not in memory together; the
  // pieces go into the fingerprint on their way.
  CAtomicFile file;
  if (!file.Open(path, error)) return false;
  // What the reader would refuse is not written: the piece that would pass
  // the limit fails, and the old file stays.
  file.File().LimitWrites(MaxFileBytes());
  if (stamp != nullptr) file.File().StartDigest();
  try {
    CArchive ar(&file.File(), CArchive::store);
    ar.WriteObject(&log);
    ar.Flush();
  } catch (const CArchiveException& e) {
    if (error != nullptr) *error = e.what();
    return false;  // the temporary file goes, the old file stays as it was
  }
  return file.Commit(error, stamp);
}

bool CProfileFile::Write(const CString& path, CMotlogord& log, std::string* error,
                         std::optional<CFileStamp>* stamp,
                         std::shared_ptr<const std::vector<BYTE>>* kept) {
  if (kept == nullptr) return Write(path, log, error, stamp);
  kept->reset();
  if (stamp != nullptr) stamp->reset();
  log.GetPrefs()->SetProfileFile(path);
  std::shared_ptr<const std::vector<BYTE>> bytes;
  try {
    bytes = std::make_shared<const std::vector<BYTE>>(Store(log));
  } catch (const CArchiveException& e) {
    if (error != nullptr) *error = e.what();
    return false;
  }
  CAtomicFile file;
  if (!file.Open(path, error)) return false;
  file.File().LimitWrites(MaxFileBytes());
  if (stamp != nullptr) file.File().StartDigest();
  try {
    file.File().Write(bytes->data(), bytes->size());
  } catch (const CFileException& e) {
    if (error != nullptr) *error = e.what();
    return false;  // the temporary file goes, the old file stays as it was
  }
  if (!file.Commit(error, stamp)) return false;
  *kept = std::move(bytes);
  return true;
}

CProfileFile::Status CProfileFile::ReadHistory(const CString& path, CHistoryLists& lists,
                                               std::string* error, TextShown shown) {
  std::vector<BYTE> bytes;
  if (!ReadBytes(path, bytes, error)) return Status::cannotOpen;
  try {
    CArchive ar(bytes);
    CHistoryLists read;
    read.Serialize(ar);  // bytes after the fourth list are not part of the file
    lists = std::move(read);
    return Status::ok;
  } catch (const CArchiveException& e) {
    if (error != nullptr) *error = Damaged(path, e, shown);
    return Status::damaged;
  }
}

std::vector<BYTE> CProfileFile::StoreHistory(CHistoryLists& lists) {
  CArchive ar;
  lists.Serialize(ar);
  return ar.TakeStoredBytes();
}

bool CProfileFile::WriteHistory(const CString& path, CHistoryLists& lists, std::string* error) {
  return CAtomicFile::WriteAll(path, StoreHistory(lists), error, MaxFileBytes());
}
