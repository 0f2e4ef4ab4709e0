#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"

class ItemQuaNT;
class QuaNapThe;
class MainObject;
class myReader;

// The shared row of player lists: friends, party and crew members, server lists, posters,
// auction and reward rows, and every inbox entry.
class InfoMemList {
public:
    // Inbox entry kinds.
    static constexpr int8_t ADD_FRIEND = 0;
    static constexpr int8_t ADD_PARTY = 1;
    static constexpr int8_t ADD_CHAT = 2;
    static constexpr int8_t ADD_FIGHT = 3;
    static constexpr int8_t ADD_TRADE = 4;
    static constexpr int8_t ADD_XIN_VAO_PARTY = 5;
    static constexpr int8_t ADD_MOI_VAO_CLAN = 6;
    static constexpr int8_t ADD_CLAN_FIGHT = 7;
    static constexpr int8_t ADD_BAISU = 8;
    // Crew ranks and master-and-disciple roles.
    static constexpr int8_t CAPTION_TRUONG = 0;
    static constexpr int8_t CAPTION_PHO = 1;
    static constexpr int8_t CAPTION_HOATIEU = 2;
    static constexpr int8_t CAPTION_MEM = 10;
    static constexpr int8_t CAPTION_SUPHU = 1;
    static constexpr int8_t CAPTION_DETU = 2;

    // The inbox holds at most this many entries; the oldest after the first give way.
    static constexpr int MAX_EVENT = 60;

    // Map and area of a party row; a crew-list row keeps its crew icon in idmap.
    int16_t idmap = 0;
    int16_t idArea = 0;
    // The player's name; an inbox entry's sender or conversation.
    std::string name;
    // An auction or reward row's goods.
    std::shared_ptr<ItemQuaNT> item;
    // The line under the name; an inbox entry's preview.
    std::string info;
    // The whole text of a join request.
    std::string infoFull;
    std::string title;
    std::string expSudo;
    int id = 0;
    // The chat line a crew or master-and-disciple request belongs to.
    int idEvent = 0;
    // A party row's HP and the player's level.
    int hp = 0;
    int maxhp = 0;
    int Lv = -1;
    // Stake of a duel challenge.
    int priceFight = 0;
    int numTangqua = 0;
    int numQuest = 0;
    int rank = 0;
    int8_t isMain = 0;
    // As the server sends it; -1 until it does.
    int8_t typeOnline = -1;
    // Inbox entry kind (an ADD_ constant) and its frame of the inbox icon strip.
    int8_t typeEvent = 0;
    int8_t indexIconEvent = 0;
    int8_t chucInClan = 0;
    int8_t typeFight = 0;
    int8_t chucInSudo = -1;
    int16_t head = 0, hair = 0, hat = 0, body = 0, leg = 0, weapon = 0;
    // Unread mark of an inbox entry.
    bool isNew = false;
    // The row is the own character.
    bool isMe = false;
    int gopRuby = 0;
    int congHien = 0;
    std::string namePlayerNhan;
    int8_t isWantedSuccess = 0;
    int8_t isReceiveGift = 0;
    int8_t isOwn = 0;
    // The whole figure of lists that paint the character, built from the part ids; the row owns it.
    std::shared_ptr<MainObject> charShow;
    // A reward ladder row's tier.
    std::shared_ptr<QuaNapThe> quaNapThe;

    InfoMemList() = default;
    explicit InfoMemList(int id) : id(id) {}

    void updateHP(int newHp, int newMaxHp, int level) {
        hp = newHp;
        maxhp = newMaxHp;
        Lv = level;
    }
    void updateFace(int16_t head, int16_t hair, int16_t hat);
    // A new figure: head and hair through the character's setters (they pick the animated
    // pictures), then hat, body, leg and weapon.
    void updateChar(int16_t head, int16_t hair, int16_t hat, int16_t body, int16_t leg, int16_t weapon);
    // As updateChar, on the figure the row already has.
    void updateCharFullPart(int16_t head, int16_t hair, int16_t hat, int16_t body, int16_t leg, int16_t weapon);
    // Head, hair and hat set straight on the figure, made when there is none.
    void updateCharFace(int16_t head, int16_t hair, int16_t hat);
    void updateData(const std::string& name, int16_t idMap, int8_t isMain, int16_t idArea);
    void updateMemClan(const std::string& name, int Lv, int8_t levelInClan, int numDonate, int numGopRuby, int numQuest,
                       int numCongHien);
    static std::string getCaptionClan(int type);
    static std::string getCaptionSudo(int type);

    // Opens the entry: clears its unread mark and shows its dialog, or its conversation.
    void setAction();

    // The first row of vec with that id, or null.
    static std::shared_ptr<InfoMemList> getMem(int id, const mVector<std::shared_ptr<InfoMemList>>& vec);
    // The inbox entry of that name and kind, or null.
    static std::shared_ptr<InfoMemList> getEvent(const std::string& name, int8_t type);
    // True when the filter drops an invitation of that kind from name; the drop is noted in
    // the system tab.
    static bool checkReturnEvent(int8_t type, const std::string& name);
    // Adds or refreshes an inbox entry, unless the filter drops it.
    static void setTypeEvent(int ID, int8_t typeEvent, const std::string& name, const std::string& info, int priceFight,
                             int8_t typeFight);
    // One player row as the lists carry it; a row cut short keeps what was read, one cut
    // before its id is none.
    static std::shared_ptr<InfoMemList> ReadInfoMemList(myReader& dis);
    // The number of unread entries, put in the HUD's count.
    static void recountUnread();
};
