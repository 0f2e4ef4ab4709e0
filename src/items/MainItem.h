#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ArrayCast.h"
#include "base/Hook.h"
#include "base/MyHashTable.h"
#include "base/mVector.h"
#include "engine/CountDownTicket.h"
#include "ui/ItemView.h"

class DataInputStream;
class Effect_UpLv_Item;
class FrameImage;
class MainImage;
class MainInfoItem;
class MainMaterial;
class Potion;
class iCommand;
class infoShow;
class mGraphics;
class mImage;

// The base of all item kinds; the kind is typeObject. The fields the toolkit paints sit in
// ItemView.
class MainItem : public ItemView {
public:
    // What an item needs to know of the own player (world/).
    struct Owner {
        virtual ~Owner() = default;
        // False before a character is in play.
        virtual bool present() = 0;
        virtual int level() = 0;
        virtual int8_t charClass() = 0;
        // The worn item of that slot kind; null when the slot is empty.
        virtual std::shared_ptr<MainItem> worn(int8_t typeEquip) = 0;
    };
    static Hook<Owner> owner;

    using CommandList = std::shared_ptr<mVector<std::shared_ptr<iCommand>>>;

    // Market states.
    static constexpr int8_t MARKET_NORMAL = 0;
    static constexpr int8_t MARKET_SELLING = 1;
    static constexpr int8_t MARKET_SELLED = 2;
    static constexpr int8_t MARKET_SELL_END = 3;
    static constexpr int8_t MARKET_BUY_COMPLETE = 4;
    // A special item whose upgrade level carries its colour tier.
    static constexpr int8_t SPEC_HEART = 1;
    // The highest upgrade level the upgrade tables know.
    static constexpr int MAX_UPGRADE = 16;

    // Count of a prize-wheel slot.
    int numInt = 1;
    // Cell position, kept by the screens that lay items out.
    int x = 0;
    int y = 0;
    // Seconds of the item's running countdown once setTimeMarket ran.
    int timeUse = 0;
    // Prices in coin (0 not sold for coin), of a market row, in rubies.
    int price = 0;
    int priceVND = 0;
    int16_t priceRuby = 0;
    // Id within the kind (template id of stacks, instance id of equipment).
    int16_t ID = 0;
    // Icon id; -1 none.
    int16_t idIcon = -1;
    // Hot-key or cool-down index.
    int16_t indexHotKey = 0;
    // Part picture of a boat part.
    int16_t idPart = 0;
    // Full duration of a timed chest, in minutes.
    int16_t maxTimeUse = 0;
    // Description text of a stack kind, and the index it is asked for by (-1 none).
    std::string info;
    int16_t indexInfoPotion = -1;
    int16_t valueCheTac = 0;
    // Id of the item's market listing.
    int16_t IDMarket = 0;
    // Count needed; above 0 the count badge shows count/need.
    int16_t numPotionNeed = 0;
    // Sort group of SortVecItem, ascending.
    int indexSort = 0;
    int8_t typeMaterial = 0;
    int8_t typeBoat = 0;
    // Equipment set the item belongs to: -1 none, 0 to 2 that set.
    int8_t indexUniform = -1;
    int8_t LvFruitSkill = 0;
    int8_t phanTramFruitSkill = 0;
    // SPEC_HEART or 0.
    int8_t typeSpec = 0;
    // Success share in an upgrade slot.
    int8_t perSuc = 0;
    // Character parts a costume puts on.
    std::vector<int16_t> mWearing;
    // Caption of a stack's use command; "null" none.
    std::string nameUse;
    // 0 tradable, 1 not, 2 not and shown as trade-locked.
    int8_t isTrade = 0;
    // Stack kind (potions) and its value.
    int8_t Hp_Mp_Other = 0;
    int value = 0;
    // Equipment slot kind; its decimal text keys the worn-item table.
    int8_t typeEquip = 0;
    // Cool-down of a stack in ms.
    int16_t timeDelayPotion = 0;
    int8_t typeMarket = MARKET_NORMAL;
    // The item left its container.
    bool isRemove = false;
    bool isIconClan = false;
    // Shown as shop goods: a single one gets no count line.
    bool isShop = false;
    bool isPaint = true;
    // Animated icon: the frame sheet over the icon, whether it was looked for, the tick of the
    // last frame change and the frame shown.
    std::shared_ptr<FrameImage> fraImgVip;
    bool isloadfra = false;
    int lastTick = 0;
    int framepaint = 0;
    CountDownTicket marketTime;
    // The bag offers bulk opening for this stack.
    bool isQuickOpen = true;

    // Potion and material ids the market takes; the server sends them.
    static std::vector<int16_t> ID_POTION_CAN_SELL;
    static std::vector<int16_t> ID_MATERIAL_CAN_SELL;
    // The attribute-name table, by attribute id.
    static std::vector<std::shared_ptr<MainInfoItem>> mNameAttributes;
    // The attribute-name table as received; null until one was read.
    static sbyteArray dataAttri;
    // The attribute-name table was asked for and has not come yet.
    static bool isAskAttri;
    // Items whose attribute lines were built before the table came; their lines take the
    // table's colours when it arrives.
    static mVector<std::shared_ptr<MainItem>> vecItemDonotAttri;
    // True once a table came; the first call before that asks the server for it, once.
    static bool askNameAttributes();
    // The rarity squares, 32 pixels apart, one per name colour.
    static std::shared_ptr<mImage> imgColorItem;
    // Special-attack texts, potion and crew-potion templates, material templates, by the
    // decimal text of their id.
    static MyHashTable<std::string> hashAttriKichAn;
    static MyHashTable<std::shared_ptr<Potion>> hashPotionTem;
    static MyHashTable<std::shared_ptr<Potion>> hashPotionClan;
    static MyHashTable<std::shared_ptr<MainMaterial>> hashMaterialTem;
    // The border painters of item cells, the slot picker's list and crew icons.
    static std::shared_ptr<Effect_UpLv_Item> eff_UpLv;
    static std::shared_ptr<Effect_UpLv_Item> eff_UpLv_Sub;
    static std::shared_ptr<Effect_UpLv_Item> eff_UpLv_Clan;
    // The bonus in percent of an attribute at each upgrade level 0 to 16.
    static const int mValueUpgrade[MAX_UPGRADE + 1];

    MainItem();
    // An item of that category with that icon and id; its count starts at 0.
    MainItem(int8_t category, int16_t iconId, int16_t id);
    MainItem(int8_t category, int16_t iconId, int16_t id, int num);
    MainItem(int8_t typeItem, int16_t id, int16_t iconId, const std::string& name, int8_t isTrade);
    // A light copy shown in slots: no name, the level in namepaint.
    MainItem(int8_t typeItem, int16_t id, int16_t iconId, int16_t num, int8_t color, int8_t lvUp);
    ~MainItem() override = default;

    // ---- information lines ----
    // An attribute line; percent -1 takes the table's format kind.
    void addInfo(int16_t id, int value, int8_t colorMain, int8_t percent = -1);
    virtual void addInfo(const std::string& str, int8_t color);
    virtual void addInfo(const std::string& str, int8_t color, int8_t colorMain);
    void addInfoFrist(const std::string& str, int8_t color);
    // The description lines and, unless a single shop item, the count line.
    void setInfoPotion(const std::string& info);
    // The description text of a stack kind; false (nothing added) while it is not known.
    bool getInfoPotion(int16_t index);
    // The description text of that index; asked for once and "" until it arrives.
    static std::string GetInfoPotion(int16_t index);
    void updateHInfo();
    virtual void setInfoItem(const std::vector<std::shared_ptr<MainInfoItem>>& lines) { (void)lines; }

    // ---- texts ----
    // A value as text for a format kind, with a comma as the decimal mark: 0 the number;
    // 1 tenths and "%"; 2 hundredths and "%"; 10 tenths and "s"; any other kind "".
    static std::string strGetPercent(int value, int8_t isPer);
    // The value of an attribute at level cur as it reads at level up (levels clamped to the table).
    static int valueSameUpgrade(int value, int cur, int up);
    // An attribute's text at level valueLvUp of an item at level valueLvCur; "null" for an
    // id the table does not hold.
    static std::string getInfoAttriSS(int16_t id, int value, int valueLvUp, int valueLvCur);
    // An attribute line as name and value; "null" for an id the table does not hold.
    static std::string getInfoEveryWhere(const MainInfoItem& info);
    static std::string getInfoEveryWhere(const std::shared_ptr<MainInfoItem>& info);
    // Milliseconds as seconds and tenths: "2,5s".
    static std::string getTimeDelay(int value);
    // The table entry of an attribute id; null outside the table.
    static const MainInfoItem* attribute(int id);

    // ---- comparison with the worn item ----
    // One line per line of itemSet: the difference to the worn item's attribute of the same id.
    static std::shared_ptr<std::vector<std::shared_ptr<infoShow>>> getInfoSS(const std::shared_ptr<MainItem>& itemSet);
    static std::shared_ptr<std::vector<std::shared_ptr<infoShow>>> getInfoSS(const std::shared_ptr<MainItem>& itemSet,
                                                                             int Plus);

    // ---- item lists ----
    // The first item of that kind and id in the list; null when there is none.
    static std::shared_ptr<MainItem> getItemVec(int kind, int id, const mVector<std::shared_ptr<MainItem>>& list);
    static void removeUpdateItemVec(int8_t type, mVector<std::shared_ptr<MainItem>>& vec);
    // A sorted copy: by indexSort, and potions by id; lists of fewer than two come back as they are.
    static std::shared_ptr<mVector<std::shared_ptr<MainItem>>> SortVecItem(
        const std::shared_ptr<mVector<std::shared_ptr<MainItem>>>& vec);
    static void swapItem(mVector<std::shared_ptr<MainItem>>& vec, int dex1, int dex2);

    // dis null (no stored copy): asks the server for the table. isSave: a server blob, whose
    // version becomes the held one. A blob that cannot be read throws.
    static void LoadNameAttribute(DataInputStream* dis, bool isSave);
    // Gives the arrived attribute table to the waiting items.
    static void CheckAddDataAttri();

    // ---- menus (commands of the screens that show them) ----
    virtual CommandList getActionInven(int8_t type);
    virtual CommandList getActionShop(int8_t typeShop);
    virtual CommandList getActionChest();
    virtual CommandList getActionUpgrade();
    virtual CommandList getActionSplit();
    CommandList getActionTrade();
    // The menu group of the class (ItemMenu): kinds that keep the base menus answer 0.
    virtual int menuKind() const { return 0; }

    virtual bool getStar() { return false; }
    virtual void Use_Item() {}
    virtual void setTimeMarket(int time);

    // ---- painting ----
    // The icon with its decorations, centred at (x, y) in a w-pixel cell.
    void paint(mGraphics& g, int x, int y, int w) override;
    void paint(mGraphics& g, int x, int y, int w, int lech);
    void paintEffSub(mGraphics& g, int x, int y, int w, int lech);
    void paintImgItem(mGraphics& g, const std::shared_ptr<MainImage>& img, int x, int y);
    void setFraImageVip(const std::shared_ptr<MainImage>& img);
    void paintEff_LvUp(mGraphics& g, int x, int y, int w, int lech);
    void paintAllItem(mGraphics& g, int x, int y, int w, int lech, int8_t color, int16_t numpaint, bool typePaintNum);
    void paintAllItem(mGraphics& g, int x, int y, int w, int lech, int8_t color) override;
    void paintAllItem_Num1(mGraphics& g, int x, int y, int w, int lech, int8_t color, int16_t numPaint);
    virtual void paintHotkey(mGraphics& g, int x, int y, int w, int yLech);
    virtual void paintNumPotion(mGraphics& g, int x, int y, int w, int16_t num);
    virtual void paintQuay(mGraphics& g, int x, int y, int w) { (void)g, (void)x, (void)y, (void)w; }
    virtual void paintNumPotionQuay(mGraphics& g, int x, int y, int w, int16_t num);
    virtual void paintPotion(mGraphics& g, int x, int y, int w);
    // The rarity square behind the icon.
    virtual void paintColor(mGraphics& g, int x, int y, int w);
    // The spinner while a picture is loading.
    static void paintLoading(mGraphics& g, int x, int y);
    // The icon picture by kind.
    std::shared_ptr<MainImage> getImageAll() override;
    virtual std::shared_ptr<MainImage> getImage() { return getImageAll(); }
    // The border level drawn for the item's upgrade level.
    int borderLevel() const;
    // The gem sheet frame group of a gem id, -1 none; cycling ids depend on the tick.
    static int gemGroup(int16_t gemId, int tick);
    static bool gemUsesSecondSheet(int16_t gemId);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();

private:
    void countBadge(mGraphics& g, int x, int y, int16_t num, bool always);
};
