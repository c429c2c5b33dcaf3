// The system calls of the file layer, each through the seam of the tests
// (CFileFaults), and the helpers its two classes share. Not for use outside
// platform/core.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

#include "CFile.h"

namespace FileCalls {
// "ACTION PATH: REASON", the form of every error text of the file layer.
std::string Describe(const char* action, const CString& path, const std::string& reason);
std::string Describe(const char* action, const CString& path, int err);
void SetError(std::string* error, std::string text);
// Why a file of this mode is not opened, or empty for a regular file.
std::string NotRegularReason(mode_t mode);
std::string FolderOf(const std::string& path);
CFileStamp StampOf(const struct stat& st);

// The system calls that tests can make fail, and that a test's power cut
// records: each returns what the call returns, with errno set on failure.
// A file opened with O_EXCL counts as made new.
int OpenFile(const char* path, int flags, mode_t mode);
ssize_t WriteSome(int fd, const char* data, std::size_t count);
int SyncFile(int fd);
int CloseFile(int fd);  // the descriptor is closed also when it fails
int RenameFile(const std::string& from, const std::string& to);
int RemoveFile(const std::string& path);
// Makes the names in `folder` durable: what was renamed, made or removed
// there. False with errno set.
bool SyncFolder(const std::string& folder);
}  // namespace FileCalls
