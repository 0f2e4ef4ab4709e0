#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Hook.h"
#include "ui/AvMain.h"

class ItemView;
class mGraphics;
class mImage;

// The speech bubble over a character or in the trade window: text, an animated emotion or
// an item. It slides up into place over its first four paints.
class PopupChat : public AvMain {
public:
    // The items (items/): a bubble shows an item made from the id the server sends.
    struct ItemMaker {
        virtual ~ItemMaker() = default;
        // A new item of that category with that icon and id, its count 0.
        virtual std::shared_ptr<ItemView> makeItem(int8_t category, int16_t iconId, int16_t id) = 0;
    };
    static Hook<ItemMaker> itemMaker;

    static constexpr int8_t E_NONE = 0;
    static constexpr int8_t E_EMOTION = 1;
    static constexpr int8_t E_ITEM = 2;

    // The point the bubble stands on: its content is centred on x and its bottom edge is at
    // y + dy, so at y once the slide-in is over.
    int x = 0;
    int y = 0;
    // Remaining slide-in offset.
    int dy = 0;
    // Content size.
    int h = 0;
    int w = 0;
    // Remaining life in updates.
    int timeOff = 0;
    int16_t idEmotion = 0;
    // The text lines.
    std::vector<std::string> strChat;
    // The bubble expires; otherwise its owner replaces or drops it.
    bool isStop = true;
    int8_t isEmotion = E_NONE;
    std::shared_ptr<ItemView> item;
    // Outline and body.
    std::vector<int> color{0x331C34, 0xFFBE6C};

    // 0: four 3×3 corner pieces stacked (top-left, top-right, bottom-right, bottom-left);
    // 1: the 7×7 tail. Filled by the interface-image loader.
    static std::vector<std::shared_ptr<mImage>> mPopup;

    // At the screen centre.
    PopupChat();

    void setChat(const std::string& text, bool isStop);
    // An emotion of the item-other image cache.
    void setChat(int id);
    // An item of that category whose icon and id are both id, with count items.
    void setChatItem(int id, int category, int count);
    void updatePos(int x, int y);
    // Counts the life down; true when the bubble may be removed.
    bool setOff();
    // One slide-in step, then the bubble. A failure skips the bubble for this frame.
    void paint(mGraphics& g) override;

private:
    void paintBubble(mGraphics& g);
    void paintEmotion(mGraphics& g, int cx, int cy);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
