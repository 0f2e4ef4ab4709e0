#pragma once

#include <memory>
#include <vector>

#include "base/Hook.h"
#include "ui/ListNew.h"
#include "ui/Menu.h"

class FrameImage;
class iCommand;
class mGraphics;
class mImage;

// The side panel of game-screen shortcuts: a column of icon buttons with captions that slides
// in from the left edge, scrolls vertically and performs one of the game screen's commands.
// The canvas runs it as the current menu, with its own layout, painting and input.
class QuickMenu : public Menu {
public:
    // The game-screen commands the panel opens.
    enum class GameCommand {
        FriendList,
        BlackList,
        SetPk,
        SetDosat,
        ChangeTouch,
        Party,
        QuickChat,
        LogOut,
        ShowWC,
        BuyGem,
        Uniform,
        DauGia,
        Sudo,
        Pet,
    };
    // The game screen in use (scene/).
    struct Commands {
        virtual ~Commands() = default;
        // The game screen's own command; none without a game screen.
        virtual std::shared_ptr<iCommand> command(GameCommand which) = 0;
    };
    static Hook<Commands> commands;
    // The own player's party (world/): the party entry shows only with members.
    struct Party {
        virtual ~Party() = default;
        virtual bool inParty() = 0;
    };
    static Hook<Party> party;

    // The single panel, made on first use by gI.
    static std::shared_ptr<QuickMenu> instance;
    // The entry icons, 30 × 30 frames, one sheet per icon number ("/point/quick_" + i + ".png").
    static std::vector<std::shared_ptr<FrameImage>> fraQuickMenu;
    // The background tile and the edge arrow (two 13 × 24 frames stacked: standing, sliding).
    static std::shared_ptr<mImage> imgNenMenu;
    static std::shared_ptr<mImage> imgTamGiac;

    // The entries in order: {command id, icon sheet}. The party entry (6) shows only in a party.
    static const int mValueCmd[12][2];

    // The vertical scroll of the entries.
    ListNew list;
    // The panel is sliding out.
    bool isClose = false;
    // Slide step per update.
    int speed = 10;
    // Horizontal offset: -40 when opened, 0 when fully in.
    int xEff = 0;
    // Edge-line colours: outer and inner line standing, outer and inner line sliding.
    int color[4] = {0x8F4500, 0xFFFFFF, 0xFFFFFF, 0xFFEB10};

    static std::shared_ptr<QuickMenu> gI();

    // Opens the panel with the entries that apply now.
    void startAt();
    // The action of the entry with that command id; -1 (the close command) slides out.
    void commandPointer(int index, int subIndex) override;
    void updatePointer() override;
    void updateMenuKey() override;
    void paintMenu(mGraphics& g) override;
    void updateMenu() override;

private:
    // Performs the entry and hides the panel at once.
    void choose(const std::shared_ptr<iCommand>& cmd);
    // Hides the panel and gives the canvas its shared menu back, so that the menus opened
    // after it are not painted as this panel.
    void hide();
    // Opens the shared menu as a centred list of the two commands.
    static void openPair(const std::string& title, const std::shared_ptr<iCommand>& a,
                         const std::shared_ptr<iCommand>& b);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
