/*
 * Reads potion templates into lookup tables, fills item stacks from them, and draws potions and
 * quest potions. The potion and crew tables share one entry layout apart from the description.
 * UpdateDataPotion loads a whole table and LoadDataPotionTemplate a single entry. Stacks short of
 * data wait in two static lists: CheckAddDataTemplate serves those lacking a template and may pass
 * them on to the second list, which checkVecNonInfo serves when a description text arrives.
 */
#include "items/Potion.h"

#include <algorithm>
#include <stdexcept>

#include "account/AccountRequests.h"
#include "base/ByteArrayInputStream.h"
#include "base/DataInputStream.h"
#include "base/OnDemand.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/ItemMenu.h"
#include "net/GlobalService.h"
#include "ui/AvMain.h"
#include "ui/CanvasDisplay.h"
#include "ui/text/T.h"
#include "world/CategoryIds.h"
#include "world/TableBlob.h"

Hook<Potion::Use> Potion::user{"Potion::user"};

// The table bytes as UpdateDataPotion last accepted them, one array for each table; a table that
// fails to parse leaves them unchanged.
sbyteArray Potion::dataPotion;
sbyteArray Potion::dataPotionClan;
bool Potion::isAskClanTable = false;
MyHashTable<std::string> Potion::hashInfoPotion;
// Stacks waiting for a filled template.
mVector<std::shared_ptr<Potion>> Potion::vecPotionDonotData("Potion.vecPotionDonotData");
// Stacks that wait only for their description text, matched by indexInfoPotion.
mVector<std::shared_ptr<MainItem>> Potion::vecPotionDonotInfo("Potion.vecPotionDonotInfo");

namespace {

constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

MyHashTable<std::shared_ptr<Potion>>& tableOf(int typePotion) {
    // Every type other than the crew one falls to the potion table, so callers must sort out
    // foreign kinds themselves.
    return typePotion == CategoryIds::CAT_POTION_CLAN ? MainItem::hashPotionClan : MainItem::hashPotionTem;
}

// One table entry; the description is an index in the potion table and a text in the crew table.
std::shared_ptr<Potion> readEntry(DataInputStream& dis, int typePotion) {
    const int16_t id = dis.readShort();
    const int16_t icon = dis.readShort();
    const std::string name = dis.readUTF();
    int16_t index = -1;
    std::string text;
    if (typePotion == CategoryIds::CAT_POTION_CLAN) {
        text = dis.readUTF();
    } else {
        index = dis.readShort();
    }
    const int price = dis.readInt();
    const int16_t ruby = dis.readShort();
    const int8_t tradable = dis.readByte();
    const int8_t kind = dis.readByte();
    const int16_t coolDown = dis.readShort();
    const int16_t value = dis.readShort();
    const int16_t active = dis.readShort();
    const std::string use = dis.readUTF();
    // Crew entries are built with the plain potion category too; only the table they are put in
    // tells them apart.
    auto tem = Potion::Update_Potion_Tem(CategoryIds::CAT_POTION, id, icon, name, text, tradable, price, ruby, kind,
                                         coolDown, value, active, use);
    // Stays -1 for a crew entry, which brings its text along.
    tem->indexInfoPotion = index;
    return tem;
}

}  // namespace

// An icon offered for choice or sale: isIconClan sends paint to the crew icons, and a ruby price
// of 0 labels the action "select" instead of "buy".
Potion::Potion(int16_t id, int16_t iconId, const std::string& itemName, const std::string& text, int16_t ruby)
    : MainItem(CategoryIds::CAT_POTION, id, iconId, itemName, 0) {
    isShop = true;
    isIconClan = true;
    priceRuby = ruby;
    setInfoPotion(text);
    nameUse = ruby != 0 ? T::cmdBuy : T::select;
}

Potion::Potion(int16_t id) { ID = id; }

Potion::Potion(int8_t category, int16_t id, int16_t count, bool inShop) {
    typeObject = category;
    ID = id;
    numPotion = count;
    isShop = inShop;
}

Potion::Potion(int8_t category, int16_t id, int16_t iconId, const std::string& itemName, int8_t tradable)
    : MainItem(category, id, iconId, itemName, tradable) {
    indexSort = 0;
}

void Potion::setdata(int itemPrice, int16_t ruby, int v, int16_t active, int16_t coolDown, int8_t kind,
                     const std::string& use) {
    price = itemPrice;
    priceRuby = ruby;
    value = v;
    timeActive = active;
    timeDelayPotion = coolDown;
    Hp_Mp_Other = kind;
    nameUse = use;
    // The same sum as coolDownIndex, so potions of one kind share an index whatever their id.
    indexHotKey = static_cast<int16_t>(kind + INDEX_POTION);
    // Built from name, which therefore has to be set before setdata is called. At upgrade level 3
    // the shown name ends in " +3"; at 0 it is the bare name.
    namepaint = LvUpgrade > 0 ? name + " +" + std::to_string(LvUpgrade) : name;
}

// Copies what the template defines and leaves the stack's own id, category and count alone.
void Potion::takeTemplate(const Potion& tem) {
    idIcon = tem.idIcon;
    name = tem.name;
    isTrade = tem.isTrade;
    // Comes after the name, since setdata composes namepaint from it.
    setdata(tem.price, tem.priceRuby, tem.value, tem.timeActive, tem.timeDelayPotion, tem.Hp_Mp_Other, tem.nameUse);
    // Only crew templates carry their text. For the others the index is copied, and
    // CheckAddDataTemplate looks the text up.
    if (typeObject == CategoryIds::CAT_POTION_CLAN) info = tem.info;
    indexInfoPotion = tem.indexInfoPotion;
    isUpdateTem = true;
}

std::shared_ptr<Potion> Potion::Update_Potion_Tem(int8_t category, int16_t id, int16_t iconId,
                                                  const std::string& itemName, const std::string& text, int8_t tradable,
                                                  int itemPrice, int16_t ruby, int8_t kind, int16_t coolDown, int v,
                                                  int16_t active, const std::string& use) {
    auto tem = std::make_shared<Potion>(category, id, iconId, itemName, tradable);
    tem->info = text;
    tem->setdata(itemPrice, ruby, v, active, coolDown, kind, use);
    // Marks the template as filled; CheckAddDataTemplate passes over templates without this mark.
    tem->isUpdateTem = true;
    return tem;
}

std::shared_ptr<MainImage> Potion::getIconClan(int16_t id) {
    if (id == -1) return nullptr;
    auto record = ObjectData::getImageAll(id, ObjectData::hashImageIconClan, ObjectData::ICON_CLAN);
    // A record whose picture is not there counts as no icon, so callers need one null test for
    // both cases.
    return record && record->img ? record : nullptr;
}

std::shared_ptr<MainImage> Potion::getIconClanBig(int16_t id) {
    if (id == -1) return nullptr;
    auto record = ObjectData::getImageAll(id, ObjectData::hashImageIconClanBig, ObjectData::ICON_CLAN_BIG);
    return record && record->img ? record : nullptr;
}

std::shared_ptr<Potion> Potion::getTemplatePotion(int16_t id) {
    // The first function makes an entry holding nothing but the id, the second asks the server for
    // the real data. The caller may thus get an unfilled template and has to check isUpdateTem.
    return OnDemand::lookup(
        hashPotionTem, std::to_string(id), [id] { return std::make_shared<Potion>(id); },
        [id] { AccountRequests::GetTemplate(CategoryIds::CAT_POTION, id); });
}

std::shared_ptr<Potion> Potion::templateOf(int8_t category, int16_t id) {
    // A plain lookup: unlike getTemplatePotion it sends no request for an id that is not held.
    return tableOf(category).get(std::to_string(id));
}

void Potion::UpdateDataPotion(DataInputStream* dis, bool isSave, int typePotion) {
    // No stream means there is nothing to read, so the table is requested from the server instead.
    if (!dis) {
        if (typePotion == CategoryIds::CAT_POTION) GlobalService::get_DATA(GlobalService::UPDATE_DATA_POTION);
        if (typePotion == CategoryIds::CAT_POTION_CLAN)
            GlobalService::get_DATA(GlobalService::UP_DATE_DATA_POTION_CLAN);
        return;
    }
    if (typePotion != CategoryIds::CAT_POTION && typePotion != CategoryIds::CAT_POTION_CLAN) {
        // Other kinds are not cached: their version names nothing held.
        int16_t unused = 0;
        TableBlob::readVersionLast(*dis, true, unused, nullptr);
        return;
    }
    const bool clan = typePotion == CategoryIds::CAT_POTION_CLAN;
    // The entries are read before the version is taken: a table cut short must not leave a
    // version behind that names it.
    sbyteArray all = newSbyteArray(static_cast<size_t>(std::max(0, dis->available())));
    if (!all->empty()) dis->read(all);
    DataInputStream in{ByteArrayInputStream(all)};
    // An entry takes at least 24 bytes.
    const int n = in.r.checkCount(in.readShort(), 24, "potion templates");
    auto& table = tableOf(typePotion);
    try {
        for (int i = 0; i < n; ++i) {
            auto tem = readEntry(in, typePotion);
            table.put(std::to_string(tem->ID), tem);
        }
        // After the last entry just the 2-byte version may remain; any other rest means the
        // entries were read out of step.
        if (in.available() != 2) throw std::runtime_error("potion table does not end in its version");
    } catch (const std::exception&) {
        // Entries put before the failure stay in the table, so waiting stacks can still take them.
        // The exception then goes on to the caller with the version and the kept bytes untouched.
        CheckAddDataTemplate();
        throw;
    }
    // A fresh stream from the start, since the first one has been read up to the version.
    DataInputStream framed{ByteArrayInputStream(all)};
    (clan ? dataPotionClan : dataPotion) =
        clan ? TableBlob::readVersionLast(framed, isSave, GlobalService::verPotionClan, "VerdataPotionClan")
             : TableBlob::readVersionLast(framed, isSave, GlobalService::VerPotion, "VerdataPotion");
    CheckAddDataTemplate();
}

void Potion::LoadDataPotionTemplate(DataInputStream& dis, int typePotion) {
    auto tem = readEntry(dis, typePotion);
    // Replaces an entry of the same id. Waiting stacks are not served here; that takes a call of
    // CheckAddDataTemplate.
    tableOf(typePotion).put(std::to_string(tem->ID), tem);
}

void Potion::CheckAddDataTemplate() {
    OnDemand::arrive(vecPotionDonotData, [](const std::shared_ptr<Potion>& stack) {
        const auto tem = templateOf(stack->typeObject, stack->ID);
        // False means this stack is not served yet: its template is unknown or holds no data so
        // far.
        if (!tem || !tem->isUpdateTem) return false;
        stack->takeTemplate(*tem);
        // Lines made from earlier data go first, so they cannot mix with the new description.
        stack->vecInfo.removeAllElements();
        // The template is in place but its text is not held, so the stack moves on to the second
        // waiting list.
        if (!stack->getInfoPotion(tem->indexInfoPotion)) {
            OnDemand::park(vecPotionDonotInfo, std::static_pointer_cast<MainItem>(stack));
        }
        return true;
    });
}

void Potion::checkVecNonInfo(int16_t index, const std::string& text) {
    OnDemand::arrive(vecPotionDonotInfo, [index, &text](const std::shared_ptr<MainItem>& stack) {
        // Several stacks may share one index, so each match takes the text and the others are
        // passed over.
        if (stack->indexInfoPotion != index) return false;
        stack->info = text;
        stack->setInfoPotion(text);
        return true;
    });
}

int Potion::coolDownIndex() const { return INDEX_POTION + Hp_Mp_Other; }

void Potion::Use_Item() {
    // What using a potion does lies behind the hook; with none installed the call has no effect.
    if (auto* u = user.get()) u->use(*this);
}

bool Potion::canSell() const {
    const auto& ids = ID_POTION_CAN_SELL;
    // Only ids on the list can be sold, whatever the potion's kind or price.
    return std::find(ids.begin(), ids.end(), ID) != ids.end();
}

int Potion::menuKind() const { return ItemMenu::POTION; }

std::shared_ptr<MainImage> Potion::getImage() {
    // An icon of -1 means none and must not reach the image lookup.
    if (idIcon == -1) return nullptr;
    return ObjectData::getImageAll(idIcon, ObjectData::hashImagePotion, ObjectData::POTION);
}

void Potion::paint(mGraphics& g, int px, int py, int w) {
    if (isIconClan) {
        const auto icon = getIconClan(idIcon);
        // A crew icon is drawn alone, without the base drawing or a count, and a loading mark
        // stands in until its picture is there.
        if (icon) {
            paintImgItem(g, icon, px, py);
        } else {
            paintLoading(g, px, py);
        }
        return;
    }
    MainItem::paint(g, px, py, w);
    paintPotion(g, px, py, w);
    // Both ranges include their ends: 239 and 319 sparkle, 240 and 318 do not.
    const bool sparkle = (idIcon >= 210 && idIcon <= 239) || (idIcon >= 319 && idIcon <= 324);
    if (sparkle && AvMain::fraEffDasieucap) {
        // At least 1, because a frame count of 0 would make the remainder below divide by zero.
        const int frames = std::max(1, AvMain::fraEffDasieucap->nFrame);
        AvMain::fraEffDasieucap->drawFrame(CanvasDisplay::gameTickChia4 % frames, px, py, mGraphics::TRANS_NONE,
                                           kCentre, g);
    }
}

void Potion::paintQuay(mGraphics& g, int px, int py, int w) {
    if (isIconClan) {
        paint(g, px, py, w);
        return;
    }
    MainItem::paint(g, px, py, w);
    // Draws the count by its own routine in place of paintPotion, and without the sparkle.
    paintNumPotionQuay(g, px, py, w, numPotion);
}

void Potion::paintHotkey(mGraphics& g, int px, int py, int w, int yLech) {
    MainItem::paint(g, px, py, w);
    // A negative count draws no badge, while 0 is still shown as a number.
    if (numPotion < 0) return;
    if (AvMain::imgBgnum) g.drawImage(AvMain::imgBgnum, px, py + yLech + 18, kCentre);
    if (mFont::tahoma_7_yellow)
        mFont::tahoma_7_yellow->drawString(g, std::to_string(numPotion), px, py + yLech + 13, mFont::CENTER);
}

// The id doubles as the icon number, so a quest potion needs no template to be drawn.
Quest_Potion::Quest_Potion(int16_t id, const std::string& itemName) : MainItem(5, id, id, itemName, 1) {
    indexSort = 2;
}

std::shared_ptr<MainImage> Quest_Potion::getImage() {
    return ObjectData::getImageAll(idIcon, ObjectData::hashImageQuestPotion, ObjectData::QUEST_POTION);
}

void Quest_Potion::paint(mGraphics& g, int px, int py, int w) {
    MainItem::paint(g, px, py, w);
    paintPotion(g, px, py, w);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// The template tables are not among these fields: they are statics of MainItem and keep their
// entries here.
void Potion::resetStatics() {
    dataPotion = {};
    dataPotionClan = {};
    isAskClanTable = false;
    hashInfoPotion.clear();
    vecPotionDonotData = {};
    vecPotionDonotInfo = {};
}

CORVESSA_STATIC_RESET(Potion);
