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
    std::shared_ptr<InfoMemList> mem;

    void update() override;
    void updatePointer() override;

protected:
    explicit MsgInfoMem(std::shared_ptr<InfoMemList> row) : mem(std::move(row)) {}

    // The corner close button of touch screens.
    virtual iCommand* closeButton() const = 0;
    // Up and down step the focused button round the n buttons.
    void stepButtonKeys(int n);
    // The member's head, name and rank, one figure a line below them (ht apart), the buttons
    // and the corner close button.
    void paintMember(mGraphics& g, const std::string& rank, const std::vector<std::string>& lines, int ht);
};
