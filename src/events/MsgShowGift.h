#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/MsgDialog.h"

class FrameImage;
class Item_Drop;
class MainItem;
class MainObject;
class myReader;

// The dialog that shows what the player has just received: a list of rewards under a title
// and a text, revealed at once or one by one, with a close command (and, for an opened chest,
// one that opens the next chest of the same kind).
class MsgShowGift : public MsgDialog {
public:
    // Kinds.
    static constexpr int8_t GIFT_QUEST = 0;
    static constexpr int8_t OPEN_BOX = 1;
    static constexpr int8_t OPEN_BOX_WANTED = 2;
    static constexpr int8_t GIFT_CHEST_WANTED = 3;
    static constexpr int8_t OPEN_BOX_QUAY_SO = 20;
    static constexpr int8_t OPEN_BOX_VIP = 21;

    // Phases of the VIP chest: the closed chest shaking, the open chest, the rewards.
    static constexpr int8_t SHOW_RUONG = 0;
    static constexpr int8_t SHOW_OPEN_RUONG = 1;
    static constexpr int8_t SHOW_GIFT = 2;
    // Shake steps of the closed chest, and the shift of its left, middle and right third.
    static constexpr int VIP_STEPS = 38;
    static const int mShowRuongVip[VIP_STEPS][3];
    // The wheel grid's frame colours; its even rows take the third, odd rows the fourth.
    static const int colorBorderVongQuay[4];

    // Categories with a label of their own.

    // One reward as the server sends it, and its count.
    struct Reward {
        std::shared_ptr<Item_Drop> item;
        int num = 0;
    };

    // The gift shown; the open-next command asks the server to open it.
    static std::shared_ptr<MainItem> gift;
    // Banner colours, six rows of outer, middle and inner.
    static constexpr int BANNER_ROWS = 6;
    static const int colorBorder[BANNER_ROWS * 3];
    // The colour row of a banner index: kinds 16 to 19 and the bounty chest's icon-made index
    // run past the table, so they take its last row; -1 when the plain band is drawn.
    static int bannerRow(int typeBanner);

    std::vector<Reward> mItemgift;
    // Label text above the rewards.
    std::string strphanthuong;
    // Rewards revealed so far, and the update counter of the reveal.
    int indexShowItemBox = 0;
    int timeShowEff = 0;
    // y of the first reward row, recorded by the painter.
    int yShowEff = 0;
    // Chest picture id; -1 none.
    int16_t idChest = -1;
    // Banner index; -1 the plain banner.
    int typeBanner = -1;
    // The VIP chest picture cut into its closed and open frames; null until it has arrived.
    std::shared_ptr<FrameImage> fraRuongVip;
    int8_t indexShow = SHOW_RUONG;
    // Kind 22: the rewards rise over this object's head, each at its own height, by speed a
    // step; the display ends by itself.
    static constexpr int8_t GIFT_ON_HEAD = 22;
    std::weak_ptr<MainObject> objPaint;
    std::vector<int> yRise;
    int speed = 3;
    int timeClose = 0;
    int countClose = 0;

    // Reads a byte count and that many reward entries {category, name, icon, count, colour};
    // entry i gets id i. Throws on a body that ends early or a count it cannot hold.
    static std::vector<Reward> readRewards(myReader& dis);
    // "count name", the name alone for an item; in a row or over a head, experience reads
    // " count" + name.
    static std::string label(const Reward& reward, bool inRow = false);

    // Lays the dialog out for a kind; the caller then shows it.
    void setinfoShow_Gift(int8_t kind, const std::string& name, const std::string& info,
                          const std::vector<Reward>& mitem, int16_t IdChest);
    // Kind 22 over the object's head; the rewards also go to the chat as lines. The caller
    // shows it as CanvasScreens::showDialog.
    void setinfoShow_Gift_OnHead(int8_t kind, const std::string& name, const std::string& info,
                                 const std::vector<Reward>& mitem, int16_t IdChest,
                                 const std::shared_ptr<MainObject>& obj);
    // Only the caller's commands, laid out again.
    void setCmdList(const CommandList& vecCmd);
    // The chest last opened from the bag still counts more than one there.
    static bool checkRuongInInventory();

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    // A tap on the stop mark ends the bag's bulk open before the commands see it.
    void updatePointer() override;

private:
    // The kinds whose rewards are revealed one by one.
    bool revealsOneByOne() const;
    void paintRewards(mGraphics& g, int y0);
    static void paintIcon(mGraphics& g, const Reward& reward, int x, int y);
    void paintItemQuaySo(mGraphics& g, int y0);
    void paintBanner(mGraphics& g);
    // The VIP chest picture, cut once it is in the image cache.
    void lookUpChest();
    void updateReveal();
    void updateVip();
    void paintVipChest(mGraphics& g);
    // A tap on the bulk open's stop mark: it stops the run and takes the tap.
    bool tapStopsBulkOpen();
    void paintStopMark(mGraphics& g);
    // The effects of the given paint level (-1 the chest's own), or of every other level.
    void paintEffects(mGraphics& g, bool chestLevel);
    void updateOnHead();
    void paintOnHead(mGraphics& g);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
