#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Hook.h"
#include "base/mVector.h"
#include "ui/AvMain.h"
#include "ui/ScrollGesture.h"

class RunWord;
class iCommand;
class mGraphics;

// The pop-up command menu: a titled vertical list of commands, a list defined by the server,
// a talk box with a row of buttons, a quest talk box, or a list embedded in a tab page. The
// canvas gives the shown menu all input and paints it over the screen; choosing an entry
// performs it.
//
// Several fields keep names from a horizontal layout: menuW is the row height, cmx/cmtoX the
// vertical scroll, and the pointerDown fields hold y positions. A list scrolls as every list
// does (ScrollGesture).
class Menu : public AvMain, public ScrollGesture {
public:
    // What a menu needs of the world (world/): the own player stops what it was doing while
    // a menu opens, and a talk box shows the speaker's name.
    struct WorldObjects {
        virtual ~WorldObjects() = default;
        virtual void resetOwnAction() = 0;
        // The name of a world object, none when no such object is on the map.
        virtual std::optional<std::string> objectName(int id, int8_t kind) = 0;
    };
    static Hook<WorldObjects> worldObjects;

    using CommandList = mVector<std::shared_ptr<iCommand>>;

    static constexpr int8_t NORMAL = 0;
    static constexpr int8_t NPC_MENU = 1;
    // The quick menu's own kind; never stored in a Menu.
    static constexpr int8_t QUICK_MENU = 2;

    // The menu is open.
    bool isShowMenu = false;
    // The entries: the opener's vector itself, not a copy.
    std::shared_ptr<CommandList> menuItems;
    // The selected entry, -1 none.
    int menuSelectedItem = 0;
    // Top-left of the entry area.
    int menuX = 0;
    int menuY = 0;
    // Height of one list row.
    int menuW = 0;
    // Height of the entry area (list) or of the whole box (talk).
    int menuH = 0;
    // The painted top; while below menuY it moves up toward it.
    int menuTemY = 0;
    // Height of the title band above the entry area.
    int hPlus = 0;
    // Placement code of a list.
    int pos = 0;
    // Rows visible at once.
    int sizeMenu = 0;
    // The title, or the talk text.
    std::string nameMenu;
    // The talk text split into lines.
    std::vector<std::string> mStrTalk;
    // The talk text being typed out; null outside a talk box.
    std::shared_ptr<RunWord> runText;
    // Updates for which a touched row stays highlighted (read by owners of embedded lists).
    int8_t timeShowSelect = 0;
    std::shared_ptr<iCommand> cmdClose;
    // The server menu id and the speaking character's id and object kind.
    int IdMenu = 0;
    int IdNpc = 0;
    int8_t typeO = 0;
    // Anchor of the typed text.
    int archorRunText = 0;
    // Half the width of the talk buttons' row.
    int xBegin = 0;
    // Width of the box.
    int wUni = 0;
    // Updates left before the selected entry is performed.
    int waitToPerform = 0;
    // Updates a press must last before it selects the row under it.
    int valueTime = 2;
    // The last scroll easing step (the remainder is cmdx).
    int cmvx = 0;
    // Margin of the paper around a list.
    int miniItem = 10;
    // False while the menu is being set up. Kept per menu: a menu set up elsewhere (a tab
    // page's list, the quick menu) must not stop this one from painting.
    bool isLoadData = false;
    // 0 list, 1 talk box; per menu for the same reason.
    int8_t isNPCMenu = NORMAL;

    // A fresh close command, no selection state left over; empties the vector held before.
    void beginMenu();
    // A titled list placed by pos (0 bottom left, 1 bottom right, 2 and 4 centred, 3 top left).
    void startAt(const std::shared_ptr<CommandList>& entries, int pos, const std::string& title);
    // A list whose choice goes back to the server.
    void setinfoDynamic(const std::shared_ptr<CommandList>& entries, int pos, int idMenu, int idNpc,
                        const std::string& title);
    // A talk box: the character's words typed out, with a row of buttons below.
    void startAt_NPC(const std::shared_ptr<CommandList>& entries, const std::string& text, int idNpc, int8_t typeO,
                     bool isHelp, int archor, bool isDynamic);
    // A quest talk box, tapped anywhere to go on.
    void startAt_NPC_Quest(const std::shared_ptr<CommandList>& entries, const std::string& text, int idNpc,
                           int8_t typeO, bool isQuest, int archor);
    // A list embedded in a tab page: the owner sets menuX, menuY, menuTemY, wUni, menuW and menuH
    // first. It is not made current.
    void startTabMenu(const std::shared_ptr<CommandList>& entries);
    // Places a list by pos.
    void setPos();
    // Places the talk buttons in one centred row.
    void setPosNPC(int hButton);
    // Forgets the drag and the pending choice; the own player drops its action.
    void resetBegin();
    // 0 performs the selection, 1 closes, 2 and 3 send the server menu choice.
    void commandPointer(int index, int subIndex) override;
    // The command's listener, else the current screen's commandMenu; then the click sound.
    void perform(const std::shared_ptr<iCommand>& cmd);
    // Clears the shown flag when this is the current menu; the gesture is used up either way.
    void doCloseMenu();

    // Called by the canvas while this is the shown menu.
    virtual void updateMenuKey();
    virtual void paintMenu(mGraphics& g);
    virtual void updateMenu();

protected:
    // Makes this menu the canvas's current menu with the opening sound.
    void showAsCurrent();
    int entryCount() const;
    std::shared_ptr<iCommand> entryAt(int i) const;
    // A copy to walk while entries may reopen this menu, which empties the held vector.
    std::vector<std::shared_ptr<iCommand>> entriesCopy() const;
    // The entry vector to keep: an absent one becomes empty, and one this menu holds already
    // is taken back from it first, so that beginMenu does not empty the vector being opened.
    std::shared_ptr<CommandList> takeEntries(const std::shared_ptr<CommandList>& entries, bool orEmpty);

private:
    void startList(const std::shared_ptr<CommandList>& entries, int pos, const std::string& title, bool dynamic,
                   int idMenu, int idNpc);
    // Sizes and places a talk box of that height and starts typing its text.
    void setupTalk(const std::string& text, int height);
    // The shared opening of the two talk boxes: the entries, the speaker and the wrapped text.
    std::shared_ptr<CommandList> beginTalk(const std::shared_ptr<CommandList>& entries, const std::string& text,
                                           int idNpc, int8_t kind, int archor);
    void showOpened();
    // The selection keeps to 0 on devices with keys, none on pure pointer devices.
    static int firstSelection();
    // Performs the selected entry, the menu closing first unless the entry keeps it open.
    void performSelected();
    // Closes as a chosen entry does: only the shown flag while current, else doCloseMenu.
    void closeForChoice();
    void updateTalkKeys();
    void updateListKeys();
    void updateListPointer();
    void paintList(mGraphics& g);
    void paintTalk(mGraphics& g);
};
