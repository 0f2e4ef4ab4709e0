/*
 * Gives the different kinds of item their common behaviour: attribute and description texts,
 * comparison with worn gear, list helpers and drawing. Texts lean on static tables that the server
 * sends. A line made before the name table arrives shows "null", and LoadNameAttribute later
 * completes the waiting items through CheckAddDataAttri. Information lines gather in vecInfo, and
 * each added line brings the box height and scroll range up to date. Painting picks the picture by
 * category, shows a spinner while it is missing, and lays the upgrade effect over it.
 */
#include "items/MainItem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "account/AccountRequests.h"
#include "base/ByteArrayInputStream.h"
#include "base/DataInputStream.h"
#include "base/OnDemand.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/Effect_UpLv_Item.h"
#include "items/ItemMenu.h"
#include "items/MainInfoItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "net/GlobalService.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/MainTab.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/TableBlob.h"

// The player is reached through this hook only, so getInfoSS has to cope with it being empty.
Hook<MainItem::Owner> MainItem::owner{"MainItem::owner"};

// Indexed directly by attribute id. Entries can be null, so reads go through attribute().
std::vector<std::shared_ptr<MainInfoItem>> MainItem::mNameAttributes;
std::vector<int16_t> MainItem::ID_POTION_CAN_SELL;
std::vector<int16_t> MainItem::ID_MATERIAL_CAN_SELL;
sbyteArray MainItem::dataAttri;
bool MainItem::isAskAttri = false;
// Items whose lines were made without the name table; CheckAddDataAttri completes them.
mVector<std::shared_ptr<MainItem>> MainItem::vecItemDonotAttri;
std::shared_ptr<mImage> MainItem::imgColorItem;
MyHashTable<std::string> MainItem::hashAttriKichAn;
MyHashTable<std::shared_ptr<Potion>> MainItem::hashPotionTem;
MyHashTable<std::shared_ptr<Potion>> MainItem::hashPotionClan;
MyHashTable<std::shared_ptr<MainMaterial>> MainItem::hashMaterialTem;
std::shared_ptr<Effect_UpLv_Item> MainItem::eff_UpLv = std::make_shared<Effect_UpLv_Item>();
std::shared_ptr<Effect_UpLv_Item> MainItem::eff_UpLv_Sub = std::make_shared<Effect_UpLv_Item>();
std::shared_ptr<Effect_UpLv_Item> MainItem::eff_UpLv_Clan = std::make_shared<Effect_UpLv_Item>();
// Percent added to a base value at levels 0 to 16, flat at 150 from level 10 on. valueSameUpgrade
// reads it through clampLevel, so a level outside the table uses the nearest end.
const int MainItem::mValueUpgrade[MainItem::MAX_UPGRADE + 1] = {0,   10,  20,  30,  45,  60,  75,  90, 110,
                                                                130, 150, 150, 150, 150, 150, 150, 150};

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

// value / unit, ",", the fraction digits, suffix. The sign is written apart so that values
// between -unit and 0 keep it, and hundredths keep their leading zero (1205 is 12,05).
std::string fraction(int value, int64_t unit, const char* suffix) {
    // Widened first, because negating the smallest int would overflow. For -5 with unit 10, a is 5
    // and the text is "-0" and ",5" plus the suffix.
    const int64_t v = value;
    const int64_t a = v < 0 ? -v : v;
    std::string digits = std::to_string(a % unit);
    const size_t width = unit == 100 ? 2 : 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return (v < 0 ? "-" : "") + std::to_string(a / unit) + "," + digits + suffix;
}

int clampLevel(int level) { return std::clamp(level, 0, MainItem::MAX_UPGRADE); }

int widthOf(const std::shared_ptr<mFont>& font, const std::string& text) { return font ? font->getWidth(text) : 0; }

std::vector<std::string> splitLines(const std::shared_ptr<mFont>& font, const std::string& text, int width) {
    if (text.empty()) return {};
    // Without a font there are no widths to measure, so the text stays one line.
    if (!font) return {text};
    return font->splitFontArray(text, width);
}

}  // namespace

MainItem::MainItem() {
    // The starting width of the information box. addInfo raises it for long lines and never lowers
    // it.
    wInfo = 140;
    hInfo = 40;
}

MainItem::MainItem(int8_t category, int16_t iconId, int16_t id) : ItemView(category), ID(id), idIcon(iconId) {
    wInfo = 140;
    hInfo = 40;
}

MainItem::MainItem(int8_t category, int16_t iconId, int16_t id, int num) : MainItem(category, iconId, id) {
    numInt = num;
}

// Takes the id before the icon, the reverse of the (category, iconId, id) constructors. Both are
// int16_t, so swapped arguments compile without complaint.
MainItem::MainItem(int8_t typeItem, int16_t id, int16_t iconId, const std::string& itemName, int8_t trade)
    : MainItem() {
    name = itemName;
    namepaint = itemName;
    typeObject = typeItem;
    ID = id;
    idIcon = iconId;
    isTrade = trade;
}

MainItem::MainItem(int8_t typeItem, int16_t id, int16_t iconId, int16_t num, int8_t color, int8_t lvUp) : MainItem() {
    LvUpgrade = lvUp;
    numPotion = num;
    typeObject = typeItem;
    ID = id;
    idIcon = iconId;
    colorName = color;
    // Only the suffix is stored, " +3" for level 3. name is not set by this constructor.
    if (lvUp > 0) namepaint = " +" + std::to_string(lvUp);
}

// ---- information lines ----

const MainInfoItem* MainItem::attribute(int id) {
    // Ids outside the table and empty slots both give null. The pointer is borrowed from the
    // table, so it must not be kept across a LoadNameAttribute, which replaces the entries.
    if (id < 0 || static_cast<size_t>(id) >= mNameAttributes.size()) return nullptr;
    return mNameAttributes[static_cast<size_t>(id)].get();
}

// Adds an attribute line and widens the box to fit its bold text. The width depends on typelock,
// charClass and LvUpgrade, so these must be set before the call: an unlocked item with a class and
// an upgrade reserves 4 + 12 + 16 = 32 pixels beside the text. A percent of -1 means the
// attribute's own format.
void MainItem::addInfo(int16_t id, int lineValue, int8_t colorMain, int8_t percent) {
    const MainInfoItem* attr = attribute(id);
    // An id the table does not hold keeps its line, shown as "null" (the record is still good).
    const std::string text =
        attr ? attr->name + " " + strGetPercent(lineValue, percent == -1 ? attr->ispercent : percent) : "null";
    int w = widthOf(mFont::tahoma_7b_black, text);
    w += typelock == 1 ? 16 : 4;
    if (charClass > 0) w += 12;
    if (LvUpgrade > 0) w += 16;
    wInfo = std::max(wInfo, w);
    // The cast turns a negative marker into a large number, -1 into 255, so only 0 to 8 pass as a
    // colour. Anything else takes the attribute's colour, or 0 for an unknown id.
    const int8_t color = static_cast<uint8_t>(colorMain) < 9 ? colorMain : (attr ? attr->color : 0);
    auto line = std::make_shared<infoShow>(id, lineValue, color, colorMain);
    if (!attr) line->strShow = text;
    vecInfo.addElement(line);
    updateHInfo();
}

void MainItem::addInfo(const std::string& str, int8_t color) { addInfo(str, color, -1); }

void MainItem::addInfo(const std::string& str, int8_t color, int8_t colorMain) {
    // The id -1 marks plain text, which CheckAddDataAttri and getInfoSS pass over.
    vecInfo.addElement(std::make_shared<infoShow>(-1, 0, str, color, colorMain));
    updateHInfo();
}

void MainItem::addInfoFrist(const std::string& str, int8_t color) {
    // Every later line moves down one index, so a list from getInfoSS, which pairs with vecInfo by
    // position, has to be made again afterwards.
    vecInfo.a.insert(vecInfo.a.begin(), std::make_shared<infoShow>(-1, 0, str, color, -1));
    updateHInfo();
}

// Gives each line a row, plus one extra, and adds room for sockets and for isHoanMy. numLoKham and
// isHoanMy are read only here, so changing them later does not resize the box until this runs
// again.
void MainItem::updateHInfo() {
    hInfo = (vecInfo.size() + 1) * CanvasDisplay::hText;
    if (numLoKham > 0) hInfo += 22;
    if (isHoanMy == 1) hInfo += 14;
    // The room is the tab height less one and a half command rows. A box of 250 with room for 200
    // leaves 50 to scroll; one that fits leaves 0.
    const int over = hInfo - (MainTab::hTab - CanvasDisplay::hCommand * 3 / 2);
    hRunInfo = over > 0 ? over : 0;
}

void MainItem::setInfoPotion(const std::string& text) {
    if (text.empty()) return;
    // Wrapped to the width the box has now, so attribute lines that widen it should be added
    // before.
    for (const std::string& line : splitLines(mFont::tahoma_7_white, text, wInfo)) addInfo(line, 0);
    // Only a shop item with a count of 1 or less goes without the quantity line; a shop pack of 5
    // still shows it.
    if (!(isShop && numPotion <= 1)) addInfo(T::soluong + ": " + std::to_string(numPotion), 0);
}

// Returns false while the description is missing. The index is kept even then, so the item still
// knows which text it waits for. A successful call appends lines to vecInfo, so a second one would
// list them twice.
bool MainItem::getInfoPotion(int16_t index) {
    if (info.empty()) {
        indexInfoPotion = index;
        info = GetInfoPotion(index);
        if (info.empty()) return false;
    }
    setInfoPotion(info);
    return true;
}

std::string MainItem::GetInfoPotion(int16_t index) {
    // The first lambda supplies the value for a missing entry and the second sends the request for
    // it. An empty result therefore means that there is no text to show yet.
    return OnDemand::lookup(
        Potion::hashInfoPotion, std::to_string(index), [] { return std::string(); },
        [index] { AccountRequests::getDataInfoPotion(index); });
}

// ---- texts ----

std::string MainItem::strGetPercent(int v, int8_t isPer) {
    // The kind sets both unit and suffix. The value 125 reads "125" for kind 0, "12,5%" for 1,
    // "1,25%" for 2 and "12,5s" for 10. An unknown kind gives an empty text.
    switch (isPer) {
        case 0: return std::to_string(v);
        case 1: return fraction(v, 10, "%");
        case 2: return fraction(v, 100, "%");
        case 10: return fraction(v, 10, "s");
        default: return "";
    }
}

// Takes a value from level cur back to level 0 and then up to level up. For 260 at level 3 (30
// percent) the base is 26000 / 130 = 200, and level 5 (60 percent) makes it 320.
int MainItem::valueSameUpgrade(int v, int cur, int up) {
    // Needed for exactness, since the divisions truncate: 11 at level 3 has base 8 and would come
    // back as 10.
    if (cur == up) return v;
    // Levels come from records and screens; the table has 17 rows.
    const int64_t base = static_cast<int64_t>(v) * 100 / (mValueUpgrade[clampLevel(cur)] + 100);
    return static_cast<int>(base + mValueUpgrade[clampLevel(up)] * base / 100);
}

std::string MainItem::getInfoAttriSS(int16_t id, int v, int valueLvUp, int valueLvCur) {
    const MainInfoItem* attr = attribute(id);
    if (!attr) return "null";
    // This method takes the target level before the current one, while valueSameUpgrade wants the
    // current one first, hence the swapped arguments.
    return attr->name + " " + strGetPercent(valueSameUpgrade(v, valueLvCur, valueLvUp), attr->ispercent);
}

std::string MainItem::getInfoEveryWhere(const MainInfoItem& line) {
    // A named line (party bonuses) carries its own name.
    if (!line.name.empty()) return line.name + ": " + strGetPercent(line.value, line.ispercent);
    const MainInfoItem* attr = attribute(line.id);
    if (!attr) return "null";
    return attr->name + " " + strGetPercent(line.value, attr->ispercent);
}

std::string MainItem::getInfoEveryWhere(const std::shared_ptr<MainInfoItem>& line) {
    return line ? getInfoEveryWhere(*line) : "null";
}

std::string MainItem::getTimeDelay(int v) {
    // Cuts to tenths without rounding: 2590 milliseconds read "2,5s". abs keeps a second minus
    // sign out of the fraction.
    return std::to_string(v / 1000) + "," + std::to_string(std::abs(v % 1000) / 100) + "s";
}

// ---- comparison ----

std::shared_ptr<std::vector<std::shared_ptr<infoShow>>> MainItem::getInfoSS(const std::shared_ptr<MainItem>& itemSet) {
    if (!itemSet || itemSet->typeObject != 3) return nullptr;
    // Passing the item's own level leaves its values unscaled, so they are compared as they stand.
    return getInfoSS(itemSet, itemSet->LvUpgrade);
}

// Compares an item, as if upgraded to level Plus, with what the player wears in the same slot. The
// result has one entry per line of itemSet, in the same order, with an empty text where there is
// nothing to compare. It is null when there is no item, no player, a foreign class, an empty slot
// or no lines.
std::shared_ptr<std::vector<std::shared_ptr<infoShow>>> MainItem::getInfoSS(const std::shared_ptr<MainItem>& itemSet,
                                                                            int Plus) {
    Owner* own = owner.get();
    if (!itemSet || !own || !own->present()) return nullptr;
    if (itemSet->charClass > 0 && itemSet->charClass != own->charClass()) return nullptr;
    const std::shared_ptr<MainItem> worn = own->worn(itemSet->typeEquip);
    if (!worn) return nullptr;
    auto out = std::make_shared<std::vector<std::shared_ptr<infoShow>>>();
    for (const auto& line : itemSet->vecInfo) {
        std::shared_ptr<infoShow> cmp;
        // Only attribute lines with this marker are compared. Plain texts have the id -1 and stay
        // empty.
        if (line && line->id >= 0 && line->colorMain == infoShow::HARDCODE_INFO_CO_BAN) {
            for (const auto& w : worn->vecInfo) {
                if (!w || w->id != line->id) continue;
                const int mine = valueSameUpgrade(line->value, itemSet->LvUpgrade, Plus);
                // The worn value is taken as it is. With format kind 0, 320 against 300 gives
                // "+20" in colour 1 and 280 gives "-20" in colour 6; the minus comes from
                // strGetPercent, so only the plus is added by hand. An equal value shows "+0".
                const int diff = mine - w->value;
                const MainInfoItem* attr = attribute(line->id);
                const std::string num = strGetPercent(diff, attr ? attr->ispercent : 0);
                cmp = diff >= 0 ? std::make_shared<infoShow>(-1, diff, "+" + num, 1, -1)
                                : std::make_shared<infoShow>(-1, diff, num, 6, -1);
                break;
            }
        }
        out->push_back(cmp ? cmp : std::make_shared<infoShow>(-1, 0, "", 0, -1));
    }
    if (out->empty()) return nullptr;
    return out;
}

// ---- item lists ----

std::shared_ptr<MainItem> MainItem::getItemVec(int kind, int id, const mVector<std::shared_ptr<MainItem>>& list) {
    for (const auto& item : list) {
        if (item && item->typeObject == kind && item->ID == id) return item;
    }
    return nullptr;
}

void MainItem::removeUpdateItemVec(int8_t type, mVector<std::shared_ptr<MainItem>>& vec) {
    auto& a = vec.a;
    // The order of the remaining items is kept, and null entries stay in the list.
    a.erase(std::remove_if(a.begin(), a.end(), [type](const auto& it) { return it && it->typeObject == type; }),
            a.end());
}

void MainItem::swapItem(mVector<std::shared_ptr<MainItem>>& vec, int dex1, int dex2) {
    if (dex1 < 0 || dex2 < 0 || dex1 >= vec.size() || dex2 >= vec.size()) return;
    std::swap(vec.a[static_cast<size_t>(dex1)], vec.a[static_cast<size_t>(dex2)]);
}

std::shared_ptr<mVector<std::shared_ptr<MainItem>>> MainItem::SortVecItem(
    const std::shared_ptr<mVector<std::shared_ptr<MainItem>>>& vec) {
    // With fewer than two entries the caller's own list comes back, not a copy, so the result
    // should be treated as read-only.
    if (!vec || vec->size() < 2) return vec;
    // Sorted as a copy: the pages show a sorted view of a list the bag keeps in its own order.
    auto sorted = std::make_shared<mVector<std::shared_ptr<MainItem>>>(*vec);
    auto& v = *sorted;
    const int n = v.size();
    // Null entries sort as 0, so the list may hold gaps.
    auto sortOf = [&v](int i) { return v.a[static_cast<size_t>(i)] ? v.a[static_cast<size_t>(i)]->indexSort : 0; };
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (sortOf(j) < sortOf(best)) best = j;
        }
        if (best != i) swapItem(v, i, best);
    }
    for (int i = 0; i < n - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            const auto& cand = v.a[static_cast<size_t>(j)];
            const auto& cur = v.a[static_cast<size_t>(best)];
            if (cand && cur && cand->typeObject == 4 && cand->ID < cur->ID) best = j;
        }
        if (best != i) swapItem(v, i, best);
    }
    return sorted;
}

bool MainItem::askNameAttributes() {
    // Names or raw bytes count as having the table; isAskAttri remembers that a request is already
    // out.
    return OnDemand::whole(!mNameAttributes.empty() || dataAttri != nullptr, isAskAttri,
                           [] { GlobalService::get_DATA(GlobalService::DATA_NAME_ATTRIBUTES); });
}

// Completes the lines of items made before the name table arrived, giving them the colour and box
// width that addInfo could not work out.
void MainItem::CheckAddDataAttri() {
    OnDemand::arrive(vecItemDonotAttri, [](const std::shared_ptr<MainItem>& item) {
        for (const auto& line : item->vecInfo) {
            if (!line || line->id < 0) continue;
            const MainInfoItem* attr = attribute(line->id);
            // An id the table does not hold stays "null".
            if (!attr) continue;
            // Removes the "null" that addInfo stored for the unknown id.
            line->strShow.clear();
            // Socket lines carry their attribute's colour (blue for a colourless one) as marker.
            const bool socket =
                line->colorMain != infoShow::HARDCODE_INFO_CO_BAN && static_cast<uint8_t>(line->colorMain) < 9;
            if (socket) line->colorMain = attr->color != 0 ? attr->color : 4;
            line->color = socket ? line->colorMain : attr->color;
            const std::string text = attr->name + " " + strGetPercent(line->value, attr->ispercent);
            // These allowances repeat those in addInfo and have to change together with them, or
            // items completed late would get a different width.
            int w = widthOf(mFont::tahoma_7b_black, text) + (item->typelock == 1 ? 16 : 4);
            if (item->charClass > 0) w += 12;
            if (item->LvUpgrade > 0) w += 16;
            item->wInfo = std::max(item->wInfo, w);
        }
        // Returned even if some ids stayed unknown: the table comes whole, so further waiting
        // would not bring their names.
        return true;
    });
}

// Replaces the name table from a stream laid out as a count, the entries and a closing version.
// With a null stream it sends the request for the table instead.
void MainItem::LoadNameAttribute(DataInputStream* dis, bool isSave) {
    if (!dis) {
        isAskAttri = true;
        GlobalService::get_DATA(GlobalService::DATA_NAME_ATTRIBUTES);
        return;
    }
    // The entries are read before the version is taken: a table cut short must not leave a
    // version behind that names it.
    sbyteArray all = newSbyteArray(static_cast<size_t>(std::max(0, dis->available())));
    if (!all->empty()) dis->read(all);
    DataInputStream in{ByteArrayInputStream(all)};
    // An entry takes at least 4 bytes: the 2-byte length of an empty name, the colour and the
    // format.
    const int n = in.r.checkCount(in.readShort(), 4, "attribute names");
    std::vector<std::shared_ptr<MainInfoItem>> table;
    table.reserve(static_cast<size_t>(n));
    // A cut table keeps the entries read before the cut.
    try {
        for (int i = 0; i < n; ++i) {
            auto e = std::make_shared<MainInfoItem>();
            e->name = in.readUTF();
            e->color = in.readByte();
            e->ispercent = in.readByte();
            table.push_back(e);
        }
        // Exactly the two version bytes must be left. Any other remainder means that the entries
        // were not read as they were written.
        if (in.available() != 2) throw std::runtime_error("attribute table does not end in its version");
    } catch (const std::exception&) {
        mNameAttributes = std::move(table);
        // Thrown on before dataAttri and isAskAttri are touched, so the partial names can be used
        // but no version is recorded for them.
        throw;
    }
    mNameAttributes = std::move(table);
    // A fresh stream from the first byte, since the other one has already moved past the entries.
    DataInputStream framed{ByteArrayInputStream(all)};
    dataAttri = TableBlob::readVersionLast(framed, isSave, GlobalService::VerNameAtribute, "VerdataAttri");
    isAskAttri = false;
    // Comes last, because the waiting items look up their names in the table just stored.
    CheckAddDataAttri();
}

// ---- menus ----

MainItem::CommandList MainItem::getActionInven(int8_t type) { return ItemMenu::of(*this, ItemMenu::BAG, type); }
// The page kind selects the menu. Only the bag and the shop pass a further type; the other pages
// pass 0.
MainItem::CommandList MainItem::getActionShop(int8_t typeShop) { return ItemMenu::of(*this, ItemMenu::SHOP, typeShop); }
MainItem::CommandList MainItem::getActionChest() { return ItemMenu::of(*this, ItemMenu::CHEST, 0); }
MainItem::CommandList MainItem::getActionUpgrade() { return ItemMenu::of(*this, ItemMenu::UPGRADE, 0); }
MainItem::CommandList MainItem::getActionSplit() { return ItemMenu::of(*this, ItemMenu::SPLIT, 0); }
MainItem::CommandList MainItem::getActionTrade() { return ItemMenu::of(*this, ItemMenu::TRADE, 0); }

void MainItem::setTimeMarket(int time) {
    timeUse = time;
    marketTime.setCountDown(time);
}

// ---- painting ----

std::shared_ptr<MainImage> MainItem::getImageAll() {
    // Each category has its own cache and picture kind, so the same idIcon can stand for different
    // pictures. Any other category gives null, which the painters answer with the spinner.
    switch (typeObject) {
        case 3: return ObjectData::getImageAll(idIcon, ObjectData::hashImageItem, ObjectData::ITEM);
        case 7:
            return ObjectData::getImageAll(idIcon, ObjectData::hashImageMaterialPotion, ObjectData::MATERIAL_POTION);
        case 4: return ObjectData::getImageAll(idIcon, ObjectData::hashImagePotion, ObjectData::POTION);
        case 100: return ObjectData::getImageAll(idIcon, ObjectData::hashImageItemOther, ObjectData::ITEM_OTHER);
        case 104: return ObjectData::getImageAll(idIcon, ObjectData::hashImageSkill, ObjectData::SKILL);
        case 105: return ObjectData::getImageAll(idIcon, ObjectData::HashImageFashion, ObjectData::FASHION);
        case 110: return ObjectData::getImageAll(idIcon, ObjectData::HashImageOtherNew, ObjectData::IMAGE_OTHER_NEW);
        default: return nullptr;
    }
}

void MainItem::paintLoading(mGraphics& g, int x, int y) {
    const auto& spinner = AvMain::imgLoadImage;
    if (!spinner) return;
    // At least 1, so that a strip reporting no frames does not lead to a division by zero.
    const int frames = std::max(1, spinner->nFrame);
    spinner->drawFrame(MotherCanvas::gameTick % frames, x, y, mGraphics::TRANS_NONE, kCentre, g);
}

void MainItem::paint(mGraphics& g, int px, int py, int w) { paint(g, px, py, w, 0); }

void MainItem::paint(mGraphics& g, int px, int py, int w, int lech) {
    const auto img = getImage();
    if (img && img->img) {
        paintImgItem(g, img, px, py);
    } else {
        paintLoading(g, px, py);
    }
    paintEff_LvUp(g, px, py, w, lech);
}

void MainItem::paintEffSub(mGraphics& g, int px, int py, int w, int lech) {
    const auto img = getImage();
    if (img && img->img) {
        paintImgItem(g, img, px, py);
    } else {
        paintLoading(g, px, py);
    }
    if (LvUpgrade > 0) eff_UpLv_Sub->paintUpgradeEffect(px, py, LvUpgrade, w - 4, g, lech, true);
}

void MainItem::setFraImageVip(const std::shared_ptr<MainImage>& img) {
    // Set before the checks, so paintImgItem runs this test once per item, whatever the outcome.
    isloadfra = true;
    if (!img || !img->img) return;
    const int w = img->w;
    // A picture at least twice as high as wide is taken as a strip of square frames. One of 20 by
    // 80 is cut into 20 by 20 frames, while one of 20 by 30 stays a plain picture.
    const int h = img->h;
    // A zero width would make frames of no height.
    if (w > 0 && h / 2 >= w) fraImgVip = std::make_shared<FrameImage>(img->img, w, w);
}

void MainItem::paintImgItem(mGraphics& g, const std::shared_ptr<MainImage>& img, int px, int py) {
    if (!img || !img->img) return;
    if (!isloadfra) setFraImageVip(img);
    if (!fraImgVip) {
        g.drawImage(img->img, px, py, kCentre);
        return;
    }
    const int frames = std::max(1, fraImgVip->nFrame);
    const int tick = MotherCanvas::gameTick;
    // The last frame stays for more than 15 ticks, the others for more than 3. Taking the absolute
    // difference lets the animation go on even if gameTick falls below lastTick.
    const int hold = framepaint == frames - 1 ? 15 : 3;
    if (std::abs(tick - lastTick) > hold) {
        framepaint = (framepaint + 1) % frames;
        lastTick = tick;
    }
    fraImgVip->drawFrame(framepaint >= frames ? 0 : framepaint, px, py, mGraphics::TRANS_NONE, kCentre, g);
}

int MainItem::borderLevel() const {
    if (typeSpec != SPEC_HEART) return LvUpgrade;
    // For this kind the last digit of the level picks the border, so 57 gives 7, and any level
    // above 100 gives 10.
    return LvUpgrade > 100 ? 10 : LvUpgrade % 10;
}

bool MainItem::gemUsesSecondSheet(int16_t id) {
    return (id >= 241 && id <= 270) || (id >= 368 && id <= 373) || (id >= 647 && id <= 682);
}

// Maps a gem id to its pair of frames. Ids 241 to 270 go in fives, so 247 gives 1; 324 to 326 step
// through groups 0 to 5, changing every 5 ticks; the ranges tested next share group 6. Other ids
// from 44 up go in sixes, so 50 gives 1.
int MainItem::gemGroup(int16_t id, int tick) {
    if (id >= 241 && id <= 270) return (id - 241) / 5;
    if (id >= 324 && id <= 326) return (tick / 5) % 6;
    if ((id >= 362 && id <= 373) || (id >= 647 && id <= 682)) return 6;
    return (id - 44) / 6;
}

void MainItem::paintEff_LvUp(mGraphics& g, int px, int py, int w, int lech) {
    // px and py are the centre of the cell, so half its width reaches the corners where the marks
    // go.
    const int h = w / 2;
    const int tick = MotherCanvas::gameTick;
    if (indexUniform >= 0 && indexUniform <= 2 && AvMain::fraUniform) {
        AvMain::fraUniform->drawFrame(indexUniform, px - h + 2, py + h - 9, mGraphics::TRANS_NONE, 0, g);
    }
    if (typelock == 1 && AvMain::imgLock) g.drawImage(AvMain::imgLock, px + h - 9, py - h + 2, 0);
    if (LvUpgrade >= 1) eff_UpLv->paintUpgradeEffect(px, py, borderLevel(), w - 4, g, lech, true);
    if (!mDaKham) return;
    const auto& first = AvMain::fraEffItem;
    for (size_t i = 0; i < mDaKham->size(); ++i) {
        const int16_t gem = (*mDaKham)[i];
        const int b = gemGroup(gem, tick);
        // The first sheet's frame count bounds the groups of both sheets.
        if (!first || b < 0 || 2 * b + 1 >= first->nFrame) continue;
        const auto& sheet = gemUsesSecondSheet(gem) ? AvMain::fraEffItem2 : first;
        if (!sheet) continue;
        // Gems alternate between two rows: even ones run right from the top left corner, odd ones
        // left from the bottom right, 9 pixels apart. Gems 0 and 2 are neighbours on top, 1 and 3
        // below.
        const int k = static_cast<int>(i / 2);
        const bool top = i % 2 == 0;
        const int gx = top ? px - h + 5 + 9 * k : px + h - 5 - 9 * k;
        const int gy = top ? py - h + 5 : py + h - 5;
        // Each group owns two frames that alternate every 5 ticks; group 2 uses frames 4 and 5.
        sheet->drawFrame(2 * b + (tick / 5) % 2, gx, gy, mGraphics::TRANS_NONE, kCentre, g);
    }
}

void MainItem::paintAllItem(mGraphics& g, int px, int py, int w, int lech, int8_t color, int16_t numpaint,
                            bool typePaintNum) {
    const auto img = getImageAll();
    if (img && img->img) {
        paintImgItem(g, img, px, py);
    } else {
        paintLoading(g, px, py);
    }
    // Equipment shows its level where other items show a count, and typePaintNum has no effect on
    // it.
    if (typeObject == 3) {
        if (auto font = AvMain::setTextColor(color)) {
            font->drawString(g, "Lv." + std::to_string(LvUpgrade), px + MainTab::wItem / 2 - 2,
                             py + MainTab::wItem / 2 - 11, mFont::RIGHT);
        }
    } else if (typePaintNum) {
        paintNumPotion(g, px, py, w, numpaint);
    }
    paintEff_LvUp(g, px, py, w, lech);
}

void MainItem::paintAllItem(mGraphics& g, int px, int py, int w, int lech, int8_t color) {
    paintAllItem(g, px, py, w, lech, color, numPotion, true);
}

void MainItem::paintAllItem_Num1(mGraphics& g, int px, int py, int w, int lech, int8_t color, int16_t numPaint) {
    paintAllItem(g, px, py, w, lech, color, numPaint, true);
}

void MainItem::paintHotkey(mGraphics& g, int px, int py, int w, int /*yLech*/) {
    // The colour 5 matters only for the level text of equipment; other items show their count
    // badge.
    paintAllItem(g, px, py, w, 0, 5, numPotion, true);
}

void MainItem::countBadge(mGraphics& g, int px, int py, int16_t num, bool always) {
    const int bx = px - 11 + MainTab::wItem / 2;
    const int c = MainTab::wItem / 2;
    std::string text;
    std::shared_ptr<mFont> font = mFont::tahoma_7_yellow;
    // A required amount takes precedence and ignores num: 3 held of 5 needed shows "3/5" in red.
    // Otherwise num is shown from 2 up, or at any value when always is set.
    if (numPotionNeed > 0) {
        text = std::to_string(numPotion) + "/" + std::to_string(numPotionNeed);
        if (numPotion < numPotionNeed) font = mFont::tahoma_7_red;
    } else if (num >= 2 || always) {
        text = std::to_string(num);
    } else {
        return;
    }
    if (AvMain::imgBgnum) g.drawImage(AvMain::imgBgnum, bx, py + c - 6, kCentre);
    if (font) font->drawString(g, text, bx, py + c - 11, mFont::CENTER);
}

void MainItem::paintNumPotion(mGraphics& g, int px, int py, int /*w*/, int16_t num) {
    countBadge(g, px, py, num, false);
}

void MainItem::paintNumPotionQuay(mGraphics& g, int px, int py, int /*w*/, int16_t num) {
    countBadge(g, px, py, num, true);
}

void MainItem::paintPotion(mGraphics& g, int px, int py, int w) { paintNumPotion(g, px, py, w, numPotion); }

void MainItem::paintColor(mGraphics& g, int px, int py, int w) {
    if (!imgColorItem || colorName < 0) return;
    const int stripH = mImage::getImageHeight(imgColorItem->image);
    // Colour rows lie 32 pixels apart, so colour 2 in a cell of 28 needs a strip of at least 64 +
    // 28 = 92 pixels. A shorter strip draws nothing.
    if (stripH < w + 32 * colorName) return;
    g.drawRegion(imgColorItem, 0, 32 * colorName, w, w, mGraphics::TRANS_NONE, static_cast<float>(px),
                 static_cast<float>(py), kCentre);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainItem::resetStatics() {
    ID_POTION_CAN_SELL = {};
    ID_MATERIAL_CAN_SELL = {};
    mNameAttributes = {};
    dataAttri = {};
    isAskAttri = false;
    vecItemDonotAttri = {};
    imgColorItem = {};
    hashAttriKichAn.clear();
    hashPotionTem.clear();
    hashPotionClan.clear();
    hashMaterialTem.clear();
    // New objects replace the effects, so a pointer taken before the reset no longer refers to the
    // one being painted.
    eff_UpLv = std::make_shared<Effect_UpLv_Item>();
    eff_UpLv_Sub = std::make_shared<Effect_UpLv_Item>();
    eff_UpLv_Clan = std::make_shared<Effect_UpLv_Item>();
}

CORVESSA_STATIC_RESET(MainItem);
