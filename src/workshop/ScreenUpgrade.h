#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainScreen.h"
#include "workshop/BenchTraits.h"
#include "workshop/MainDataUpgrade.h"

class EffectView;
class FrameImage;
class InputDialog;
class MainItem;
class iCommand;
class mImage;

// The equipment workshop and the base of every workshop-like screen (trade, split, costume,
// fruit skill, heart). A paper panel over the current screen: the bag as a scrolling grid on
// the left, the slots on the right (a ring round a centre slot, or a grid with a result
// slot), a title plate, a rate line and buttons. Every action is a request; the slots change
// only when the server's messages say so.
//
// The slot contents are statics shared by all workshop screens: the message readers write
// them and then call the screen's virtual operations.
class ScreenUpgrade : public MainScreen {
public:
    using Items = std::vector<std::shared_ptr<MainItem>>;
    using CommandList = mVector<std::shared_ptr<iCommand>>;

    // Workshop kinds the base branches on.
    static constexpr int8_t KIND_UPGRADE = 5;
    static constexpr int8_t KIND_TRADE = 6;
    static constexpr int8_t KIND_SUPER = 15;
    static constexpr int8_t KIND_COMPASS = 18;
    static constexpr int8_t KIND_MULTI_MERGE = 20;
    static constexpr int8_t KIND_JOURNEY = 21;
    static constexpr int8_t KIND_SKIN = 22;

    // Bag filters (typeShowItem).
    static constexpr int8_t SHOWITEM_ONLY_DA_KHAM = 1;
    static constexpr int8_t SHOWITEM_ONLY_DA_KHAM_ITEM = 2;
    static constexpr int8_t SHOWITEM_ONLY_ITEM = 3;
    static constexpr int8_t SHOWITEM_ONLY_ITEM_AND_BUA = 4;
    static constexpr int8_t SHOWITEM_ONLY_ITEM_AND_HAMMER_COMPASS = 5;

    // Command indexes of the base switch.
    static constexpr int CMD_CLOSE = -1;
    static constexpr int CMD_BOVAO = 0;
    static constexpr int CMD_UPGRADE = 1;
    static constexpr int CMD_SHOP = 2;
    static constexpr int CMD_MENU = 3;
    static constexpr int CMD_SUPER_BOVAO = 4;
    static constexpr int CMD_SUPER_UPGRADE = 5;
    static constexpr int CMD_SUPER_COUNT = 6;
    static constexpr int CMD_COMPASS_LUCK_COUNT = 7;
    static constexpr int CMD_COMPASS_INSURANCE_COUNT = 8;
    static constexpr int CMD_JOIN = 10;
    static constexpr int CMD_COMPASS_BOVAO = 11;
    static constexpr int CMD_COMPASS_UPGRADE = 12;
    static constexpr int CMD_SKIN_BOVAO = 13;
    static constexpr int CMD_SKIN_UPGRADE = 14;

    // ---- shared slot state ----
    // The slots; index 0 is the centre or main slot. Replaced whenever a workshop lays its
    // slots out.
    static Items mItemUpgrade;
    // The cost table by upgrade level, held by the table's reader.
    static inline std::vector<std::shared_ptr<MainDataUpgrade>>& mTemMaterialUpgrade = MainDataUpgrade::table;
    // Success rate per upgrade level in tenths of a percent, and the stone workshop's rates;
    // empty until the server sends them.
    static std::vector<int16_t> mTileUpdate;
    static std::vector<int16_t> mTileGhepDa;
    // The workshop kind of the last screen built with a kind.
    static int8_t curTypeShop;
    // The enhancement or multi-merge workshop the readers drive.
    static std::shared_ptr<ScreenUpgrade> instance;
    // Super enhancement's slots 0 to 3, kept for its automatic mode.
    static Items mItemUpgradeSaveTemp;
    // Automatic mode of the costume workshop.
    static bool isClickUpgradeSkinToSucess;
    static bool isContinueUpgradeSkin;
    static bool isNextStepUpgradeSkin;
    // Automatic normal enhancement: box ticked, next attempt due, last attempt succeeded.
    static bool isClickUpgradeItemToSucess;
    static bool isContinueUpgradeItem;
    static bool isUpgradeItemSucess;
    // The currency of the automatic attempts: 1 gold, 2 ruby; anything else none.
    static int8_t goldOrRuby;
    static bool isClickUpgradeSuperItemToSucess;
    static bool isContinueUpgradeSuperItem;
    static bool isUpgradeSuperItemSucess;
    // Divisor of the luck bonus: 20 luck star, 10 premium star, 1 none.
    static int valueLucky;
    // Level-drop rate in percent (super, compass), merge rate, and the price panel.
    static int valueRotCap;
    static int valueTile;
    static int valueMonney_1;
    static int valueMonney_2;
    static int valueMonney_3;
    // The clock of the automatic resend delay; tests replace it.
    static std::function<int64_t()> clock;

    // ---- the screen ----
    int w = 290, h = 185;
    // Cell size of the bag and the slots.
    int wItem = 24;
    int x = 0, y = 0;
    int lech = 10;
    // Selected bag index, -1 none.
    int IdSelect = 0;
    int xInven = 0, yInven = 0, wInven = 0, hInven = 0;
    int maxNumItemW = 1;
    int xInfo = 0, yInfo = 0, wInfo = 100, hInfo = 50;
    // Top-left corner of each slot cell.
    std::vector<std::array<int, 2>> posUp;
    bool isShowInfo = false;
    ListNew list;
    // The buttons drawn and hit on touch screens.
    CommandList vecCmd;
    std::shared_ptr<MainItem> itemCur;
    std::shared_ptr<iCommand> cmdBovao, cmdBoVaoAll, cmdClose, cmdUpgrade, cmdShop, cmdMenu;
    mVector<std::shared_ptr<EffectView>> vecEff;
    std::string nameScreen;
    // The server's text, shown when a step sequence ends.
    std::string showServer;
    // Step-sequence state, 0 idle.
    int Step = 0;
    int tickStep = 0;
    // 0: the bag has the selection.
    int indexAreaSellect = 0;
    int xTiLe = 0;
    int8_t typeRebuild = 0;
    // This bench's traits: its ring, its keys and its automatic mode.
    const BenchTraits& bench() const { return BenchTraits::of(typeRebuild); }
    std::shared_ptr<FrameImage> fraEffUpgrade;
    int8_t typeShowItem = 0;
    std::shared_ptr<InputDialog> input;
    std::shared_ptr<mVector<std::shared_ptr<MainItem>>> vecInventory;
    int xCheckBoxSkin = 0, yCheckBoxSkin = 0, wCheckBoxSkin = 0, hCheckBoxSkin = 0;
    int64_t timeStartAddItemUpgradeSkin = 0;
    std::string nameItemUpgradeSkinNotEnough;
    int xCheckBoxItem = 0, yCheckBoxItem = 0, wCheckBoxItem = 0, hCheckBoxItem = 0;
    int64_t timeStartUpgradeItemAuto = 0, timeStartUpgradeSuperItemAuto = 0;
    // Insurance and luck percentages of compass enhancement.
    int valueBaoHiem = 0, valueMayMan = 0;
    std::shared_ptr<mImage> imghoavan, imgtron;
    int frameEff = 0, frameEndEff = 0;
    bool isRunEff = false;
    int8_t timeShowInfo = 0;
    // Next slot to animate.
    int indexStep = 1;
    int tickStop = 0;
    // Base level-drop rate of compass enhancement.
    int valueTileRotCap = 0;

    // Bare: the fruit-skill and heart screens lay themselves out.
    ScreenUpgrade();
    // A workshop of that kind; size below 0 a ring, else a grid of size ingredients and a result.
    ScreenUpgrade(int8_t typeRebuild, int size);
    ~ScreenUpgrade() override;

    // The player paid in a price dialog; only a ticked "Auto" box keeps the currency.
    static void paymentChosen(bool superItem, int8_t payment);
    // Makes screen the driven instance and offers its put-in command to the bag's menus.
    static void setInstance(std::shared_ptr<ScreenUpgrade> screen);

    void paint(mGraphics& g) override;
    void update() override;
    void commandPointer(int index, int subIndex) override;
    void updatekey() override;
    void updatePointer() override;
    void setxyPlus12() override;
    bool keyBack() override;

    virtual void setStart(int8_t typeRebuild, int size);
    virtual void paintTiLe(mGraphics& g);
    virtual void paintTrade(mGraphics& g) { (void)g; }
    virtual void paintChat(mGraphics& g) { (void)g; }
    virtual void paintBackGr(mGraphics& g);
    // The workshop's name on its plate over the paper's top edge.
    void paintTitlePlate(mGraphics& g);
    // The ornaments in the paper's four corners and the ring under the first slot.
    void paintCornerFlowers(mGraphics& g);
    // The HUD's message button in the top-left corner, and the sliding currency strip centred
    // at the top, as every workshop shows them over its panel.
    static void paintMessButton(mGraphics& g);
    static void paintMoneyStrip(mGraphics& g);
    // The three prices with their money icons in a panel as wide as the currency strip allows;
    // (px, py) is the bag box's lower right corner.
    static void paintPricePanel(mGraphics& g, int px, int py);
    virtual void paintPosItem(mGraphics& g);
    virtual void paintRectPlus(mGraphics& g) { (void)g; }
    virtual void paintIconUpgrade(mGraphics& g, int x, int y, const std::shared_ptr<MainItem>& item);
    virtual void paintInven(mGraphics& g);
    // A grid of items `columns` wide from `top`, scrolled by `scroll`, the selection framed and
    // the cells past the bag's capacity locked; pieces of colourCategory show their rarity colour.
    void paintItemGrid(mGraphics& g, const mVector<std::shared_ptr<MainItem>>& items, int top, int scroll, int selected,
                       int columns, int colourCategory, bool withLocks);
    virtual void paintlockShow(mGraphics& g, const std::shared_ptr<MainItem>& item, int x, int y);
    virtual void paintlockTrade(mGraphics& g, const std::shared_ptr<MainItem>& item, int x, int y) {
        (void)g, (void)item, (void)x, (void)y;
    }
    virtual void setPosInfo();
    virtual void getItemCurNew();
    virtual std::shared_ptr<CommandList> getMenuActionItem();
    virtual void setPosCmd(const std::shared_ptr<CommandList>& vec);
    virtual std::shared_ptr<iCommand> getCmdShopMore() { return cmdShop; }
    virtual bool isGetItemUpgrade(int Id, int cat);
    virtual void updateNewUpgrade();
    // Normal enhancement, once the server placed the equipment in slot 0: slots 3 on show what
    // its next level costs, coloured 5 when the bag holds enough, else 6.
    virtual void setDataUpgrade();
    // The merge sequence.
    virtual void setStep();

    void paintEff(mGraphics& g, int level);
    void loadImg();
    void updateShowInfo();
    void startUpgradeItemAuto();
    void startUpgradeSuperItemAuto();
    void setPosInfo(const std::shared_ptr<MainItem>& item, int xbe, int ybe);
    void paintSuper(mGraphics& g) { MainScreen::paint(g); }
    void updatekeySuper() { MainScreen::updatekey(); }
    void updatePointerSuper() { MainScreen::updatePointer(); }
    bool updatePointerCheckBoxUpgradeItem();
    bool updatePointerCheckBoxUpgradeSuperItem();
    // A tap on the automatic-attempt box turns it over; turning it off stops the attempts.
    bool updatePointerCheckBox(bool& on, void (*stop)());
    void setRotCap();
    static void stopUpgradeItemAuto();
    static void stopUpgradeSuperItemAuto();
    void updateEff();
    void createEff(int type, int subtype, int x, int y, int xto, int yto);
    void createEff(int type, int subtype, int x, int y, int time);
    // The result stamp at (x, y) with its sound: on success its glow and a sparkle at
    // (sparkX, sparkY), on failure the failed ring.
    void markResult(bool success, int x, int y, int sparkX, int sparkY);
    void markResult(bool success, int x, int y) { markResult(success, x, y, x, y); }
    // The merge sequence's end: the stamp holds 20 frames at step 3, then the counters rest;
    // true on the frame they do.
    void holdResult();
    bool restAfterHold();
    // One tick of a sequence's flight (steps 1 and 2): its sound every 15 ticks and the
    // effects; true every fifth tick, when the flight moves on.
    bool flightTick();
    // The socket sequence.
    void updateKHAM();
    void setInfo_money(int valueTile, int valueMonney_1, int valueMonney_2, int valueMonney_3);
    void setInfo(const Items& listItem);
    static bool checkExistMaterialByIdAndNum(int id, int num);
    // For saved slots 1 to 3: 1 missing, 0 held, -1 empty.
    std::array<int, 3> checkExistArrMaterialByIdAndNum();
    static std::string getNameMaterialLost(const std::array<int, 3>& arrCheck);

    // The count the count dialog's text stands for: a whole number of 1 to 127; anything
    // else, or nothing, counts as 1 and a larger number as 127, so that the byte on the wire
    // is never a larger value cut to its low bits.
    static int8_t countOfText(const std::string& text);

    // The slot's item, null for an empty or missing slot.
    static std::shared_ptr<MainItem> slot(int i);
    // The centre of slot i.
    int slotCentreX(int i) const;
    int slotCentreY(int i) const;

    static void resetStatics();

protected:
    // The frame, the bag and the close, shop and menu commands of a workshop of that kind,
    // without its slots: a subclass with slots of its own (the trade window) builds on this
    // and runs its own setStart once its fields exist, in place of the base's layout.
    struct OwnSlots {};
    ScreenUpgrade(int8_t typeRebuild, OwnSlots);

    // The count dialog with its confirm index.
    void openCount(int confirmIndex);
    // The count typed in the count dialog.
    int8_t typedCount() const;
    // The width right of the bag.
    int freeWidth() const { return w - wInven - 3 * lech; }
    void closeScreen();
};
