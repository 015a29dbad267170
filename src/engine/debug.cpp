/*
 * Writes log lines to standard error and keeps the newest ones in a store that belongs to the
 * current context, so clearing or muting affects that context alone. The three logging calls meet
 * in Write, and the readers return copies or a plain answer. Each access holds the store's mutex,
 * so a reader never sees a half-added line.
 */
#include "engine/debug.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "engine/context.h"

namespace engine {
namespace {

constexpr size_t kMaxCaptured = 4096;

struct LogStore {
    std::mutex mutex;
    std::deque<LogEntry> lines;
    bool echo = true;
};

LogStore& Store() {
    return CurrentPart<LogStore>();
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Debug::Write(LogLevel level, std::string_view text) {
    LogStore& store = Store();
    std::lock_guard lock(store.mutex);
    if (store.echo) {
        // The view need not end in a null character, so its length is passed along. The prefix is
        // only printed; the stored entry keeps the level and the bare text apart.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    store.lines.push_back({level, std::string(text)});
    // Checked after the push: the 4097th line pushes out the oldest and 4096 remain.
    if (store.lines.size() > kMaxCaptured) {
        store.lines.pop_front();
    }
}

std::vector<LogEntry> Debug::Captured() {
    LogStore& store = Store();
    std::lock_guard lock(store.mutex);
    return {store.lines.begin(), store.lines.end()};
}

std::vector<std::string> Debug::CapturedTexts() {
    LogStore& store = Store();
    std::lock_guard lock(store.mutex);
    std::vector<std::string> out;
    out.reserve(store.lines.size());
    for (const auto& e : store.lines) {
        out.push_back(e.text);
    }
    return out;
}

bool Debug::Contains(std::string_view text) {
    LogStore& store = Store();
    std::lock_guard lock(store.mutex);
    // Searches only the lines still held, so one dropped by the limit or by ClearCaptured is no
    // longer found.
    for (const auto& e : store.lines) {
        if (e.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Debug::ClearCaptured() {
    LogStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.lines.clear();
}

void Debug::SetEcho(bool echo) {
    LogStore& store = Store();
    std::lock_guard lock(store.mutex);
    store.echo = echo;
}

}  // namespace engine
