#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/RequestCapture.h"
#include "ui/GameCanvas.h"
#include "ui/MainDialog.h"

// What the workshop tests read back: the bodies sent since a mark, the dialog's words.
namespace workshoptest {

// The bodies (hex) sent on that command from the mark-th request on.
inline std::vector<std::string> sentSince(const requests::RequestCapture& capture, size_t mark, int8_t command) {
    std::vector<std::string> out;
    const auto all = capture.sent();
    for (size_t i = mark; i < all.size(); ++i) {
        if (all[i].command == command) out.push_back(requests::hexOf(all[i].body));
    }
    return out;
}

// The shown dialog's lines joined by blanks; empty without a dialog.
inline std::string dialogText() {
    std::string out;
    if (!CanvasScreens::currentDialog) return out;
    for (const auto& l : CanvasScreens::currentDialog->strinfo) out += (out.empty() ? "" : " ") + l;
    return out;
}

}  // namespace workshoptest
