#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/ClanView.h"

class InfoMemList;
class MainTextChat;

// A crew: the own player's in full (members, crew chat, achievement feed), another player's
// as a badge (id, icon, that player's rank, border), or a summary row (island owner, damage
// ranking). What the crew dialog shows sits in ClanView.
class MainClan : public ClanView {
public:
    // The five crew attributes, in the order of their names in the text table.
    static constexpr int NUM_ATTRIBUTE = 5;

    // The crew notice.
    std::string strVoice;
    // Experience; a damage-ranking row keeps the damage here.
    int xp = 0;
    // Experience needed for the next level.
    int maxXp = 0;
    // Ranking position.
    int rank = 0;
    // The owning player's rank in this crew (badge records).
    int chucvu = 0;
    // Unspent attribute points, and the highest value one attribute may reach.
    int pointAttri = 0;
    int maxAttri = 20;
    // The crew store's money.
    int rubiClan = 0;
    int goldcoinClan = 0;
    int countAction = 0;
    int16_t ID = 0;
    // Above 0 the captain may level the crew up; 2 also shows the rebirth word for the experience.
    int8_t isLevelUp = 0;
    // Border kind around the emblem, 0 none.
    int8_t borderIconClan = 0;
    // Own crew only: the members, the crew chat lines and the achievement feed lines.
    mVector<std::shared_ptr<InfoMemList>> vecMem;
    mVector<std::shared_ptr<MainTextChat>> vecChatCLan;
    mVector<std::shared_ptr<MainTextChat>> vecAchi;
    std::array<int16_t, NUM_ATTRIBUTE> numAttribute{};

    MainClan() = default;
    // A badge: the crew, its icon and the owner's rank in it.
    MainClan(int16_t id, int16_t icon, int levelInClan) : chucvu(levelInClan), ID(id) { idIcon = icon; }
    // The own crew when it is first announced; the icon comes later.
    MainClan(int16_t id, const std::string& crewName) : ID(id) { name = crewName; }

    void setData(int16_t icon, const std::string& captain, int lv, int exp, int expNext, int members, int capacity,
                 int ranking, const std::string& notice) {
        idIcon = icon;
        nameCaption = captain;
        level = lv;
        xp = exp;
        maxXp = expNext;
        numMem = members;
        maxNumMem = capacity;
        rank = ranking;
        strVoice = notice;
    }

    // True while the own rank is captain, first mate or navigator.
    static bool isPhongChuc();
};
