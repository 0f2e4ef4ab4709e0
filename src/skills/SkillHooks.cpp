/*
 * Supplies the skill effects' test-tab slot with an object that writes lines to the chat window,
 * dropping a line while no chat screen exists.
 */
#include "skills/SkillHooks.h"

#include <memory>
#include <string>

#include "skills/Effect_Skill.h"
#include "social/ChatTabScreen.h"
#include "ui/GameCanvas.h"
#include "ui/text/T.h"

namespace {

class ChatTestTab final : public Effect_Skill::TestTab {
public:
    void addLine(const std::string& line) override {
        if (GameCanvas::chatTabScr) GameCanvas::chatTabScr->addNewChat(T::tabTestAdmin, "", line, 1, false);
    }
};

}  // namespace

void fillSkillHooks() { Effect_Skill::testTab.fill(std::make_shared<ChatTestTab>()); }
