// ShareSheet: clipboard share; the answer is posted, never given inside Share().
#include "platform/share/share_sheet.h"

#include "engine/application.h"
#include "engine/main_thread.h"

// The switch has no default, so a number outside the enum also ends at "Unknown".
std::string_view ShareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Shared:
            return "Shared";
        case ShareResult::NotShared:
            return "NotShared";
        case ShareResult::Unknown:
            break;
    }
    return "Unknown";
}

ShareSheet& ShareSheet::SetText(std::string value) {
    text = std::move(value);
    return *this;
}

ShareSheet& ShareSheet::SetCallback(ResultCallback value) {
    callback = std::move(value);
    return *this;
}

void ShareSheet::Share() {
    // Stands for the empty-text case, where the target also stays empty and the clipboard is left
    // untouched.
    ShareResult result = ShareResult::NotShared;
    std::string target;
    if (!text.empty()) {
        engine::Application::SetClipboardText(text.c_str());
        result = ShareResult::Shared;
        target = kClipboardTarget;
    }
    if (callback) {
        // The callback is copied, not moved, so the sheet can be shared again, or destroyed before
        // the queue runs.
        engine::MainThread::Post([cb = callback, result, target] { cb(result, target); });
    }
}
