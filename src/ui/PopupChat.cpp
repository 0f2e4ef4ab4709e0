/*
 * Draws a speech bubble whose content is picked by isEmotion: wrapped text, an animated emotion or
 * an item. Each setter fixes the content size, restarts the slide-in and sets the life, and
 * paint() later derives the whole outline from x, y, w, h and dy. Life and slide run on separate
 * clocks: setOff() counts updates, paint() counts frames drawn. Content left from an earlier
 * setter stays in its field but is not drawn, because isEmotion no longer selects it.
 */
#include "ui/PopupChat.h"

#include <algorithm>
#include <cstddef>

#include "base/TextUtil.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "ui/CanvasDisplay.h"
#include "ui/ItemView.h"

std::vector<std::shared_ptr<mImage>> PopupChat::mPopup{nullptr, nullptr};
Hook<PopupChat::ItemMaker> PopupChat::itemMaker{"PopupChat::itemMaker"};

namespace {

constexpr int kMinW = 20;
constexpr int kMaxW = 100;
constexpr int kSlideIn = 8;
constexpr int kSlideStep = 2;
// Emotions and items stand in a square bubble.
constexpr int kIconBox = 22;
constexpr int kEmotionFrame = 24;
constexpr int kItemCell = 22;
constexpr int kTicksPerEmotionFrame = 8;
constexpr int kCorner = 3;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int kTopLeft = mGraphics::TOP | mGraphics::LEFT;

// A slot outside the list gives null, the same as a picture not loaded yet.
std::shared_ptr<mImage> art(size_t i) { return i < PopupChat::mPopup.size() ? PopupChat::mPopup[i] : nullptr; }

}  // namespace

PopupChat::PopupChat() : x(MotherCanvas::hw), y(MotherCanvas::hh) {}

void PopupChat::setChat(const std::string& text, bool isStop_) {
    isStop = isStop_;
    isEmotion = E_NONE;
    const std::string trimmed = TextUtil::trim(text);
    const auto& font = mFont::tahoma_7_black;
    // The one-line width decides the box: 8 becomes 20, 60 stays 60, and 250 becomes 100 and is
    // wrapped at that width. Without a font the box is 20 wide and holds the text as one line.
    w = std::clamp(font ? font->getWidth(trimmed) : 0, kMinW, kMaxW);
    strChat = font ? font->splitFontArray(trimmed, w) : std::vector<std::string>{trimmed};
    const int lines = static_cast<int>(strChat.size());
    h = lines * CanvasDisplay::hText;
    dy = kSlideIn;
    timeOff = lines >= 3 ? 160 : 100;
}

void PopupChat::setChat(int id) {
    isStop = true;
    isEmotion = E_EMOTION;
    idEmotion = static_cast<int16_t>(id);
    w = h = kIconBox;
    dy = kSlideIn;
    timeOff = 200;
}

void PopupChat::setChatItem(int id, int category, int count) {
    isStop = true;
    isEmotion = E_ITEM;
    w = h = kIconBox;
    dy = kSlideIn;
    auto* maker = itemMaker.get();
    const auto shortId = static_cast<int16_t>(id);
    // With no maker the item is null; the bubble still appears, empty, and lives its 100 updates.
    item = maker ? maker->makeItem(static_cast<int8_t>(category), shortId, shortId) : nullptr;
    if (item) item->numPotion = static_cast<int16_t>(count);
    timeOff = 100;
}

void PopupChat::updatePos(int x_, int y_) {
    x = x_;
    y = y_;
}

bool PopupChat::setOff() {
    // The count drops before the test, so a life of 100 ends on the 100th call. With isStop false
    // it runs on below zero and the result stays false.
    --timeOff;
    return timeOff <= 0 && isStop;
}

void PopupChat::paint(mGraphics& g) {
    // Stepped before drawing, so the first frame shows an offset of 6 and the fourth 0. It stands
    // outside the try so that the slide goes on even when drawing fails.
    if (dy > 0) dy -= kSlideStep;
    try {
        paintBubble(g);
    } catch (...) {
        // A bubble that cannot be drawn is left out of this frame only.
    }
}

void PopupChat::paintBubble(mGraphics& g) {
    // Kept whole on the screen: a speaker near an edge gets its bubble pushed inside, the tail
    // still under the speaker as far as the bubble reaches.
    const int screenLeft = -g.getTranslateX() + kCorner + 1;
    const int screenRight = -g.getTranslateX() + MotherCanvas::w - kCorner - 1;
    int left = x - w / 2;
    // Skipped for a bubble wider than the screen, since std::clamp needs its low bound not above
    // its high one. With no translation, x 20 and w 100 give left -30, which becomes 4.
    if (w <= screenRight - screenLeft) left = std::clamp(left, screenLeft, screenRight - w);
    const int top = std::max(y - h + dy, -g.getTranslateY() + kCorner + 1);
    g.setColor(color.size() > 0 ? color[0] : 0);
    // Two crossed rectangles reach 3 past the content and leave the 3×3 corners open for the
    // corner pieces. The body colour then reaches only 2, which leaves an outline 1 thick.
    g.fillRect(left - kCorner, top, w + 2 * kCorner, h);
    g.fillRect(left, top - kCorner, w, h + 2 * kCorner);
    g.setColor(color.size() > 1 ? color[1] : 0);
    g.fillRect(left, top - 2, w, h + 4);
    g.fillRect(left - 2, top, w + 4, h);

    if (const auto corners = art(0)) {
        g.drawRegion(corners, 0, 0, kCorner, kCorner, mGraphics::TRANS_NONE, left - kCorner, top - kCorner, kTopLeft);
        g.drawRegion(corners, 0, 3, kCorner, kCorner, mGraphics::TRANS_NONE, left + w, top - kCorner, kTopLeft);
        g.drawRegion(corners, 0, 9, kCorner, kCorner, mGraphics::TRANS_NONE, left - kCorner, top + h, kTopLeft);
        g.drawRegion(corners, 0, 6, kCorner, kCorner, mGraphics::TRANS_NONE, left + w, top + h, kTopLeft);
    }
    // The tail is 7 wide, so x - 3 centres it on the speaker. With left 4 and w 100, x 20 puts it
    // at 17, while x 2 is held at 4. A box narrower than 7 has no such range and gets the tail at
    // its middle.
    const int tail =
        w >= 2 * kCorner + 1 ? std::clamp(x - kCorner, left, left + w - 2 * kCorner - 1) : left - kCorner + w / 2;
    g.drawImage(art(1), tail, top + h + 2, kTopLeft);

    const int cx = left + w / 2;
    const int cy = top + h / 2;
    if (isEmotion == E_EMOTION) {
        paintEmotion(g, cx, cy);
    } else if (isEmotion == E_ITEM) {
        if (item) item->paint(g, cx, cy, kItemCell);
    } else if (const auto& font = mFont::tahoma_7_black) {
        for (size_t i = 0; i < strChat.size(); ++i) {
            font->drawString(g, strChat[i], cx, top + 1 + static_cast<int>(i) * CanvasDisplay::hText, mFont::CENTER);
        }
    }
}

void PopupChat::paintEmotion(mGraphics& g, int cx, int cy) {
    const std::shared_ptr<MainImage> record =
        ObjectData::getImageAll(idEmotion, ObjectData::hashImageItemOther, ObjectData::ITEM_OTHER);
    if (!record || !record->img) return;
    if (record->frame < 0) record->set_Frame(kEmotionFrame);
    const int frames = record->frame;
    // A picture shorter than one frame has nothing to show.
    if (frames < 1) return;
    // The last frame shows for two steps.
    const int k = (MotherCanvas::gameTick / kTicksPerEmotionFrame) % (frames + 1);
    // With 3 frames, k runs 0, 1, 2, 3 and the source rows are 0, 24, 48, 48, a cycle of 32 ticks.
    g.drawRegion(record->img, 0, kEmotionFrame * std::min(k, frames - 1), kEmotionFrame, kEmotionFrame,
                 mGraphics::TRANS_NONE, static_cast<float>(cx), static_cast<float>(cy), kCentre);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const size_t startPopupPictures = PopupChat::mPopup.size();

}  // namespace

// startPopupPictures is set after mPopup because statics in one file start in the order they are
// defined; keep it below mPopup.
void PopupChat::resetStatics() { mPopup = std::vector<std::shared_ptr<mImage>>(startPopupPictures); }

CORVESSA_STATIC_RESET(PopupChat);
