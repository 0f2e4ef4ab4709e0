/*
 * Builds an equipment item, its information box and the picture of a timed chest. setDataItem
 * stores the fields that setInfoItem later turns into lines, so it has to run first.
 * Special-attack texts are fetched on demand: an item whose text is absent is parked in a static
 * list, and CheckAddDataKichAn later puts the text on top of the box already built.
 */
#include "items/Item.h"

#include <algorithm>

#include "account/AccountRequests.h"
#include "base/OnDemand.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/ItemMenu.h"
#include "items/MainInfoItem.h"
#include "ui/AvMain.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"

mVector<std::shared_ptr<Item>> Item::vecItemKichAnCheckInfo("Item.vecItemKichAnCheckInfo");

namespace {

// The template kind that brings one special-attack text.
constexpr int kKichAnTemplate = 96;

std::vector<std::string> kichAnLines(const std::string& text, int width) {
    if (text.empty()) return {};
    // Without the font there is nothing to measure with, so the text stays one unsplit line.
    if (!mFont::tahoma_7_black) return {text};
    return mFont::tahoma_7_black->splitFontArray(text, width);
}

// The special-attack text of an item; asked for once, "" until it arrives.
std::string kichAnText(Item& self) {
    const int8_t id = self.valueKickAn;
    const std::string text = OnDemand::lookup(
        MainItem::hashAttriKichAn, std::to_string(id), [] { return std::string(); },
        [id] { AccountRequests::GetTemplate(kKichAnTemplate, id); });
    // An item no list holds has nobody to complete.
    if (text.empty()) OnDemand::park(Item::vecItemKichAnCheckInfo, self.weak_from_this().lock());
    return text;
}

}  // namespace

Item::Item(int8_t typeItem, int16_t id, int16_t iconId, const std::string& itemName, int8_t trade)
    : MainItem(typeItem, id, iconId, itemName, trade) {
    indexSort = 3;
}

Item::Item(int8_t typeItem, int16_t id, int16_t iconId, const std::string& itemName, int16_t time, int16_t maxTime,
           int16_t ruby)
    : MainItem(typeItem, id, iconId, itemName, 0) {
    timeUse = time;
    // The minutes are multiplied by 60 before they reach the countdown: 90 gives 5400. With 0 or
    // less no countdown is set, and paintRuong tells those two cases apart by timeUse.
    if (time > 0) setTimeMarket(time * 60);
    maxTimeUse = maxTime;
    priceRuby = ruby;
}

void Item::setDataItem(int16_t Lv, int8_t klass, int8_t color, int time, int8_t slot, int8_t LvUp, int8_t holes,
                       std::shared_ptr<std::vector<int16_t>> gems, int16_t forging, int8_t perfect, int8_t kichAn) {
    Lv_RQ = Lv;
    charClass = klass;
    colorName = color;
    timeUse = time;
    typeEquip = slot;
    LvUpgrade = LvUp;
    numLoKham = holes;
    mDaKham = std::move(gems);
    valueCheTac = forging;
    isHoanMy = perfect;
    valueKickAn = kichAn;
    namepaint = LvUp > 0 ? name + " +" + std::to_string(LvUp) : name;
    // For this icon with colour 0, the tens of the upgrade level become the colour: 37 gives 3,
    // and anything above 99 stays at 9. The typeSpec set here makes setInfoItem leave out the
    // level requirement and the full-set section.
    if (color == 0 && idIcon == ICON_HEART) {
        colorName = static_cast<int8_t>(LvUp > 99 ? 9 : LvUp / 10);
        typeSpec = SPEC_HEART;
    }
}

void Item::setInfoItem(const std::vector<std::shared_ptr<MainInfoItem>>& lines, int sizeMainInfo) {
    vecInfo.removeAllElements();
    const bool heart = typeSpec == SPEC_HEART;
    // A negative value means no special attack, so nothing is requested. While the text is missing
    // this adds no line, and CheckAddDataKichAn inserts it later.
    if (valueKickAn >= 0) {
        for (const std::string& l : kichAnLines(getDataKichAn(*this), wInfo)) addInfo(l, 2);
    }
    addInfo(T::thongtincoban, 5, infoShow::HARDCODE_PAINT_CENTER);
    if (typeEquip != 10 && !heart) {
        Owner* own = owner.get();
        // Without a present owner the level counts as 0, so any requirement above 0 is shown in
        // the unmet colour, 3.
        const int level = own && own->present() ? own->level() : 0;
        addInfo(T::Lv + ": " + std::to_string(Lv_RQ), level >= Lv_RQ ? 4 : 3, infoShow::HARDCODE_CHECK_LVRQ);
    }
    addInfo(T::chetac + std::to_string(valueCheTac), 0);
    if (isTrade == 2) addInfo(T::khoagiaodich, 3);
    if (LvUpgrade >= 11 && LvUpgrade <= 15 && !heart) {
        addInfo(T::thongtinfullset, 5, infoShow::HARDCODE_PAINT_CENTER);
        addInfo(T::fullset + std::to_string(LvUpgrade), 7, static_cast<int8_t>(LvUpgrade + 90));
        const auto& sets = T::mFullSet;
        // Each level from 11 up adds one more bonus line. Level 13 lists entries 0 to 2 with codes
        // 101 to 103; level 15 reaches entry 4 and then also takes entry 5, if the table has it.
        // The size check keeps a shorter table from being read past its end.
        for (int i = 0; i <= LvUpgrade - 11 && static_cast<size_t>(i) < sets.size(); ++i) {
            addInfo(sets[static_cast<size_t>(i)], 7, static_cast<int8_t>(101 + i));
            if (i == 4 && sets.size() > 5) addInfo(sets[5], 7, infoShow::HARDCODE_CHECK_FULLSET_5);
        }
    }
    addInfo(T::thongtinchiso, 5, infoShow::HARDCODE_PAINT_CENTER_CHI_SO);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (!line) continue;
        addInfo(line->id, line->value, static_cast<int8_t>(line->colorMain));
        // The heading goes between the main lines and the rest: with 5 lines and sizeMainInfo 2 it
        // follows index 1. When every line is a main one, no heading is added.
        if (sizeMainInfo > 0 && static_cast<int>(i) + 1 == sizeMainInfo && i + 1 < lines.size()) {
            addInfo(T::thongtindakham, 5, infoShow::HARDCODE_PAINT_CENTER);
        }
    }
    // Lines built before the attribute names came take their colours when the names arrive.
    if (!lines.empty() && !askNameAttributes()) {
        OnDemand::park(vecItemDonotAttri, std::static_pointer_cast<MainItem>(weak_from_this().lock()));
    }
}

std::shared_ptr<MainImage> Item::getImage() {
    return ObjectData::getImageAll(idIcon, ObjectData::hashImageItem, ObjectData::ITEM);
}

std::shared_ptr<MainImage> Item::getImageRuong() {
    return ObjectData::getImageAll(idIcon, ObjectData::HashImageOtherNew, ObjectData::IMAGE_OTHER_NEW);
}

std::string Item::getDataKichAn(Item& item) { return kichAnText(item); }

std::string Item::durationText(int minutes) {
    std::string text = std::to_string(minutes / 60) + "h";
    // 150 minutes give 2h30', while 120 give just 2h.
    if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "'";
    return text;
}

void Item::paintRuong(mGraphics& g, int px, int py, int w) {
    constexpr int centre = mGraphics::HCENTER | mGraphics::VCENTER;
    const auto img = getImageRuong();
    if (img && img->img) {
        paintImgItem(g, img, px, py);
    } else {
        paintLoading(g, px, py);
    }
    const int top = py - w / 2;
    // Gives null for an index beyond the loaded room pictures, so callers test the picture before
    // drawing it.
    auto roomPicture = [](size_t i) {
        const auto& room = AvMain::mImgRoomW;
        return i < room.size() ? room[i] : nullptr;
    };
    if (!MotherCanvas::lowGraphic) {
        if (auto banner = roomPicture(3)) g.drawImage(banner, px, top, centre);
    }
    // The sign of timeUse selects the label: above 0 the running countdown, 0 the open text, below
    // 0 the full duration from maxTimeUse.
    if (timeUse > 0) {
        if (!MotherCanvas::lowGraphic) {
            if (auto glass = roomPicture(2)) {
                // The strip holds four frames, each 11 high and shown for 12 ticks: tick 30 picks
                // frame 2, at offset 22.
                const int f = (MotherCanvas::gameTick / 12) % 4;
                g.drawRegion(glass, 0, 11 * f, 11, 11, mGraphics::TRANS_NONE, static_cast<float>(px - 22),
                             static_cast<float>(top), centre);
            }
        }
        if (mFont::tahoma_7_white)
            marketTime.paintCountDownTicketHour(g, *mFont::tahoma_7_white, px - 6, top - 5, mFont::LEFT);
    } else if (timeUse == 0) {
        if (mFont::tahoma_7b_yellow) mFont::tahoma_7b_yellow->drawString(g, T::open, px, top - 5, mFont::CENTER);
    } else if (mFont::tahoma_7b_white) {
        mFont::tahoma_7b_white->drawString(g, durationText(maxTimeUse), px, top - 5, mFont::CENTER);
    }
}

int Item::menuKind() const { return ItemMenu::EQUIP; }

void Item::CheckAddDataKichAn() {
    OnDemand::arrive(vecItemKichAnCheckInfo, [](const std::shared_ptr<Item>& item) {
        const std::string text = hashAttriKichAn.get(std::to_string(item->valueKickAn));
        // False reports that this item's own text is still absent, as the arrival may have been
        // for another id.
        if (text.empty()) return false;
        const auto lines = kichAnLines(text, item->wInfo);
        // Each line is inserted at the very front, so going backwards keeps the reading order: for
        // lines A and B, B goes in first and A lands above it.
        for (auto l = lines.rbegin(); l != lines.rend(); ++l) {
            item->vecInfo.a.insert(item->vecInfo.a.begin(), std::make_shared<infoShow>(-1, 0, *l, 2, -1));
        }
        // The height is recomputed only once the new lines are in the box.
        item->updateHInfo();
        return true;
    });
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void Item::resetStatics() { vecItemKichAnCheckInfo = {}; }

CORVESSA_STATIC_RESET(Item);
