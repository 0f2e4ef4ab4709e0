/*
 * Connects the toolkit to the item classes by storing small lambdas in the FeatureHooks::items
 * table, so interface code can ask for texts, pictures and marks without including those classes.
 * The lambdas capture nothing and read static tables at the moment they are called, so they can be
 * installed before any table has arrived.
 */
#include "items/ItemUiHooks.h"

#include <algorithm>
#include <cstddef>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainTabShop.h"
#include "items/Potion.h"
#include "items/Skill_Info.h"
#include "items/TabQuest.h"
#include "scene/GameScreen.h"
#include "ui/FeatureHooks.h"
#include "ui/MainTab.h"
#include "world/Player.h"

void installItemUiHooks() {
    auto& items = FeatureHooks::items;
    items.attributeText = [](int id, int value) -> std::optional<std::string> {
        // The id comes from the server and the table may not have arrived yet.
        const auto& table = MainItem::mNameAttributes;
        // The sign is tested before the cast, and an empty slot counts as unknown too. The caller
        // gets nullopt here, where MainItem's own text methods give "null".
        if (id < 0 || static_cast<size_t>(id) >= table.size() || !table[static_cast<size_t>(id)]) return std::nullopt;
        const MainInfoItem& attr = *table[static_cast<size_t>(id)];
        return attr.name + " " + MainItem::strGetPercent(value, attr.ispercent);
    };
    items.upgradeAttributeText = [](int16_t id, int value, int level, int currentLevel) {
        return MainItem::getInfoAttriSS(id, value, level, currentLevel);
    };
    items.attributeLine = [](const MainInfoItem& info) { return MainItem::getInfoEveryWhere(info); };
    items.paintGem = [](mGraphics& g, int16_t gemId, int x, int y, int w) {
        auto gem = Potion::getTemplatePotion(gemId);
        // A gem whose template is not filled paints nothing at all, not even the spinner.
        if (gem && gem->isUpdateTem) gem->paint(g, x, y, w);
    };
    items.crewIcon = [](int16_t id) { return Potion::getIconClan(id); };
    items.crewIconBig = [](int16_t id) { return Potion::getIconClanBig(id); };
    items.skillIcon = [](int16_t icon) { return Skill_Info::getImage(icon); };
    items.makeItem = [](int8_t category, int16_t iconId, int16_t id) -> std::shared_ptr<ItemView> {
        return std::make_shared<MainItem>(category, iconId, id);
    };
    items.tabHasNews = [](int8_t iconTab) {
        switch (iconTab) {
            case 2: return Player::pointAttribute > 0;
            case 3: return Player::isSkillready;
            case 4: return TabQuest::isNewQuest;
            case 6: return GameScreen::numMess > 0;
            default: return false;
        }
    };
    items.tabMetricsSet = [] {
        // The number of grid columns, held between 1 and 6. A tab 200 wide with cells of 30 gives
        // (200 - 60) / 30 = 4. wItem must be non-zero by the time this runs.
        MainTabShop::maxNumItemW = std::max(1, std::min(6, (MainTab::wTab - 60) / MainTab::wItem));
    };
}
