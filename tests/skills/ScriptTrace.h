#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClassSkillRig.h"
#include "net/Cmd_Message.h"
#include "scene/LoadMap.h"

// A class skill's frame script written down as what each of its frames did: the impacts it
// queued (kind, sub-kind, point, facing), the sounds it played, the knocks its targets took
// and whether it may shake the screen; and compared, frame by frame, with the script as it is
// meant to play.
namespace skilltest {

// One impact; a point drawn at random lies anywhere in [x0, x1] x [y0, y1].
struct Impact {
    int kind = 0, sub = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int dir = -1;  // -1: not checked
};
inline Impact at(int kind, int sub, int x, int y, int dir = -1) { return {kind, sub, x, x, y, y, dir}; }
// A point with a random offset of up to `sx` across and `sy` up or down.
inline Impact near(int kind, int sub, int x, int y, int sx, int sy, int dir = -1) {
    return {kind, sub, x - sx, x + sx, y - sy, y + sy, dir};
}
inline Impact within(int kind, int sub, int x0, int x1, int y0, int y1, int dir = -1) {
    return {kind, sub, x0, x1, y0, y1, dir};
}

struct Frame {
    std::vector<Impact> impacts;
    std::vector<int> sounds;
    // "i:level" for a knock of that level on the i-th object of the recorded targets.
    std::vector<std::string> knocks;
};
// Frame -1 is the set-up.
using Trace = std::map<int, Frame>;

inline std::string describe(const Impact& i) {
    std::ostringstream s;
    s << i.kind << "/" << i.sub << "@";
    if (i.x0 == i.x1) {
        s << i.x0;
    } else {
        s << "[" << i.x0 << ".." << i.x1 << "]";
    }
    s << ",";
    if (i.y0 == i.y1) {
        s << i.y0;
    } else {
        s << "[" << i.y0 << ".." << i.y1 << "]";
    }
    if (i.dir >= 0) s << " dir " << i.dir;
    return s.str();
}

inline bool matches(const Impact& got, const Impact& want) {
    return got.kind == want.kind && got.sub == want.sub && got.x0 >= want.x0 && got.x0 <= want.x1 &&
           got.y0 >= want.y0 && got.y0 <= want.y1 && (want.dir < 0 || got.dir == want.dir);
}

inline std::string describe(const Frame& f) {
    std::ostringstream s;
    for (const auto& i : f.impacts) s << describe(i) << "; ";
    for (const int n : f.sounds) s << "sound " << n << "; ";
    for (const auto& k : f.knocks) s << "knock " << k << "; ";
    return s.str();
}

// Every frame of both traces: the same impacts in the same order, the same sounds and knocks.
inline void expectTrace(const Trace& got, const Trace& want) {
    std::set<int> frames;
    for (const auto& [f, what] : got) frames.insert(f);
    for (const auto& [f, what] : want) frames.insert(f);
    for (const int f : frames) {
        const auto g = got.find(f);
        const auto w = want.find(f);
        const Frame none;
        const Frame& gf = g == got.end() ? none : g->second;
        const Frame& wf = w == want.end() ? none : w->second;
        bool same = gf.impacts.size() == wf.impacts.size() && gf.knocks == wf.knocks;
        for (size_t i = 0; same && i < gf.impacts.size(); ++i) same = matches(gf.impacts[i], wf.impacts[i]);
        std::vector<int> gs = gf.sounds, ws = wf.sounds;
        std::sort(gs.begin(), gs.end());
        std::sort(ws.begin(), ws.end());
        same = same && gs == ws;
        EXPECT_TRUE(same) << "frame " << f << "\n  got:  " << describe(gf) << "\n  want: " << describe(wf);
    }
}

// The rig's fighter plays a use to its end while every frame is written down.
class ScriptTraceRig : public ClassSkillRig {
protected:
    // What the use did, frame by frame, to `targets` (the crab when none are named). `eachFrame`
    // runs after every step with the frame just played.
    Trace play(const std::shared_ptr<Effect_Skill>& e, std::vector<std::shared_ptr<MainObject>> targets = {},
               const std::function<void(int)>& eachFrame = {}) {
        if (targets.empty()) targets = {crab};
        Trace out;
        shakes.clear();
        frames = 0;
        GameScreen::vecEffTam.removeAllElements();
        mSound::stopSoundAll();
        for (const auto& t : targets) {
            t->Action = MainObject::AC_STAND;
            t->vXEffAva = kNoPush;
        }
        EXPECT_TRUE(e->CreateEffectSkill());
        collect(out, -1, targets);
        int last = -1;
        for (int n = 0; n < 400 && !e->isStop; ++n) {
            GameScreen::vecEffTam.removeAllElements();
            mSound::stopSoundAll();
            LoadMap::timeVibrateScreen = 0;
            for (const auto& t : targets) {
                t->Action = MainObject::AC_STAND;
                t->vXEffAva = kNoPush;
            }
            e->update();
            const int f = e->isStop ? last + 1 : e->f;
            last = f;
            collect(out, f, targets);
            if (LoadMap::timeVibrateScreen > 0) shakes.insert(f);
            if (eachFrame) eachFrame(f);
        }
        frames = last;
        for (const auto& t : targets) {
            if (t->vXEffAva == kNoPush) t->vXEffAva = 0;
        }
        return out;
    }

    // The frames in which any of `runs` plays of the use shook the screen.
    std::set<int> shakeFrames(const std::function<std::shared_ptr<Effect_Skill>()>& make, int runs) {
        std::set<int> all;
        for (int i = 0; i < runs; ++i) {
            play(make());
            all.insert(shakes.begin(), shakes.end());
        }
        return all;
    }

    int movesSent() const { return sentOf(Cmd_Message::OBJ_MOVE); }

    // The last frame of the last play: the one in which it ended.
    int frames = 0;
    std::set<int> shakes;

private:
    // Set on the targets before each step: a knock that gives no push leaves it as it is.
    static constexpr int kNoPush = 99;

    void collect(Trace& out, int f, const std::vector<std::shared_ptr<MainObject>>& targets) {
        Frame frame;
        for (const auto& end : posted()) {
            // The facing it was queued with (an aimed impact turns itself toward its object).
            frame.impacts.push_back(at(end->typeEffect, end->typeSub, end->x, end->y, end->dir));
        }
        for (int s = 0; s < 54; ++s) {
            if (heard(s)) frame.sounds.push_back(s);
        }
        for (size_t i = 0; i < targets.size(); ++i) {
            const auto& t = targets[i];
            if (t->Action != MainObject::AC_AVA) continue;
            const int push = t->vXEffAva < 0 ? -t->vXEffAva : t->vXEffAva;
            const int level = push == kNoPush ? 0 : push == 4 ? 1 : push == 6 ? 2 : -1;
            frame.knocks.push_back(std::to_string(i) + ":" + std::to_string(level));
        }
        if (!frame.impacts.empty() || !frame.sounds.empty() || !frame.knocks.empty()) out[f] = frame;
    }
};

}  // namespace skilltest
