#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class iCommand;
class mFont;
class mGraphics;
class mImage;

// The base of everything that paints or takes input: screens, dialogs, tab pages, menus,
// the chat line and the world objects. It carries the soft keys along the bottom edge, the
// key-only shortcut commands, the interface colour tables and the shared painters.
//
// Objects of this class are always owned by std::shared_ptr: a screen makes itself current
// through shared_from_this.
class AvMain : public std::enable_shared_from_this<AvMain> {
public:
    // Text colour ids.
    static constexpr int COLOR_WHITE = 0;
    static constexpr int COLOR_GREEN = 1;
    static constexpr int COLOR_VIOLET = 2;
    static constexpr int COLOR_ORANGE = 3;
    static constexpr int COLOR_BLUE = 4;
    static constexpr int COLOR_YELLOW = 5;
    static constexpr int COLOR_RED = 6;
    static constexpr int COLOR_BLACK = 7;
    static constexpr int COLOR_BROWN = 8;
    static constexpr int COLOR_RAINBOW = 9;

    // Title band, focus fill and the title band of the cardinal style.
    static constexpr int LOR_NEN_TIEU_DE = 0xF3B74E;
    static constexpr int LOR_FOCUS = 0xFFF666;
    static constexpr int LOR_NEN_TIEU_DE_CARDINAL = 0x5286C4;

    // Panel border styles.
    static constexpr int BOR_NO = 0;
    static constexpr int BOR_WHITE = 1;
    static constexpr int BOR_MENU = 2;
    static constexpr int BOR_YELLOW = 3;

    // Framed-background types.
    static constexpr int TYPE_ARCHI = 0;
    static constexpr int TYPE_TOP = 1;
    static constexpr int TYPE_PVP = 2;

    // Poster types.
    static constexpr int TYPE_LEFT_WANTED = 0;
    static constexpr int TYPE_RIGHT_WANTED = 1;
    static constexpr int TYPE_CENTER_WANTED = 2;
    static constexpr int TYPE_CENTER_ONLY = 3;

    // Soft-key docks of setPosCMD.
    static constexpr int POS_CENTER = 0;
    static constexpr int POS_LEFT = 1;
    static constexpr int POS_RIGHT = 2;

    // Paper styles.
    static const int8_t PAPER_NORMAL;
    static const int8_t PAPER_CARDINAL;
    // Size of a bounty poster.
    static const int wWanted;
    static const int hWanted;

    // Panel colours {fill, edge} by row.
    static const int colorRect[7][2];
    // Button shades {light edge, dark edge, upper face, lower face, outline} by row.
    static const int colorButton[3][5];
    // Fills of the low-graphics panels.
    static const int colorLow[6];
    // Menu colours; menus and tab pages fill their background with the last.
    static const int colorMenu[5];
    // Colour ids cycled by rainbow text: red, orange, yellow, green, blue, white, violet.
    static const int mValue7Color[7];

    // The age-rating band's picture; the canvas loads it on first use.
    static std::shared_ptr<mImage> imgPlus12_2;
    // Button art: 0 the 5×5 corners, four per shade row; 1 the 15×6 gloss pieces, two per row.
    static std::vector<std::shared_ptr<mImage>> imgButton;

    // Soft keys: performed by tap on their dock or by the held slots 12, 13 and 5.
    std::shared_ptr<iCommand> left;
    std::shared_ptr<iCommand> right;
    std::shared_ptr<iCommand> center;
    // Shortcuts reached by keys only: back (41, or 13 on touch), menu (40, or 12 on touch), ok (5).
    std::shared_ptr<iCommand> backCMD;
    std::shared_ptr<iCommand> menuCMD;
    std::shared_ptr<iCommand> okCMD;

    AvMain() = default;
    virtual ~AvMain() = default;
    AvMain(const AvMain&) = delete;
    AvMain& operator=(const AvMain&) = delete;

    // Resets the transform and, unless a dialog or the menu is showing, paints the soft keys.
    virtual void paint(mGraphics& g);
    // Painted instead of paint while other characters are hidden.
    virtual void paintHideAvatar(mGraphics& g);
    virtual void update() {}
    // A command without listener ends here when this is the topmost receiver.
    virtual void commandTab(int index, int subIndex) {
        (void)index;
        (void)subIndex;
    }
    virtual void commandMenu(int index, int subIndex) {
        (void)index;
        (void)subIndex;
    }
    // A command with this as listener was performed.
    virtual void commandPointer(int index, int subIndex) {
        (void)index;
        (void)subIndex;
    }
    // Held soft-key slots perform center, left or right; at most one per call.
    virtual void updatekey();
    // Shortcut slots perform okCMD, menuCMD or backCMD; subclasses call it from updatekey.
    virtual void updatekeyPC();
    // As updatekeyPC, leaving the desktop soft keys 40 and 41 to a text field.
    virtual void updatekeyPCForTField();
    // Taps on the soft keys.
    virtual void updatePointer();
    // The highlight behind a focused entry.
    virtual void paintSelect(mGraphics& g, int x, int y, int w, int h);

    // The three soft keys at their docks.
    void paintCmd(mGraphics& g);
    // Only the captions of the three soft keys.
    void paintOnlyCaption(mGraphics& g);
    // Places the command at a soft-key dock (POS_CENTER, POS_LEFT, POS_RIGHT) and returns it;
    // any other pos leaves it untouched.
    static std::shared_ptr<iCommand> setPosCMD(std::shared_ptr<iCommand> cmd, int pos);
    // Keeps a selection in 0..max, wrapping round when isreset is set.
    static int resetSelect(int select, int max, bool isreset);

    // The y of the soft-key dock line.
    static int dockY();

    // Painters shared by every screen.
    static void paintRectButton(mGraphics& g, int x, int y, int w, int h, int row);
    static void paintImgButton(mGraphics& g, int x, int y, int w, int h, int row);
    // Bold and regular font of a colour id.
    static std::shared_ptr<mFont> setTextColorName(int color);
    static std::shared_ptr<mFont> setTextColor(int color);
    // Text with a black shadow, or with a shadow in a second colour.
    static void Font3dColor(mGraphics& g, const std::string& text, int x, int y, int ar, int color);
    static void Font3dColor(mGraphics& g, const std::string& text, int x, int y, int ar, int shadowColor,
                            int textColor);
};
