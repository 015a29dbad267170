// The file operations behind saving and loading the preferences, as one seam: the store does
// its file work only through these, so a test can watch their order and make any one of them
// fail with the errno of its choice. Shaped as the POSIX calls they stand for: a failure
// returns -1 with errno set.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace engine {

class PrefsFileOps {
public:
    virtual ~PrefsFileOps() = default;

    // open(2): a descriptor, or -1. A folder opened with O_DIRECTORY can be synced too.
    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int fd, void* buffer, size_t size) = 0;
    // May write fewer bytes than asked, as write(2) may.
    virtual ssize_t Write(int fd, const void* data, size_t size) = 0;
    // fsync(2): the file's bytes (or a folder's entries) reach the disk.
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    // fstat(2): what the descriptor is (only regular files are read).
    virtual int Stat(int fd, struct stat& info) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Remove(const std::filesystem::path& path) = 0;
    // 0 when something is at `path`; -1 otherwise (errno ENOENT when nothing is).
    virtual int Exists(const std::filesystem::path& path) = 0;

    // The operating system's own calls. Stateless, so one instance serves every store.
    static PrefsFileOps& System();
};

}  // namespace engine
