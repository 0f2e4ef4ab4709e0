/*
 * Paints command buttons, tests taps against them and sends the performed command to its receiver.
 * The setters measure caption and icon once and keep the sizes, which the paint methods and hitBox
 * read later, so captions and button types should be final before the measuring calls. A tap runs
 * from updatePointerInList through hitBox and followPointer to perform, which passes the index
 * pair to the listener or, without one, to whatever has the input. The press highlight is counted
 * down by painting, not by updates.
 */
#include "ui/iCommand.h"

#include <algorithm>
#include <utility>

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/Sound_Key.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "engine/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/AvMain.h"
#include "ui/ChatTextField.h"
#include "ui/ItemView.h"
#include "ui/MainDialog.h"
#include "ui/MainScreen.h"

// Commands copy these sizes when setPos runs, so a later change does not resize the tap area of
// one already placed.
int iCommand::wButtonCmd = 70;
Hook<iCommand::Inbox> iCommand::inbox{"iCommand::inbox"};
Hook<iCommand::NewMark> iCommand::newMark{"iCommand::newMark"};
int iCommand::hButtonCmdNor = 30;
int iCommand::hButtonCmdSpec = 46;

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

bool hasPicture(const std::shared_ptr<mImage>& img) { return img && img->image; }

// The loaded picture of a cached image record, or null.
std::shared_ptr<mImage> pictureOf(const std::shared_ptr<MainImage>& record) {
    // A record can be there before its picture is, so both are tested.
    return record && hasPicture(record->img) ? record->img : nullptr;
}

// A performed command with a receiver that owns the input clears what it acted on.
void clearInput() {
    GameCanvas::isPointerSelect = false;
    GameCanvas::clearKeyHold();
    GameCanvas::clearKeyPressed();
}

}  // namespace

iCommand::iCommand(const std::string& caption) : caption(caption) {}

// The index is narrowed to a signed byte and must lie between -128 and 127 to reach the receiver
// unchanged.
iCommand::iCommand(const std::string& caption, int index) : caption(caption), indexMenu(static_cast<int8_t>(index)) {}

iCommand::iCommand(const std::string& caption, int index, AvMain* listener)
    : caption(caption), Pointer(listener), indexMenu(static_cast<int8_t>(index)) {}

iCommand::iCommand(const std::string& caption, int index, int subIndex, AvMain* listener)
    : caption(caption), Pointer(listener), indexMenu(index), subIndex(subIndex) {}

// The caption is split here once, at 66 pixels for the default width of 70; a caption set
// afterwards does not change these lines. Call it before setPos too, which picks the tall button
// height from the type.
void iCommand::setTypeSpec() {
    typeButton = BTT_SPEC;
    if (mFont::tahoma_7b_white) {
        subCaption = mFont::tahoma_7b_white->splitFontArray(caption, wButtonCmd - 4);
    } else {
        subCaption = {caption};
    }
}

void iCommand::setTypeRed() { typeButton = BTT_RED; }

void iCommand::setTypeGreen() { typeButton = BTT_GREEN; }

// x and y are the top left corner of the tap area, unlike xCmd and yCmd, which are a button's
// centre.
void iCommand::setTypeNone(int x, int y, int w, int h) {
    typeButton = BTT_NONE;
    xnone = x;
    ynone = y;
    wnone = w;
    hnone = h;
}

int iCommand::captionWidth() const {
    const auto& font = CanvasDisplay::isSmallScreen ? mFont::tahoma_7_white : mFont::tahoma_7b_white;
    return font ? font->getWidth(caption) : 0;
}

void iCommand::setItem(std::shared_ptr<ItemView> it) {
    // The picture may not be loaded yet, so 20 by 20 is assumed; painting corrects the width once
    // the picture is there.
    item = std::move(it);
    wimgCaption = himgCaption = 20;
    lechHfra = 4;
    wstr = captionWidth();
}

void iCommand::setIdIconClan(int16_t id) {
    // This icon is drawn by paintCaptionImageMenu alone, and only for an id above zero;
    // paintCaption does not look at it.
    idIconClan = id;
    wimgCaption = himgCaption = 20;
    lechHfra = 4;
    wstr = captionWidth();
}

void iCommand::setFraCaption(std::shared_ptr<FrameImage> sheet) {
    // Read before the move below, which leaves sheet empty.
    const int frames = sheet ? sheet->nFrame : 0;
    setFraCaption(std::move(sheet), frames, 0, lechHfra);
}

void iCommand::setFraCaption(std::shared_ptr<FrameImage> sheet, int frames, int begin, int lech) {
    fraImgCaption = std::move(sheet);
    nframe = frames;
    beginframe = begin;
    lechHfra = lech;
    wimgCaption = fraImgCaption ? fraImgCaption->frameWidth : 0;
    himgCaption = fraImgCaption ? fraImgCaption->frameHeight : 0;
    wstr = captionWidth();
}

void iCommand::setTime(int seconds) { timeCount.setCountDown(seconds); }

void iCommand::setPos(int x, int y, std::shared_ptr<FrameImage> sheet, const std::string& text) {
    xCmd = x;
    yCmd = y;
    fraImageCmd = std::move(sheet);
    caption = text;
    if (fraImageCmd) {
        // Small pictures still get a tap area of at least 28 each way: a 20 by 40 frame gives 28
        // by 40.
        wimgCmd = std::max(28, fraImageCmd->frameWidth);
        himgCmd = std::max(28, fraImageCmd->frameHeight);
    } else {
        wimgCmd = wButtonCmd;
        himgCmd = typeButton == BTT_SPEC ? hButtonCmdSpec : hButtonCmdNor;
    }
}

void iCommand::setPos(int x, int y, std::shared_ptr<mImage> image, const std::string& text, int frames) {
    const int iw = image ? mImage::getImageWidth(image->image) : 0;
    const int ih = image ? mImage::getImageHeight(image->image) : 0;
    // The frames are stacked vertically: a height of 60 with two frames gives 30 each. A count of
    // zero must not reach the division.
    const int frameHeight = frames == 0 ? 0 : ih / frames;
    setPos(x, y, std::make_shared<FrameImage>(std::move(image), iw, frameHeight), text);
}

void iCommand::setPosXY(int x, int y) {
    xCmd = x;
    yCmd = y;
}

// A negative coordinate on either axis means the command has no place of its own; 0, 0 counts as
// placed.
bool iCommand::isPosCmd() const { return xCmd >= 0 && yCmd >= 0; }

int iCommand::pressFrame() const {
    if (!isSelect && timeSelect <= 0) return 0;
    // The press look runs in a cycle of 20 ticks: frame 0 for four, frame 1 for four, frame 2 for
    // twelve. Tick 45 is 5 within the cycle and gives frame 1.
    const int t = MotherCanvas::gameTick % 20;
    if (t < 4) return 0;
    if (t < 8) return 1;
    return 2;
}

void iCommand::paint(mGraphics& g, int x, int y) {
    // A command with its own place ignores the position passed in; paintXY is the way to draw it
    // elsewhere.
    if (isPosCmd()) {
        x = xCmd;
        y = yCmd;
    }
    paintButton(g, x, y);
}

void iCommand::paintXY(mGraphics& g, int x, int y) { paintButton(g, x, y); }

void iCommand::paintButton(mGraphics& g, int x, int y) {
    // The highlight covers the paints that follow a press, this one included.
    const int frame = pressFrame();
    // perform sets 5, so five paints count as pressed. Lowering it before pressFrame would leave
    // four.
    if (timeSelect > 0) timeSelect--;
    if (fraImageCmd) {
        int f = frameCmd;
        // A pressed frame wins over the animation, which swaps frames 0 and 1 every eight ticks.
        if (f == 0 && isPlayframe) f = (MotherCanvas::gameTick / 8) % 2;
        fraImageCmd->drawFrame(f, x, y, mGraphics::TRANS_NONE, kCentre, g);
    } else if (typeButton != BTT_NONE) {
        // Each small level takes six pixels off, as in hitBox: 70 at level 2 becomes 70 - 12 - 2 =
        // 56. The plain height is capped at 24 although the tap area uses the full hButtonCmdNor.
        const int w = wButtonCmd - (levelSmall >= 1 ? 6 * levelSmall : 0) - 2;
        const int h = typeButton == BTT_SPEC ? hButtonCmdSpec : std::min(hButtonCmdNor, 24);
        AvMain::paintRectButton(g, x - w / 2, y - h / 2, w, h, frame);
    }
    paintCaption(g, x, y - 6);
}

void iCommand::paintCmd1Frame(mGraphics& g, int x, int y) {
    (void)x;
    (void)y;
    int f = frameCmd;
    // While animated, the command alternates between the sheet's first frame and a plain button; a
    // press holds it on the button. Everything is placed at xCmd and yCmd, so the command needs a
    // position.
    if (isPlayframe) f = frameCmd != 0 ? 1 : (MotherCanvas::gameTick / 8) % 2;
    const int frame = pressFrame();
    if (timeSelect > 0) timeSelect--;
    if (f == 0) {
        if (fraImageCmd) fraImageCmd->drawFrame(0, xCmd, yCmd, mGraphics::TRANS_NONE, kCentre, g);
    } else {
        AvMain::paintRectButton(g, xCmd - 26, yCmd - 10, 52, 20, frame);
    }
    paintCaption(g, xCmd, yCmd - 6);
}

void iCommand::paintOnlyCaption(mGraphics& g, int x, int y) { paintCaption(g, x, y); }

std::string iCommand::shownText() {
    if (timeCount.CheckUpdate() == 1) return CountDownTicket::timeShow(timeCount.timeCountDown);
    return caption;
}

int iCommand::captionFrame() const {
    // Zero is handled first, as it would break the modulo below, and -1 stands for a still icon.
    // Otherwise the frames cycle from beginframe: with beginframe 2 and nframe 3, a counter of 7
    // gives 2 + 1 = 3.
    if (nframe == 0) return CanvasDisplay::gameTickChia4;
    if (nframe == -1) return beginframe;
    return beginframe + CanvasDisplay::gameTickChia4 % nframe;
}

void iCommand::paintCaption(mGraphics& g, int x, int y) {
    // A blinking caption is hidden for the last four of every 20 ticks, together with its icon.
    if (isEffText && MotherCanvas::gameTick % 20 > 15) return;
    if (typeButton == BTT_SPEC && !subCaption.empty()) {
        const int n = static_cast<int>(subCaption.size());
        const int a = n == 3 ? 7 : 5;
        for (int i = 0; i < n; ++i) {
            // Spreads the lines around y. At the default height of 46, two lines fall at y - 9 and
            // y + 9, and three at y - 12, y + 1 and y + 14.
            const int ly = y + (2 * hButtonCmdSpec / a) * i - (n - 1) * (hButtonCmdSpec / a);
            AvMain::Font3dColor(g, subCaption[static_cast<size_t>(i)], x, ly, mFont::CENTER, AvMain::COLOR_WHITE);
        }
        return;
    }
    int tx = x;
    // Icon and caption are centred on x as one row. With x 100, a caption 40 wide and an icon 20
    // wide, the icon is centred at 79 and ends at 89, and the text is centred at 111 and starts at
    // 91.
    const int iconX = x - wstr / 2 - 1;
    const int iconY = y + himgCaption / 2 - lechHfra - 1;
    if (fraImgCaption) {
        fraImgCaption->drawFrame(captionFrame(), iconX, iconY, mGraphics::TRANS_NONE, kCentre, g);
        tx = x + wimgCaption / 2 + 1;
    } else if (item) {
        if (auto picture = pictureOf(item->getImageAll())) {
            const int pw = mImage::getImageWidth(picture->image);
            wimgCaption = pw == 20 ? 21 : pw;
            g.drawImage(picture, iconX, iconY, kCentre);
        }
        // The text moves aside even while the picture is missing, so it does not jump when a
        // picture of the assumed size arrives: 20 and 21 both halve to 10.
        tx = x + wimgCaption / 2 + 1;
    }
    const std::string text = shownText();
    switch (typeButton) {
        case BTT_GREEN: AvMain::Font3dColor(g, text, tx, y, mFont::CENTER, AvMain::COLOR_GREEN); break;
        case BTT_RED: AvMain::Font3dColor(g, text, tx, y, mFont::CENTER, AvMain::COLOR_RED); break;
        case BTT_NONE: AvMain::Font3dColor(g, text, tx, y, mFont::CENTER, AvMain::COLOR_YELLOW); break;
        default:
            if (CanvasDisplay::isSmallScreen) {
                if (mFont::tahoma_7_white) mFont::tahoma_7_white->drawString(g, text, tx, y, mFont::CENTER);
            } else {
                AvMain::Font3dColor(g, text, tx, y, mFont::CENTER, AvMain::COLOR_WHITE);
            }
            break;
    }
}

void iCommand::paintCaptionImageMenu(mGraphics& g, int x, int y, int anchor, bool selected) {
    if (caption.empty()) return;
    const int iconY = y + himgCaption / 2 - lechHfra - 1;
    // The icon to draw, in order of preference: animated icon, item picture, crew icon.
    std::shared_ptr<mImage> picture;
    bool hasIcon = false;
    if (fraImgCaption) {
        hasIcon = true;
    } else if (item) {
        // An item without a loaded picture leaves the row with no icon and the text unshifted; the
        // crew icon is not tried for it.
        picture = pictureOf(item->getImageAll());
        if (picture) {
            const int pw = mImage::getImageWidth(picture->image);
            wimgCaption = pw == 20 ? 21 : pw;
        }
    } else if (idIconClan > 0) {
        picture = pictureOf(ObjectData::getImageAll(idIconClan, ObjectData::hashImageIconClan, ObjectData::ICON_CLAN));
    }
    hasIcon = hasIcon || picture != nullptr;
    int tx = x;
    if (hasIcon && anchor != mFont::RIGHT) {
        // Left-aligned rows start with the icon: at x 10 and width 20 it is centred at 20 and the
        // text begins at 36. Right-aligned rows get no icon.
        const int ix = anchor == mFont::LEFT ? x + wimgCaption / 2 : x - wstr / 2 - 1;
        if (fraImgCaption) {
            fraImgCaption->drawFrame(captionFrame(), ix, iconY, mGraphics::TRANS_NONE, kCentre, g);
        } else {
            g.drawImage(picture, ix, iconY, kCentre);
        }
        tx = anchor == mFont::LEFT ? x + wimgCaption + 6 : x + wimgCaption / 2 + 1;
    }
    std::shared_ptr<mFont> font;
    if (CanvasDisplay::isSmallScreen) {
        font = mFont::tahoma_7_black;
    } else if (selected) {
        font = mFont::tahoma_7b_red;
    } else {
        font = fontCmd ? fontCmd : mFont::tahoma_7b_black;
    }
    if (font) font->drawString(g, caption, tx, y - 1, anchor);
    auto* messages = inbox.get();
    auto* mark = newMark.get();
    // Both hooks have to be filled. The mark shows for eight of every ten ticks and rests while
    // the row is selected.
    if (hardcodeEvent && messages && mark && messages->unreadMessages() > 0 && MotherCanvas::gameTick % 10 <= 7 &&
        !CanvasDisplay::isSmallScreen && !selected) {
        const int cw = mFont::tahoma_7b_black ? mFont::tahoma_7b_black->getWidth(caption) : 0;
        g.drawImage(mark->picture(), x + cw / 2 + 4, y, kCentre);
    }
}

void iCommand::paintOnlyImage(mGraphics& g, int x, int y, int focus) {
    if (!fraImgCaption) return;
    // Zero frames would break the modulo, so beginframe is used as it is. With beginframe 2,
    // nframe 3 and focus 4 the frame is 3.
    const int frame = beginframe + (nframe != 0 ? focus % nframe : 0);
    fraImgCaption->drawFrame(frame, x, y, mGraphics::TRANS_NONE, kCentre, g);
}

iCommand::Box iCommand::hitBox() const {
    if (typeButton == BTT_NONE) return {xnone, ynone, wnone, hnone};
    const int w = wimgCmd - (levelSmall > 0 ? 6 * levelSmall : 0);
    // The box reaches five pixels beyond the button on each side: 70 by 30 centred at 100, 100
    // gives 60, 80 with a size of 80 by 40.
    return {xCmd - w / 2 - 5, yCmd - himgCmd / 2 - 5, w + 10, himgCmd + 10};
}

void iCommand::followPointer(const Box& box) {
    if (typeButton == BTT_NONE) return;
    if (GameCanvas::isPointerDown || GameCanvas::isPointerMove) {
        const bool inside = GameCanvas::isPoint(box.x, box.y, box.w, box.h);
        frameCmd = inside ? 1 : 0;
        isSelect = inside;
    } else if (!CanvasDisplay::isTouchAndKey()) {
        frameCmd = 0;
        isSelect = false;
    }
}

void iCommand::updatePointer() { updatePointerInList(0); }

// The list is taken by value, so a button that performs may change the caller's list while the
// loop runs.
void iCommand::updatePointers(mVector<std::shared_ptr<iCommand>> buttons) {
    for (const auto& b : buttons) {
        if (b) b->updatePointer();
    }
}

void iCommand::updatePointerInList(int yList) {
    if (!CanvasDisplay::isTouch) return;
    Box box = hitBox();
    // Turns a place in scrolled content into one on the screen: a box at 300 in a list scrolled by
    // 120 is tested at 180.
    box.y -= yList;
    followPointer(box);
    if (GameCanvas::isPointSelect(box.x, box.y, box.w, box.h)) {
        // Done before performing: the listener may let go of this command.
        GameCanvas::isPointerSelect = false;
        frameCmd = 0;
        perform();
    }
}

void iCommand::updatePointerNapThe(int xBtn, int yBtn) {
    const int w = wimgCmd - (levelSmall > 0 ? 6 * levelSmall : 0);
    // The centre comes from the caller rather than xCmd and yCmd, and the height is fixed at 30.
    // The highlight needs a held pointer that has not moved.
    const Box box{xBtn - w / 2 - 5, yBtn - 15, w + 10, 30};
    const bool pressed =
        GameCanvas::isPointerDown && !GameCanvas::isPointerMove && GameCanvas::isPoint(box.x, box.y, box.w, box.h);
    frameCmd = pressed ? 1 : 0;
    isSelect = pressed;
    if (GameCanvas::isPointSelect(box.x, box.y, box.w, box.h)) {
        GameCanvas::isPointerSelect = false;
        frameCmd = 0;
        perform();
    }
}

void iCommand::perform() {
    timeSelect = 5;
    mSound::playSound(Sound_Key::SOUND_EFF_CLICK, mSound::volumeSound);
    // Copies: the receiver may drop this command, or replace the dialog or screen, meanwhile.
    const int index = indexMenu;
    const int sub = subIndex;
    if (AvMain* listener = Pointer) {
        listener->commandPointer(index, sub);
        // No member may be read after the call, since this command may be gone; clearInput works
        // on static state alone.
        clearInput();
        return;
    }
    // The first receiver found in this order takes the command and the rest do not see it. The
    // local pointer keeps the dialog alive if it closes itself while handling the command.
    if (auto dialog = CanvasScreens::currentDialog) {
        dialog->commandTab(index, sub);
        clearInput();
        return;
    }
    // From here on the input is not cleared after the call, unlike for a listener or the current
    // dialog.
    if (ChatTextField::isShow) {
        ChatTextField::gI()->commandTab(index, sub);
        return;
    }
    if (auto dialog = CanvasScreens::subDialog) {
        dialog->commandTab(index, sub);
        return;
    }
    if (auto screen = CanvasScreens::currentScreen) screen->commandTab(index, sub);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const int startWButtonCmd = iCommand::wButtonCmd;
const int startHButtonCmdNor = iCommand::hButtonCmdNor;
const int startHButtonCmdSpec = iCommand::hButtonCmdSpec;

}  // namespace

void iCommand::resetStatics() {
    // Restores the three sizes for later commands; commands already placed keep the sizes they
    // copied.
    wButtonCmd = startWButtonCmd;
    hButtonCmdNor = startHButtonCmdNor;
    hButtonCmdSpec = startHButtonCmdSpec;
}

CORVESSA_STATIC_RESET(iCommand);
