#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ArrayCast.h"
#include "base/Hook.h"
#include "base/MyHashTable.h"
#include "base/mVector.h"
#include "items/MainItem.h"

class DataInputStream;
class MainImage;

// Everything that stacks and is used up (typeObject 4, crew potions 8); the same class is the
// template of a potion id and a crew flag of the crew-flag shop.
class Potion : public MainItem {
public:
    static constexpr int8_t POTION_OTHER = 0;
    static constexpr int8_t POTION_HP = 1;
    static constexpr int8_t POTION_MP = 2;
    static constexpr int8_t POTION_RUONG = 3;
    static constexpr int8_t POTION_RUONG_THAN_BI = 4;
    static constexpr int8_t POTION_DA_KHAM = 12;
    static constexpr int8_t POTION_CRITTER = 40;
    static constexpr int8_t POTION_THA_DEN = 84;
    static constexpr int8_t POTION_HP_MAXLV_PVP_NEW = 96;
    static constexpr int8_t POTION_MP_PVP_NEW = 97;
    static constexpr int8_t POTION_HP_PVP_NEW = 98;
    static constexpr int8_t POTION_EFF_HP = 99;
    static constexpr int8_t POTION_EFF_HP_2 = 100;
    static constexpr int8_t POTION_DOT_PHAO = 100;
    static constexpr int8_t POTION_EFF_HP_MAX = 101;
    static constexpr int8_t POTION_HP_FOCUS = 102;
    static constexpr int8_t POTION_ATT_CLAN = 103;
    static constexpr int8_t POTION_HP_FOCUS_LOW = 104;
    static constexpr int8_t POTION_THONG_THAO = 105;
    static constexpr int8_t POTION_HP_FOCUS_MAX_LEVEL = 106;
    static constexpr int MIN_DELAY_MS = 1000;
    // The cool-down records of potions: their kind above this base.
    static constexpr int INDEX_POTION = 500;

    // Active time the table gives.
    int16_t timeActive = 0;
    // The template's data is complete.
    bool isUpdateTem = false;

    Potion() = default;
    // A crew flag of the crew-flag shop.
    Potion(int16_t id, int16_t iconId, const std::string& name, const std::string& info, int16_t ruby);
    // A template placeholder.
    explicit Potion(int16_t id);
    // A stack waiting for its template.
    Potion(int8_t category, int16_t id, int16_t count, bool inShop);
    // A stack or a template.
    Potion(int8_t category, int16_t id, int16_t iconId, const std::string& name, int8_t tradable);

    void setdata(int price, int16_t ruby, int value, int16_t active, int16_t coolDown, int8_t kind,
                 const std::string& use);
    // Takes a complete template's data (and a crew template's description).
    void takeTemplate(const Potion& tem);

    // What using a potion needs of the own character and the screens (the own potion use,
    // items/PotionUse.cpp, fills it at start-up).
    struct Use {
        virtual ~Use() = default;
        virtual void use(Potion& potion) = 0;
    };
    static Hook<Use> user;
    // HP and MP potions: nothing while the own player is dead or the kind's cool-down runs, a
    // refusal when its value is full, otherwise the use request and the cool-down starts.
    void Use_Item() override;
    // The cool-down record the potions of this kind share.
    int coolDownIndex() const;
    bool canSell() const;
    int menuKind() const override;
    std::shared_ptr<MainImage> getImage() override;
    void paint(mGraphics& g, int x, int y, int w) override;
    void paintQuay(mGraphics& g, int x, int y, int w) override;
    void paintHotkey(mGraphics& g, int x, int y, int w, int yLech) override;

    static std::shared_ptr<Potion> Update_Potion_Tem(int8_t category, int16_t id, int16_t iconId,
                                                     const std::string& name, const std::string& info, int8_t tradable,
                                                     int price, int16_t ruby, int8_t kind, int16_t coolDown, int value,
                                                     int16_t active, const std::string& use);
    // The crew icon record of that id; null for -1 and while its picture is missing.
    static std::shared_ptr<MainImage> getIconClan(int16_t id);
    static std::shared_ptr<MainImage> getIconClanBig(int16_t id);
    // The potion template of that id, complete or not; a miss puts a placeholder and asks once.
    static std::shared_ptr<Potion> getTemplatePotion(int16_t id);
    // The template of that category and id; null when none is held.
    static std::shared_ptr<Potion> templateOf(int8_t category, int16_t id);

    // The tables as received (kind 4, kind 8); null until one was read.
    static sbyteArray dataPotion;
    static sbyteArray dataPotionClan;
    // The crew table was asked for since start, for a stack that needed it.
    static bool isAskClanTable;

    // The table of a potion kind. dis null (no stored copy): asks the server for kinds 4
    // and 8. isSave: a server blob, whose version becomes the held one. A blob that cannot be
    // read throws; the templates read before the fault stay.
    static void UpdateDataPotion(DataInputStream* dis, bool isSave, int typePotion);
    // One template on demand (the rest of the message); a cut one throws.
    static void LoadDataPotionTemplate(DataInputStream& dis, int typePotion);
    // Completes the waiting stacks whose template is now complete.
    static void CheckAddDataTemplate();

    // Description texts by the decimal text of their index.
    static MyHashTable<std::string> hashInfoPotion;
    // Stacks waiting for their template, and for their description text.
    static mVector<std::shared_ptr<Potion>> vecPotionDonotData;
    static mVector<std::shared_ptr<MainItem>> vecPotionDonotInfo;
    // Gives the arrived text to every stack waiting for that index; they stop waiting.
    static void checkVecNonInfo(int16_t index, const std::string& text);

    static void resetStatics();
};

// A quest item (typeObject 5): collected for a quest, never used.
class Quest_Potion : public MainItem {
public:
    Quest_Potion(int16_t id, const std::string& name);
    std::shared_ptr<MainImage> getImage() override;
    void paint(mGraphics& g, int x, int y, int w) override;
};
