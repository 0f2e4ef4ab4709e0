#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Hook.h"
#include "base/mVector.h"
#include "engine/CountDownTicket.h"

class AvMain;
class FrameImage;
class ItemView;
class mFont;
class mGraphics;
class mImage;

// A soft key, an on-screen button, a menu or list entry: a caption with an index pair that
// it reports to its listener, or, without one, to the topmost receiver on the canvas.
class iCommand {
public:
    // The inbox (scene/): an event command shows the new mark while messages are unread.
    struct Inbox {
        virtual ~Inbox() = default;
        virtual int unreadMessages() = 0;
    };
    static Hook<Inbox> inbox;
    // The inbox's blinking "new" picture (social/), also over the tab column's page icons.
    struct NewMark {
        virtual ~NewMark() = default;
        virtual std::shared_ptr<mImage> picture() = 0;
    };
    static Hook<NewMark> newMark;

    // Styles.
    static constexpr int8_t BTT_NOR = 0;
    static constexpr int8_t BTT_SPEC = 1;
    static constexpr int8_t BTT_NONE = 2;
    static constexpr int8_t BTT_RED = 3;
    static constexpr int8_t BTT_GREEN = 4;

    // Size of a drawn button; a special (two- or three-line) button is hButtonCmdSpec high.
    static int wButtonCmd;
    static int hButtonCmdNor;
    static int hButtonCmdSpec;

    // The text shown; an empty caption paints nothing.
    std::string caption;
    // The caption broken into lines (special buttons).
    std::vector<std::string> subCaption;
    // The listener. Not owned: the listener owns its commands, not the other way round.
    AvMain* Pointer = nullptr;
    // The listener's switch key and a second key (row, slot, entry position).
    int indexMenu = 0;
    int subIndex = -1;
    // Shown pressed.
    bool isSelect = false;
    // Narrows the button by 6 pixels per level.
    int levelSmall = 0;
    // The caption icon's animation: nframe frames from beginframe.
    int nframe = 0;
    int beginframe = 0;
    // Paint calls left in the highlight that follows a press.
    int timeSelect = 0;
    // Animated icon before the caption.
    std::shared_ptr<FrameImage> fraImgCaption;
    // A picture in place of the drawn button: frame 0 normal, frame 1 pressed.
    std::shared_ptr<FrameImage> fraImageCmd;
    // Size of the caption icon.
    int wimgCaption = 0;
    int himgCaption = 0;
    // Width of the caption text, measured when an icon is attached.
    int wstr = 0;
    // The hit size.
    int wimgCmd = 0;
    int himgCmd = 0;
    // The button's own centre; -1 when the owner places it.
    int xCmd = -1;
    int yCmd = -1;
    // Frame of fraImageCmd to draw; 1 while pressed.
    int frameCmd = 0;
    int8_t typeButton = BTT_NOR;
    // The caption blinks.
    bool isEffText = false;
    // In a menu, the inbox's new-entry mark follows the caption while it holds unread entries.
    bool hardcodeEvent = false;
    // Choosing this entry leaves its menu open.
    bool isDonotCloseMenu = false;
    // The picture alternates frames 0 and 1 every 8 ticks while not pressed.
    bool isPlayframe = false;
    // Caption font inside a menu; bold black when null.
    std::shared_ptr<mFont> fontCmd;
    // An item whose picture is shown before the caption.
    std::shared_ptr<ItemView> item;
    // A crew icon shown before the caption; -1 none.
    int16_t idIconClan = -1;
    // While running, its time is shown in place of the caption.
    CountDownTicket timeCount;
    // Hit rectangle of a BTT_NONE command.
    int xnone = 0;
    int ynone = 0;
    int wnone = 0;
    int hnone = 0;
    // Upward shift of the caption icon.
    int lechHfra = 0;

    explicit iCommand(const std::string& caption);
    // The index is kept as a signed byte (200 becomes -56).
    iCommand(const std::string& caption, int index);
    iCommand(const std::string& caption, int index, AvMain* listener);
    // Both keys kept as they are.
    iCommand(const std::string& caption, int index, int subIndex, AvMain* listener);

    void setTypeSpec();
    void setTypeRed();
    void setTypeGreen();
    // An invisible region with that hit rectangle; its caption is still painted.
    void setTypeNone(int x, int y, int w, int h);
    void setItem(std::shared_ptr<ItemView> item);
    void setIdIconClan(int16_t id);
    // An animated icon using all the sheet's frames from frame 0.
    void setFraCaption(std::shared_ptr<FrameImage> sheet);
    void setFraCaption(std::shared_ptr<FrameImage> sheet, int nframe, int beginframe, int lech);
    // Shows a countdown of that many seconds in place of the caption.
    void setTime(int seconds);
    // Places the button at (x, y) with a picture (or none) and a caption.
    void setPos(int x, int y, std::shared_ptr<FrameImage> sheet, const std::string& caption);
    // The same with a picture cut into nframe frames of the image's width.
    void setPos(int x, int y, std::shared_ptr<mImage> image, const std::string& caption, int nframe);
    void setPosXY(int x, int y);
    bool isPosCmd() const;

    // The button at its own position when it has one, else at (x, y).
    void paint(mGraphics& g, int x, int y);
    // The button at (x, y) whatever its own position.
    void paintXY(mGraphics& g, int x, int y);
    // Picture frame 0 when idle, a 52 × 20 drawn button when pressed; at its own position.
    void paintCmd1Frame(mGraphics& g, int x, int y);
    // Caption and icon only, centred at (x, y).
    void paintOnlyCaption(mGraphics& g, int x, int y);
    // A menu entry's icon and caption; anchor 0 left, 1 right, 2 centre.
    void paintCaptionImageMenu(mGraphics& g, int x, int y, int anchor, bool selected);
    // The caption icon alone; focus 1 selects the second frame.
    void paintOnlyImage(mGraphics& g, int x, int y, int focus);

    // Pointer handling of a button at its own position.
    void updatePointer();
    // The same for every button of a screen's list. It walks a copy: a button's action may
    // rebuild the list it came from.
    static void updatePointers(mVector<std::shared_ptr<iCommand>> buttons);
    // The same for a button inside a list scrolled by yList pixels.
    void updatePointerInList(int yList);
    // For a button painted at (xBtn, yBtn).
    void updatePointerNapThe(int xBtn, int yBtn);

    // Reports the index pair to the listener, or to the topmost receiver.
    void perform();

    // Hit box in logical pixels (edges inside).
    struct Box {
        int x, y, w, h;
    };
    Box hitBox() const;
    // The press frame of a drawn button: the row of button shades.
    int pressFrame() const;

private:
    void init();
    void paintButton(mGraphics& g, int x, int y);
    void paintCaption(mGraphics& g, int x, int y);
    // Frame of the animated caption icon at this tick.
    int captionFrame() const;
    // The text in place: the countdown's time while it runs, else the caption.
    std::string shownText();
    // The caption's width in the font the icon layout measures with.
    int captionWidth() const;
    // Press state from the pointer over the box.
    void followPointer(const Box& box);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
