#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "support/RunTestKit.h"

// What the duel runs share: the window sizes they run at, with where their taps go, and the
// duellists' marks as the generated art draws them.
namespace duelrun {

using runkit::Box, runkit::PngImage, runkit::HeadlessFrame;

// A window size, its zoom and logical size, and where its taps go: the HUD's inbox button,
// the inbox's first two entries, an entry's accept button and the chat window's close button.
struct Size {
    const char* name;
    int zoom, w, h;
    int inboxX, inboxY, entryX, entryY[2], acceptX, acceptY, chatCloseX, chatCloseY;
    // The map countdown's box: logical centre x w - 33, top 42, 60 x 32.
    Box countdown() const { return {zoom * (w - 64), zoom * 42, zoom * 60, zoom * 32}; }
};
inline const Size kSizes[] = {
    {"1024x550", 2, 512, 275, 98, 116, 510, {266, 334}, 431, 321, 713, 103},
    {"1280x720", 3, 427, 240, 147, 174, 640, {336, 438}, 518, 429, 890, 155},
    {"600x355", 1, 600, 355, 49, 58, 300, {137, 170}, 259, 242, 400, 91},
};
inline constexpr uint32_t kWhite = 0xFFFFFF;
// Mira's side mark (team five): our art's gold star on a red badge.
inline constexpr uint32_t kStarGold = 0xF2C230, kBadgeRed = 0xD4473A;

// Pixels of a gold star with the badge's red a few pixels to either side: the mark is on screen.
inline int starMarkPixels(const PngImage& shot, int zoom) {
    int n = 0;
    const int d = 4 * zoom;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = d; x + d < shot.width; ++x) {
            if (HeadlessFrame::near(shot.at(x, y), kStarGold, 40) &&
                HeadlessFrame::near(shot.at(x - d, y), kBadgeRed, 60) &&
                HeadlessFrame::near(shot.at(x + d, y), kBadgeRed, 60))
                ++n;
        }
    }
    return n;
}

// Waits until one of the run's game pictures (prefix + "g<round>.png") shows the duel's
// countdown, its white text in its box, and Mira's mark.
inline bool duelPictured(const std::string& prefix, const Size& size, int timeoutMs) {
    return runkit::ClientRun::waitUntil(
        [&] {
            for (int round = 0; round < 400; ++round) {
                const std::string path = prefix + "g" + std::to_string(round) + ".png";
                if (!testsupport::fileExists(path)) break;
                const PngImage shot = testsupport::readPng(path);
                if (!shot.empty() && runkit::countNear(shot, size.countdown(), kWhite, 8) > 20 &&
                    starMarkPixels(shot, size.zoom) >= size.zoom * size.zoom)
                    return true;
            }
            return false;
        },
        timeoutMs);
}

// Rounds from frame t: open the inbox and a picture of it ("i<round>"), open its first or
// second entry ("d<round>") and accept it, close what is open. The frame after the last round.
inline int acceptRounds(std::string& out, const Size& s, const std::string& shots, int t, int rounds) {
    using scriptline::keyStroke, scriptline::screenshot, scriptline::tap;
    for (int round = 0; round < rounds; ++round, t += 400) {
        out += tap(t, s.inboxX, s.inboxY) + screenshot(t + 60, shots + "i" + std::to_string(round) + ".png");
        out += tap(t + 80, s.entryX, s.entryY[round % 2]) +
               screenshot(t + 120, shots + "d" + std::to_string(round) + ".png");
        out += tap(t + 150, s.acceptX, s.acceptY);
        out += keyStroke(t + 220, "Escape") + tap(t + 260, s.chatCloseX, s.chatCloseY) + keyStroke(t + 300, "Escape");
    }
    return t;
}

// From frame t to the run's end, round after round: the next target and the first hotkey when
// striking, and a picture of the game ("g<round>").
inline void fightRounds(std::string& out, const std::string& shots, int t, bool strike) {
    using scriptline::keyStroke, scriptline::screenshot;
    for (int round = 0; t + 200 < runkit::kFrames; ++round, t += 200) {
        if (strike) out += keyStroke(t, "F2") + keyStroke(t + 40, "1");
        out += screenshot(t + 120, shots + "g" + std::to_string(round) + ".png");
    }
}

// The focus panel at the window's top right: a tap there talks to the focused player.
inline int focusPanelX(const Size& s) { return s.zoom * (s.w - 37); }
inline int focusPanelY(const Size& s) { return s.zoom * 20; }

}  // namespace duelrun
