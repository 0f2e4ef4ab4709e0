#pragma once

#include <memory>

class InfoMemList;

// Another player's profile dialog. For now it only remembers the duel challenge whose
// sender's profile the inbox asked for, so the profile can offer to accept it.
class MsgOtherCharInfo {
public:
    // The pending duel entry of the inbox, or null.
    static std::shared_ptr<InfoMemList> infoFight;

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
