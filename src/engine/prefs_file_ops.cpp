// The seam's real side: straight calls into the operating system.
#include "engine/prefs_file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

// Passes each result and errno through unchanged, so interrupted calls and short writes are left
// for the caller to handle.
class SystemFileOps final : public PrefsFileOps {
public:
    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        return ::open(path.c_str(), flags, mode);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override { return ::read(fd, buffer, size); }
    ssize_t Write(int fd, const void* data, size_t size) override {
        return ::write(fd, data, size);
    }
    int Sync(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Stat(int fd, struct stat& info) override { return ::fstat(fd, &info); }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // Replaces an existing `to` in one step, which WriteAtomically relies on.
        return std::rename(from.c_str(), to.c_str());
    }
    int Remove(const std::filesystem::path& path) override { return ::unlink(path.c_str()); }
    int Exists(const std::filesystem::path& path) override {
        struct stat info {};
        // lstat does not follow links, so even a dangling symbolic link counts as a name in use.
        return ::lstat(path.c_str(), &info);
    }
};

}  // namespace

PrefsFileOps& PrefsFileOps::System() {
    // Built on the first call and kept until the program exits; callers must not delete it.
    static SystemFileOps ops;
    return ops;
}

}  // namespace engine
