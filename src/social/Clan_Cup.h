#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/ChatDetail.h"

class MainClan;

// The crew's achievement feed: white bubbles with a time line under each, read only. Its
// lines are the crew record's own list.
class Clan_Cup : public ChatDetail {
public:
    // The crew whose feed the tab shows; bound by the window.
    std::shared_ptr<MainClan> clan;
    int minChat = 0, maxChat = 0;

    Clan_Cup(const std::string& name, int8_t type) : ChatDetail(name, type) {}

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
    // One feed record; its action is not looked at.
    void addOneChat(int16_t id, int16_t idMem, const std::string& nameMem, const std::string& text, int8_t action,
                    int64_t time);
    void addStringClan(int ID, const std::string& str, const std::string& nametext, const std::string& textRight,
                       int typeBg, int IDEvent, int IdMem, int64_t time) override;
    void setXCam() override;
    void updateTime();
    void beginFocus() override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // The lines shown: the crew's feed, or an empty list without a crew.
    mVector<std::shared_ptr<MainTextChat>>& lines();

private:
    void recomputeLimit();
    mVector<std::shared_ptr<MainTextChat>> noLines;
};
