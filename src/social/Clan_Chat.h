#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "social/ChatDetail.h"

class InfoMemList;
class MainClan;
class iCommand;

// The crew chat tab: crew chat, officers' notices, donations, highlighted lines and join
// requests as bubbles with a time line under each; an officer answers join requests here.
// Its lines are the crew record's own list.
class Clan_Chat : public ChatDetail {
public:
    // Message kinds, the chat record's action byte.
    static constexpr int8_t EVENT_CHAT = -1;
    static constexpr int8_t EVENT_XIN_VAO_CLAN = 1;
    static constexpr int8_t EVENT_MAU_DO = -2;
    static constexpr int8_t EVENT_THONG_BAO = -3;
    static constexpr int8_t EVENT_DONATE = -4;
    // The newest messages kept when the tab is trimmed.
    static constexpr int MAX_MESSAGES = 31;
    // Game ticks between two trims and time-label refreshes.
    static constexpr int REFRESH_TICKS = 500;

    static constexpr int CMD_VIEW = 0;
    static constexpr int CMD_ACCEPT = 1;
    static constexpr int CMD_REFUSE = 2;
    static constexpr int CMD_CHAT = 3;

    // The crew whose chat the tab shows; bound by the window.
    std::shared_ptr<MainClan> clan;
    std::shared_ptr<iCommand> cmdView, cmdChoVaoClan, cmdTuChoiVaoClan, cmdChat;
    // The join request being answered.
    std::shared_ptr<InfoMemList> memCur;
    // The head line last reached by the keys.
    std::shared_ptr<MainTextChat> chatCur;
    int minChat = 0, maxChat = 0;

    Clan_Chat(const std::string& name, int8_t type) : ChatDetail(name, type) {}

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
    // One chat record: its action picks the bubble, the name part and the right text.
    void addOneChat(int16_t id, int16_t idMem, const std::string& nameMem, const std::string& text, int8_t action,
                    int64_t time);
    void addStringClan(int ID, const std::string& str, const std::string& nametext, const std::string& textRight,
                       int typeBg, int IDEvent, int IdMem, int64_t time) override;
    // Removes the first run of lines of that chat id.
    void RemoveChat(int16_t id);
    // Keeps the newest MAX_MESSAGES messages, whole.
    void checkRemoveChat();
    void setXCam() override;
    void updateTime();
    void beginFocus() override;
    void commandPointer(int index, int subIndex) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // The lines shown: the crew's list, or an empty one without a crew.
    mVector<std::shared_ptr<MainTextChat>>& lines();

private:
    // The head line at or above row r, or -1.
    int headAtOrAbove(int r);
    // An officer's join request at head row r becomes memCur; false when it is none.
    bool takeJoinRequest(int r);
    void recomputeLimit();
    mVector<std::shared_ptr<MainTextChat>> noLines;
};
