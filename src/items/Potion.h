#pragma once

#include <cstdint>
#include <memory>

#include "items/MainItem.h"

#include <string>

#include "base/ArrayCast.h"
#include "base/MyHashTable.h"
#include "base/mVector.h"

class DataInputStream;
class MainImage;

// A potion, and the potion templates and crew icons.
class Potion : public MainItem {
public:
    // The template's data has arrived.
    bool isUpdateTem = false;
    // HP and MP potions: nothing while the own player is dead or the kind's cool-down runs, a
    // refusal when its value is full, otherwise the use request and the cool-down starts.
    void Use_Item() override;
    // Cool-down in ms started on each use (from the template), and the shortest one used.
    int16_t timeDelayPotion = 0;
    static constexpr int MIN_DELAY_MS = 1000;
    // The cool-down record the potions of this kind share.
    int coolDownIndex() const;

    // The crew icon record of that id; its picture may be missing.
    static std::shared_ptr<MainImage> getIconClan(int16_t id);
    // The cached large crew icon; none for id -1 and while its picture is missing.
    static std::shared_ptr<MainImage> getIconClanBig(int16_t id);
    // The potion template of that id; null while it is not known.
    static std::shared_ptr<Potion> getTemplatePotion(int16_t id);
    // Potion kinds whose tables are cached: ordinary potions and crew potions.
    static constexpr int POTION_KIND = 4;
    static constexpr int POTION_CLAN_KIND = 8;

    // The tables as received (kind 4, kind 8); null until one was read.
    static sbyteArray dataPotion;
    static sbyteArray dataPotionClan;
    // The last single template as received, and templates taken since start.
    static sbyteArray dataPotionTemplate;
    static int templatesAdded;

    // The table of a potion kind. dis null (no stored copy): asks the server for kinds 4
    // and 8. isSave: a server blob, whose version becomes the held one (kinds 4 and 8
    // only). A blob that cannot be read throws.
    static void UpdateDataPotion(DataInputStream* dis, bool isSave, int typePotion);
    // One template on demand (the rest of the message); an empty one throws.
    static void LoadDataPotionTemplate(DataInputStream& dis, int typePotion);
    // Takes the template just read into use.
    static void CheckAddDataTemplate();

    // Description texts by the decimal text of their index.
    static MyHashTable<std::string> hashInfoPotion;
    // Stacks waiting for their description text.
    static mVector<std::shared_ptr<Potion>> vecPotionDonotInfo;
    // Gives the arrived text to every stack waiting for that index; they stop waiting.
    static void checkVecNonInfo(int16_t index, const std::string& text);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
