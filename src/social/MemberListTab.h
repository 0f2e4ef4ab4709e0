#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "social/ChatDetail.h"

class InfoMemList;
class iCommand;

// A member list tab (the crew's, the master-and-disciple group's): one row of a fixed height
// per member, a view command that opens the selected member's card and an update command that
// asks for a fresh list and shows the waiting mark until it comes. The lists differ in where
// their rows live, what the refresh asks, which card opens and how a row looks.
class MemberListTab : public ChatDetail {
public:
    static constexpr int CMD_VIEW = 0;
    static constexpr int CMD_UPDATE = 1;
    // Updates of the waiting animation after a refresh request.
    static constexpr int WAIT_REFRESH = 40;

    std::shared_ptr<iCommand> cmdView, cmdUpdate;
    int minChat = 0, maxChat = 0;

    void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat) override;
    void commandPointer(int index, int subIndex) override;
    // Opens the member dialog of the selected row, when a row is selected.
    void doMenuTouchPlayer();
    void setXCam() override;
    // The scroll limit for the rows there are now, when it is positive.
    void updateLimCam();
    void beginFocus() override { waitTicks = 0; }
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void paint(mGraphics& g) override;

    // The selected row, or null.
    std::shared_ptr<InfoMemList> selected() const;

protected:
    // waitTicks is the list's own static count of updates left to show the waiting mark.
    MemberListTab(const std::string& name, int8_t type, int rowH, int& waitTicks)
        : ChatDetail(name, type), rowH(rowH), waitTicks(waitTicks) {}

    virtual int rowCount() const = 0;
    virtual std::shared_ptr<InfoMemList> rowAt(int index) const = 0;
    // Sends the request for a fresh list.
    virtual void askRefresh() = 0;
    virtual void openCard(const std::shared_ptr<InfoMemList>& row) = 0;
    // One row, its top at y, in the scrolled and clipped content box.
    virtual void paintRow(mGraphics& g, const InfoMemList& m, int index, int y) = 0;

private:
    const int rowH;
    int& waitTicks;
};
