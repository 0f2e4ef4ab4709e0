/*
 * Decodes another player's profile into a fresh character object and opens a dialog on it. Each
 * read takes the next bytes of the message, so the order of the reads is the format itself, and
 * optional parts are read only when the value before them announces them.
 */
#include "social/ProfileMessages.h"

#include <string>
#include <vector>

#include "base/myReader.h"
#include "items/Item.h"
#include "items/ItemRecords.h"
#include "social/MainClan.h"
#include "social/MsgOtherCharInfo.h"
#include "ui/CanvasScreens.h"
#include "world/MainObject.h"
#include "world/Other_Player.h"

namespace {

// A slot record is at least its flag.
constexpr int kSlotBytes = 1;

}  // namespace

std::shared_ptr<MainObject> ProfileMessages::readProfile(myReader& dis) {
    const std::string name = dis.readUTF();
    auto obj = std::make_shared<Other_Player>(0, MainObject::CAT_PLAYER, name, 0, 0);
    obj->name = name;
    obj->maxHp = dis.readInt();
    obj->maxMp = dis.readInt();
    obj->Hp = dis.readInt();
    obj->Mp = dis.readInt();
    obj->Lv = dis.readShort();
    obj->percentLv = dis.readShort();
    obj->sethead(dis.readShort());
    obj->sethair(dis.readShort());
    // A negative id means no crew, and then neither icon nor name follows in the message.
    const int16_t crewId = dis.readShort();
    if (crewId > -1) {
        // The icon precedes the name in the message, so it is held here until the crew object,
        // built from the name, exists.
        const int16_t icon = dis.readShort();
        auto crew = std::make_shared<MainClan>(crewId, dis.readUTF());
        crew->idIcon = icon;
        obj->clan = crew;
    }
    const int n = dis.checkCount(dis.readByte(), kSlotBytes, "profile slots");
    // The figure wears the first ten looks; slots the dialog has no place for are read and dropped.
    std::vector<int16_t> wear(MsgOtherCharInfo::SLOTS, -1);
    for (int i = 0; i < n; ++i) {
        // Any flag but 1 is an empty slot without further bytes; its look stays -1.
        if (dis.readByte() != 1) continue;
        auto item = ItemRecords::readUpdateItem(dis, false);
        const int16_t look = dis.readShort();
        // Must stay after both reads: skipping earlier would leave the item's bytes to be taken
        // for the next slot's flag.
        if (i >= MsgOtherCharInfo::SLOTS) continue;
        if (item) obj->hashEquip.put(std::to_string(i), item);
        wear[static_cast<size_t>(i)] = look;
    }
    obj->setWearing(wear);
    const int8_t fashionKind = dis.readByte();
    const int16_t fashionWeapon = dis.readShort();
    // The weapon is present for every kind and so is read first, but only kind 0 uses it.
    if (fashionKind == 0) obj->weaponFashion = fashionWeapon;
    obj->indexFullSet = dis.readByte();
    obj->isInfo = true;
    return obj;
}

void ProfileMessages::ShowInfoPlayer(const std::shared_ptr<Message>& msg) {
    auto profile = readProfile(*msg->dis);
    CanvasScreens::currentDialog = std::make_shared<MsgOtherCharInfo>(profile);
}

void ProfileMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, SHOW_PLAYER_INFO, ProfileMessages, ShowInfoPlayer);
}
