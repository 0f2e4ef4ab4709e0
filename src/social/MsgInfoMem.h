#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/MsgDialog.h"

class InfoMemList;
class iCommand;

// A member's card opened from a member list (the crew's, the master-and-disciple group's): the
// member's head, name and rank over its figures and the buttons the own rank allows, with a
// close button that touch screens show at the corner.
class MsgInfoMem : public MsgDialog {
public:
    // The entries of the interaction menu both cards offer, under the same indexes.
    static constexpr int CMD_INFO = 5;
    static constexpr int CMD_CHAT = 6;
    static constexpr int CMD_ADD_FRIEND = 7;

    std::shared_ptr<InfoMemList> mem;
    std::shared_ptr<iCommand> cmdInfo, cmdChat, cmdAddFriend;

    // The row is the own player's.
    bool ownRow() const;

    void update() override;
    void updatePointer() override;

protected:
    explicit MsgInfoMem(std::shared_ptr<InfoMemList> row) : mem(std::move(row)) {}

    // The corner close button of touch screens.
    virtual iCommand* closeButton() const = 0;
    // The buttons of the shared entries.
    void makeMemberButtons();
    // The member's profile, a conversation with it or a friend request; false for any other index.
    bool memberAction(int index);
    // Left and right step the focused button round the n buttons.
    void stepButtonKeys(int n);
    // The member's head, name and rank, one figure a line below them (ht apart), the buttons
    // and the corner close button.
    void paintMember(mGraphics& g, const std::string& rank, const std::vector<std::string>& lines, int ht);
};
