#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "social/ChatDetail.h"

class MainClan;

// A tab of the crew window: the crew's information: identity, figures, attributes and notice. It shows the crew record's own list.
class Clan_Info : public ChatDetail {
public:
    // The crew whose list the tab shows; bound by the window.
    std::shared_ptr<MainClan> clan;

    Clan_Info(const std::string& name, int8_t type) : ChatDetail(name, type) {}

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
};
