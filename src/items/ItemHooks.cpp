/*
 * Connects the lower layers to the item code: fillItemHooks puts one adapter object into each hook
 * slot, and those layers then call through the slot without including item headers. The adapters
 * defined here have no fields; they read the player, the open screens and the item tables at each
 * call, so a login or a replaced screen needs no refill. What may still be absent, such as the
 * player, the wheel screen or an attribute name, is tested before use.
 */
#include "items/ItemHooks.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "events/LuckyScreen.h"
#include "events/QuayOcSenScreen.h"
#include "items/ItemHair.h"
#include "items/ItemRecords.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/PotionUse.h"
#include "items/Skill_Info.h"
#include "items/TabInventory.h"
#include "items/TabQuest.h"
#include "items/TabSkill.h"
#include "scene/GameScreenState.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/PopupChat.h"
#include "ui/infoShow.h"
#include "world/MainObject.h"
#include "world/Player.h"

namespace {

// A nullopt answer means the name is unknown at present, so a later call with the same id can
// succeed once the table has it.
class AttributeNames final : public infoShow::Attributes {
public:
    std::optional<std::string> text(int id, int value) override {
        // The id comes from the server and the table may not have arrived yet.
        const auto& table = MainItem::mNameAttributes;
        // The sign is tested before the cast, since a negative id would turn into a huge index. An
        // entry inside the table can itself be empty.
        if (id < 0 || static_cast<size_t>(id) >= table.size() || !table[static_cast<size_t>(id)]) return std::nullopt;
        const MainInfoItem& attr = *table[static_cast<size_t>(id)];
        return attr.name + " " + MainItem::strGetPercent(value, attr.ispercent);
    }
};

class PrizeWheels final : public ItemRecords::Wheel {
public:
    bool isCurrent() override {
        const auto& wheel = QuayOcSenScreen::instance;
        // Without the null test, no wheel and no current screen would compare as equal and count
        // as open.
        return wheel && CanvasScreens::currentScreen == wheel;
    }
    void addEffectNumImage(const std::string& text, int x, int y, int colorKind, std::shared_ptr<FrameImage> strip,
                           int frame) override {
        LuckyScreen::addEffectNumImage(text, x, y, colorKind, std::move(strip), frame);
    }
    void ticketsRead() override { LuckyScreen::isUpdateVe = true; }
};

class ItemPagesOfItems final : public MainTab::ItemPages {
public:
    void metricsSet() override {
        // The column count is kept between 1 and 6, and wItem must be non-zero by now. With wTab
        // 200 and wItem 28 it is 140 / 28 = 5; with wTab 60 the division gives 0 and the result is
        // 1.
        MainTabShop::maxNumItemW = std::max(1, std::min(6, (MainTab::wTab - 60) / MainTab::wItem));
    }
    bool hasNews(int8_t iconTab) override {
        switch (iconTab) {
            case 2: return Player::pointAttribute > 0;
            case 3: return Player::isSkillready;
            case 4: return TabQuest::isNewQuest;
            case 6: return GameScreenState::numMess > 0;
            default: return false;
        }
    }
    void paintGem(mGraphics& g, int16_t gemId, int x, int y, int w) override {
        auto gem = Potion::getTemplatePotion(gemId);
        // Draws nothing until the template is there and marked as updated, so the socket stays
        // bare for that frame.
        if (gem && gem->isUpdateTem) gem->paint(g, x, y, w);
    }
    std::string upgradeAttributeText(int16_t id, int value, int level, int currentLevel) override {
        return MainItem::getInfoAttriSS(id, value, level, currentLevel);
    }
    void bagForTheSheet() override {
        if (const auto& bag = CanvasScreens::tabInven) bag->typeInventory = MainTabShop::INVENTORY;
    }
};

// With no player on the game screen, level and class read as 0 and no item is worn; present()
// tells that case from a real 0.
class OwnPlayer final : public MainItem::Owner {
public:
    bool present() override { return GameScreenState::player != nullptr; }
    int level() override { return GameScreenState::player ? GameScreenState::player->Lv : 0; }
    int8_t charClass() override { return GameScreenState::player ? GameScreenState::player->clazz : 0; }
    std::shared_ptr<MainItem> worn(int8_t typeEquip) override {
        // Equipment is keyed by the slot number as decimal text, so slot 3 is looked up as "3".
        return GameScreenState::player ? GameScreenState::player->hashEquip.get(std::to_string(typeEquip)) : nullptr;
    }
};

class CharacterParts final : public ItemHair::Parts {
public:
    void paintOnePart(mGraphics& g, int part, int slot, int x, int y) override {
        MainObject::paintOnePart(g, part, slot, x, y, 2);
    }
};

class DialogItems final : public MsgDialog::Items {
public:
    std::string attributeLine(const MainInfoItem& info) override { return MainItem::getInfoEveryWhere(info); }
};

class BubbleItems final : public PopupChat::ItemMaker {
public:
    std::shared_ptr<ItemView> makeItem(int8_t category, int16_t iconId, int16_t id) override {
        return std::make_shared<MainItem>(category, iconId, id);
    }
};

class SkillBook final : public Skill_Info::Book {
public:
    // The command is read at call time, so one that TabSkill replaces later is picked up.
    std::shared_ptr<iCommand> hotKeyCommand() override { return TabSkill::cmdSetHotKey; }
};

}  // namespace

void fillItemHooks() {
    MainItem::owner.fill(std::make_shared<OwnPlayer>());
    ItemHair::parts.fill(std::make_shared<CharacterParts>());
    Potion::user.fill(std::make_shared<OwnPotionUse>());
    infoShow::attributes.fill(std::make_shared<AttributeNames>());
    MainTab::itemPages.fill(std::make_shared<ItemPagesOfItems>());
    MsgDialog::items.fill(std::make_shared<DialogItems>());
    PopupChat::itemMaker.fill(std::make_shared<BubbleItems>());
    ItemRecords::wheel.fill(std::make_shared<PrizeWheels>());
    Skill_Info::book.fill(std::make_shared<SkillBook>());
}
