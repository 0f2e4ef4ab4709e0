#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "net/Cmd_Message.h"
#include "skills/DelaySkill.h"

namespace {

using playertest::PlayerFixture;
using requests::Bytes;
using requests::RequestCapture;
using requests::Sent;
using requests::Wire;

class PlayerInputTest : public PlayerFixture {
protected:
    // Key events by frame: a positive code presses the key, a negative one releases it
    // (desktop keys: 'd' walks right, '1' fires hotkey 0, the right soft key cycles focus).
    using Script = std::multimap<int, int>;
    static constexpr int kRightSoft = -22;
    static constexpr int kRelease = 100000;

    void play(const Script& script, int frames) {
        for (int f = 1; f <= frames; ++f) {
            const auto [from, to] = script.equal_range(f);
            for (auto it = from; it != to; ++it) {
                if (it->second >= kRelease) {
                    canvas.keyReleased(it->second - kRelease);
                } else {
                    canvas.keyPressed(it->second);
                }
            }
            frame();
            focusByFrame[f] = GameScreenState::objFocus ? GameScreenState::objFocus->ID : -1;
        }
    }
    static std::vector<Sent> of(const std::vector<Sent>& all, std::initializer_list<int> commands) {
        std::vector<Sent> out;
        for (const auto& s : all) {
            for (int c : commands) {
                if (s.command == c) out.push_back(s);
            }
        }
        return out;
    }
    static Bytes move(int x, int y) { return Wire().s(x).s(y); }

    GameCanvas canvas;
    std::map<int, int> focusByFrame;
};

TEST_F(PlayerInputTest, AKeyScriptWalksCyclesTheFocusAndFiresAHotkey) {
    const auto m1 = monster(21, 150, 40);
    const auto m2 = monster(22, 170, 70);
    const auto other = add(5, MainObject::CAT_PLAYER, 120, 90);
    learn(7, Skill_Info::SKILL_ACTIVE, 0, 0);
    // The map change has just finished: the first frame takes the reported point.
    Player::isSendMove = false;
    RequestCapture cap;
    const Script script = {
        {2, 'd'},         {12, 'd' + kRelease},  // ten frames right
        {40, kRightSoft}, {41, kRightSoft + kRelease}, {45, kRightSoft}, {46, kRightSoft + kRelease},
        {50, kRightSoft}, {51, kRightSoft + kRelease},  // m2, the player, m1 again
        {55, '1'},        {56, '1' + kRelease},         // hotkey 0 on m1
    };
    play(script, 120);

    // Ten steps of 7 pixels from x 36: the report at 56 pixels; the one for standing still,
    // 21 frames after the last step; the attack with its position first (skill 7 on monster 21,
    // the focus, and monster 22 in splash range); the one when the standing count that started
    // at 50 runs out.
    EXPECT_EQ(me->x, 106);
    const std::vector<std::pair<int, Bytes>> expected = {
        {Cmd_Message::OBJ_MOVE, move(92, 36)},  {Cmd_Message::OBJ_MOVE, move(106, 36)},
        {Cmd_Message::OBJ_MOVE, move(106, 36)}, {Cmd_Message::PLAYER_FIRE, Wire().s(7).b(1).b(2).s(21).s(22)},
        {Cmd_Message::OBJ_MOVE, move(106, 36)},
    };
    std::vector<std::pair<int, Bytes>> got;
    for (const auto& s : of(cap.sent(), {Cmd_Message::OBJ_MOVE, Cmd_Message::PLAYER_FIRE})) {
        got.emplace_back(s.command, s.body);
    }
    EXPECT_EQ(got, expected);

    // The nearest monster came first by itself; the soft key then went through the list.
    EXPECT_EQ(focusByFrame[39], 21);
    EXPECT_EQ(focusByFrame[40], 22);
    EXPECT_EQ(focusByFrame[45], 5);
    EXPECT_EQ(focusByFrame[50], 21);
    (void)m1;
    (void)m2;
    (void)other;
    EXPECT_EQ(me->Mp, 90);
    EXPECT_EQ(DelaySkill::getDelay(0)->value, 1200);
}

}  // namespace
