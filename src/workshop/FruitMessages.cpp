/*
 * Carries out the fruit message by its op byte: opens one of three workshops, fills or empties the
 * shared slots in ScreenUpgrade::mItemUpgrade, or hands a result to the open screen. Slot and
 * result ops read their fields first and then check that the slot or screen exists; if not, the
 * message is logged and dropped. The screen classes' static instances are the link between an
 * opening op and the results that follow it.
 */
#include "workshop/FruitMessages.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "items/MainItem.h"
#include "items/Skill_Info.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreenState.h"
#include "ui/CanvasScreens.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/ScreenUpgradeSkillFruit.h"
#include "workshop/SplitScreen.h"
#include "world/Player.h"
#include "world/MainObject.h"

namespace {

using FM = FruitMessages;
using SU = ScreenUpgrade;

// The name colour of a slot copy that is not equipment.
constexpr int8_t kPlainColour = 5;
// Bytes of one multi-merge ingredient: id, count needed, category, icon.
constexpr int kIngredientBytes = 7;

void dropped(int8_t op, const std::string& why) {
    ClientDiagnostics::LogDropped("Fruit message op " + std::to_string(op) + ": " + why + "; the message was dropped");
}

// The slot a message names exists in the open layout; an index from outside it ends the
// message rather than reach past the slots.
bool slotExists(int8_t op, int slot) {
    // Uses the current size of the shared slot list, which depends on the open layout, so the same
    // index can be valid for one workshop and dropped for another.
    const int n = static_cast<int>(SU::mItemUpgrade.size());
    if (slot >= 0 && slot < n) return true;
    dropped(op, "slot " + std::to_string(slot) + " is outside the " + std::to_string(n) + " slots");
    return false;
}

// Null when there is no inventory yet as well as when the item is not in it.
std::shared_ptr<MainItem> inBag(int8_t category, int16_t id) {
    if (!Player::vecInventory) return nullptr;
    return MainItem::getItemVec(category, id, *Player::vecInventory);
}

// A slot's copy of the bag item: equipment keeps its rarity colour, the rest show in colour 5.
std::shared_ptr<MainItem> bagCopy(int8_t category, int16_t id, int16_t count) {
    const auto held = inBag(category, id);
    if (!held) return nullptr;
    const int8_t colour = category == MainObject::CAT_ITEM ? held->colorName : kPlainColour;
    // A new object, so the slot can show the message's count while the bag item keeps its own.
    auto copy = std::make_shared<MainItem>(category, id, held->idIcon, count, colour, held->LvUpgrade);
    copy->name = held->name;
    return copy;
}

// Skills are looked up by id among the skills rather than in the bag, and their copies always take
// colour 0.
std::shared_ptr<MainItem> skillCopy(int16_t id, int16_t count) {
    const auto skill = Skill_Info::getSkillFromID(id);
    if (!skill) return nullptr;
    auto copy = std::make_shared<MainItem>(MainObject::CAT_ITEM_SKILL, id, skill->idIcon, count, static_cast<int8_t>(0),
                                           skill->LvUpgrade);
    copy->name = skill->name;
    return copy;
}

// Ops 9 and 14: slot, id, category, count. A skill or bag item the player does not have
// leaves the slot as it was.
void setSlot(int8_t op, myReader& dis, bool skills) {
    // The slot is a signed byte, so a value above 127 turns negative and slotExists rejects it
    // before it is used as an index.
    const int8_t slot = dis.readByte();
    const int16_t id = dis.readShort();
    const int8_t category = dis.readByte();
    const int16_t count = dis.readShort();
    if (!slotExists(op, slot)) return;
    // Only op 9 passes skills as true; op 14 looks in the bag whatever the category says.
    auto item = skills && category == MainObject::CAT_ITEM_SKILL ? skillCopy(id, count) : bagCopy(category, id, count);
    if (item) SU::mItemUpgrade[static_cast<size_t>(slot)] = std::move(item);
}

// Clears the contents but keeps the number of slots, so the next set op still finds its index
// valid.
void emptySlots() { std::fill(SU::mItemUpgrade.begin(), SU::mItemUpgrade.end(), nullptr); }

// The fruit-item workshop the ops of the split screen drive, null when none of kind 8 is open.
SplitScreen* fruitItemWorkshop() {
    // The split screen serves several kinds, so an open instance alone is not enough. The pointer
    // does not own the screen and is meant for use within one handler call.
    const auto& s = SplitScreen::instance;
    return s && s->typeRebuild == SplitScreen::RE_FRUIT_CHEST ? s.get() : nullptr;
}

}  // namespace

void FruitMessages::upgradeFruit(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        case RE_FRUIT_SKILL_OPEN: {
            auto screen = std::make_shared<ScreenUpgradeSkillFruit>();
            // Stored before it is shown, because the result op finds the screen through this
            // instance.
            ScreenUpgradeSkillFruit::instance = screen;
            screen->Show(GameScreenState::gameScreen());
            break;
        }
        case RE_FRUIT_SKILL_SET: setSlot(op, dis, true); break;
        case RE_FRUIT_ITEM_SET: setSlot(op, dis, false); break;
        case RE_FRUIT_SKILL_REMOVE:
        case RE_FRUIT_ITEM_REMOVE: emptySlots(); break;
        case RE_FRUIT_SKILL_ERROR:
        case RE_FRUIT_ITEM_ERROR: CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(dis.readUTF()); break;
        case RE_FRUIT_SKILL_OK_KHAM: {
            const int8_t result = dis.readByte();
            const std::string text = dis.readUTF();
            const auto& screen = ScreenUpgradeSkillFruit::instance;
            if (!screen) {
                dropped(op, "no fruit-skill workshop is open");
                break;
            }
            screen->showServer = text;
            // Result 1 leads to step 1 and any other value to step 3; the multi-merge workshop
            // below uses step 2 for the second case.
            screen->Step = result == 1 ? 1 : 3;
            break;
        }
        case RE_FRUIT_ITEM_OPEN: {
            auto screen = std::make_shared<SplitScreen>(SplitScreen::RE_FRUIT_CHEST, -1);
            SplitScreen::instance = screen;
            screen->Show(GameScreenState::gameScreen());
            break;
        }
        case RE_FRUIT_ITEM_OK_KHAM: {
            const int8_t result = dis.readByte();
            const std::string text = dis.readUTF();
            auto* screen = fruitItemWorkshop();
            if (!screen) {
                dropped(op, "no fruit-item workshop is open");
                break;
            }
            screen->showServer = text;
            screen->Step = result == 1 ? 1 : 3;
            break;
        }
        case RE_FRUIT_ITEM_TI_LE: {
            const int8_t rate = dis.readByte();
            if (auto* screen = fruitItemWorkshop()) {
                screen->tile = rate;
            } else {
                dropped(op, "no fruit-item workshop is open");
            }
            break;
        }
        case RE_GHEP_NHIEU_NGLIEU_THANH_1_OPEN: openGhepnhieu(dis); break;
        case RE_GHEP_NHIEU_NGLIEU_THANH_1_OK: {
            const int8_t result = dis.readByte();
            const std::string text = dis.readUTF();
            const auto& screen = SU::instance;
            // The shared upgrade instance may be any other bench, so the kind is checked before
            // its step is changed.
            if (!screen || screen->typeRebuild != SU::KIND_MULTI_MERGE) {
                dropped(op, "no multi-merge workshop is open");
                break;
            }
            screen->showServer = text;
            screen->Step = result == 1 ? 1 : 2;
            break;
        }
        // The skill rate (18) is not shown: the screen always reads 50%.
        default: break;
    }
}

// Builds the slot list in the order the workshop expects, ingredients first and the product last,
// then opens the screen with it.
void FruitMessages::openGhepnhieu(myReader& dis) {
    // Everything is read before anything is built: a recipe cut short opens nothing.
    const std::string title = dis.readUTF();
    // The 7 bytes are id 2, count needed 2, category 1 and icon 2; adding a field to the loop
    // means changing kIngredientBytes too.
    const int n = dis.checkCount(dis.readByte(), kIngredientBytes, "multi-merge ingredients");
    SU::Items slots;
    // One more than the ingredients, for the product added after the prices.
    slots.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i < n; ++i) {
        const int16_t id = dis.readShort();
        const int16_t need = dis.readShort();
        const int8_t category = dis.readByte();
        const int16_t icon = dis.readShort();
        const auto held = inBag(category, id);
        // numPotion holds what the player has and numPotionNeed what the recipe asks. With 3 in
        // the bag and 5 required the slot carries 3 and 5; an ingredient the player lacks still
        // gets its slot, with 0.
        auto ingredient =
            std::make_shared<MainItem>(category, id, icon, held ? held->numPotion : static_cast<int16_t>(0),
                                       static_cast<int8_t>(0), static_cast<int8_t>(0));
        ingredient->numPotionNeed = need;
        slots.push_back(std::move(ingredient));
    }
    const int price1 = dis.readInt();
    // The second price is a short between two ints. Reading it as an int would shift every field
    // after it.
    const int price2 = dis.readShort();
    const int price3 = dis.readInt();
    const int16_t resultId = dis.readShort();
    const int16_t resultCount = dis.readShort();
    const int8_t resultCategory = dis.readByte();
    const int16_t resultIcon = dis.readShort();
    const int8_t rate = dis.readByte();
    // The product must be the last entry, since the traits of this kind make the items fly into
    // the last slot. Three ingredients take slots 0 to 2 and the product slot 3.
    slots.push_back(std::make_shared<MainItem>(resultCategory, resultId, resultIcon, resultCount,
                                               static_cast<int8_t>(0), static_cast<int8_t>(0)));

    // n counts the ingredients alone, so it is one less than the size of slots.
    auto screen = std::make_shared<ScreenUpgrade>(SU::KIND_MULTI_MERGE, n);
    SU::setInstance(screen);
    screen->setInfo_money(rate, price1, price2, price3);
    screen->setInfo(slots);
    screen->nameScreen = title;
    screen->Show(GameScreenState::gameScreen());
}

void FruitMessages::registerRoutes(GlobalMessageHandler& d) {
    // All ops share one command, so a new op needs a case in upgradeFruit and no route of its own.
    CORVESSA_ROUTE(d, FRUIT_UPGRADE, FruitMessages, upgradeFruit);
}
