// A PrefsFileOps for tests: does the real file work, writes down every call by the path's
// name under a root folder (the root itself is "."), can cut writes short, and fails the
// calls a test names with the errno it names.
#pragma once

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs_file_ops.h"

class RecordingFileOps : public engine::PrefsFileOps {
public:
    explicit RecordingFileOps(std::filesystem::path root) : root(std::move(root)) {}

    // Fails the next `times` calls of `op` ("open", "read", "write", "sync", "close",
    // "stat", "rename", "remove", "exists") on `name` with `error`. A failed close still closes.
    void Fail(std::string op, std::string name, int error, int times = 1) {
        failures.push_back({std::move(op), std::move(name), error, times});
    }
    // Every write hands over at most this many bytes, as write(2) may.
    size_t maxWrite = static_cast<size_t>(-1);

    // One line per call; consecutive writes to one file are one line with their byte total.
    std::vector<std::string> calls;

    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        const std::string name = Name(path);
        const bool folder = (flags & O_DIRECTORY) != 0;
        const bool writing = (flags & O_ACCMODE) != O_RDONLY;
        Note("open " + name + (folder ? " (folder)" : writing ? " for writing" : " for reading"));
        if (Failing("open", name)) {
            return -1;
        }
        const int fd = System().Open(path, flags, mode);
        if (fd >= 0) {
            names[fd] = name;
        }
        return fd;
    }
    ssize_t Read(int fd, void* buffer, size_t size) override {
        NoteOnce("read " + names[fd]);
        return Failing("read", names[fd]) ? -1 : System().Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        const std::string& name = names[fd];
        if (Failing("write", name)) {
            Note("failed write " + name);
            return -1;
        }
        const ssize_t n = System().Write(fd, data, std::min(size, maxWrite));
        if (n > 0) {
            const std::string prefix = "write " + name + " (";
            size_t total = static_cast<size_t>(n);
            if (!calls.empty() && calls.back().rfind(prefix, 0) == 0) {
                total += std::stoul(calls.back().substr(prefix.size()));
                calls.pop_back();
            }
            calls.push_back(prefix + std::to_string(total) + " bytes)");
        }
        return n;
    }
    int Sync(int fd) override {
        Note("sync " + names[fd]);
        return Failing("sync", names[fd]) ? -1 : System().Sync(fd);
    }
    int Close(int fd) override {
        const std::string name = names[fd];
        Note("close " + name);
        names.erase(fd);
        const int result = System().Close(fd);
        return Failing("close", name) ? -1 : result;
    }
    int Stat(int fd, struct stat& info) override {
        Note("stat " + names[fd]);
        return Failing("stat", names[fd]) ? -1 : System().Stat(fd, info);
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Note("rename " + Name(from) + " to " + Name(to));
        return Failing("rename", Name(from)) ? -1 : System().Rename(from, to);
    }
    int Remove(const std::filesystem::path& path) override {
        Note("remove " + Name(path));
        return Failing("remove", Name(path)) ? -1 : System().Remove(path);
    }
    int Exists(const std::filesystem::path& path) override {
        Note("exists " + Name(path));
        return Failing("exists", Name(path)) ? -1 : System().Exists(path);
    }

private:
    struct Failure {
        std::string op, name;
        int error;
        int times;
    };

    std::string Name(const std::filesystem::path& path) const {
        return path.lexically_relative(root).lexically_normal().string();
    }
    void Note(std::string call) { calls.push_back(std::move(call)); }
    void NoteOnce(const std::string& call) {
        if (calls.empty() || calls.back() != call) {
            Note(call);
        }
    }
    bool Failing(const std::string& op, const std::string& name) {
        for (Failure& f : failures) {
            if (f.times > 0 && f.op == op && f.name == name) {
                --f.times;
                errno = f.error;
                return true;
            }
        }
        return false;
    }

    std::filesystem::path root;
    std::map<int, std::string> names;
    std::vector<Failure> failures;
};
