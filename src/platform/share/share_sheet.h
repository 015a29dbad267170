// ShareSheet: the stand-in for the system share sheet. It has the shape of a native one (add
// the content, set a result callback, open it), and on the desktop "shares" by copying the
// text to the clipboard. The result and the chosen target always reach the callback through
// the main-thread queue, on a later frame, as a native sheet's answer would.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class ShareResult {
    Unknown = 0,
    Shared = 1,
    NotShared = 2,
};

std::string_view ShareResultName(ShareResult result);

class ShareSheet {
public:
    using ResultCallback = std::function<void(ShareResult result, const std::string& target)>;

    // The target the desktop stand-in reports.
    static constexpr const char* kClipboardTarget = "Clipboard";

    ShareSheet& SetText(std::string value);
    ShareSheet& SetCallback(ResultCallback callback);
    // Opens the sheet. With no text nothing is shared and NotShared is reported.
    void Share();

    const std::string& Text() const { return text; }

private:
    std::string text;
    ResultCallback callback;
};
