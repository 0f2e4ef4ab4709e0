/*
 * Turns server messages about boats, pets and NPCs into changes of the objects on the map.
 * registerRoutes ties each command to its handler, and a handler reads its fields strictly in wire
 * order, then finds or creates the object concerned. Updates for an object that is not on the map
 * are dropped without an error. The pet bag is the one case that opens a screen, and a later
 * PET_USE message finds that bag again through CanvasScreens::tabInvenClan.
 */
#include "world/ActorMessages.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "items/MainItem.h"
#include "items/TabInventory.h"
#include "net/Cmd_Message.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "social/SocialRequests.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/infoShow.h"
#include "ui/text/T.h"
#include "world/Boat.h"
#include "world/MainObject.h"
#include "world/NPC.h"
#include "world/Pet.h"
#include "world/WorldMessages.h"

namespace {

// Worn slots an NPC can carry; a longer list is the server's error.
constexpr int kMaxNpcSlots = 16;

// Gives null both when nothing has this id and when the object found is not an NPC, so callers
// need a single check.
std::shared_ptr<NPC> npcOf(int id) {
    return std::dynamic_pointer_cast<NPC>(MainObject::get_Object(id, MainObject::CAT_NPC));
}

}  // namespace

void ActorMessages::Boat_In_Map(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.readByte();
    for (int i = 0; i < n; ++i) {
        const int16_t id = dis.readShort();
        const int16_t bx = dis.readShort();
        const int16_t by = dis.readShort();
        const int m = dis.readByte();
        // The Boat constructor shifts x by wlech towards the facing side, so bx is the anchor
        // point and not the final x of the boat.
        auto boat = std::make_shared<Boat>(id, bx, by, 0, MainObject::DIR_RIGHT);
        if (m > 0) {
            std::vector<int16_t> parts;
            for (int k = 0; k < m; ++k) parts.push_back(dis.readShort());
            boat->mPartImage = parts;
        }
        // There is one shared row for all boats, and the last boat of the list sets it.
        // Boat::update moves every boat that is not being steered to this row.
        ReadMessenge::yBoatMap = by;
        GameScreen::addBoatVec_And_mItem(boat, false);
    }
    // The own ship under sail is not also parked.
    const auto own = GameScreenState::player;
    // A boat carries the id of its owner, which is how the player's own one is recognised among
    // those just added.
    if (own && own->boatSea) {
        for (const auto& boat : GameScreen::vecBoat) {
            if (boat && boat->ID == own->ID) {
                GameScreen::removeBoatVec_And_mItem(boat);
                // Leaves the loop right after the removal, so the list is not walked any further
                // once it has been changed.
                break;
            }
        }
    }
    // Sorted once, after all additions and the removal, instead of once per boat.
    CRes::quickSort(LoadMap::mItemMap[3]);
}

void ActorMessages::update_Part_Boat(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto obj = MainObject::get_Object(id, kind);
    // The rest of the message is left unread when the object is unknown.
    if (!obj) return;
    const int n = dis.readByte();
    std::vector<int16_t> parts;
    for (int i = 0; i < n; ++i) parts.push_back(dis.readShort());
    obj->myBoat = parts;
    // The parts are kept on the object and also handed to the boat it sails, but only if that boat
    // bears the object's own id; a boat belonging to somebody else keeps its look.
    if (obj->boatSea && obj->boatSea->ID == obj->ID) obj->boatSea->setPartImage(parts, obj->typePirate);
    WorldMessages::refreshShopWear();
}

void ActorMessages::Pet(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t sub = dis.readByte();
    switch (sub) {
        case PET_CREATE: {
            const int16_t idPet = dis.readShort();
            const int16_t idOwner = dis.readShort();
            const int16_t idImage = dis.readShort();
            const int8_t type = dis.readByte();
            // A pet still fading out after its removal is not brought back; a new one comes.
            auto pet = MainObject::getPet(idOwner);
            // Pets are looked up by owner, so a second create message for the same owner changes
            // the existing pet's id, picture and type instead of adding another pet.
            if (pet && !pet->isRemove) {
                pet->setDataPet(idPet, idImage, type);
            } else {
                // The leading :: is needed because inside this class the plain name Pet means the
                // handler method.
                GameScreen::addPlayer(std::make_shared<::Pet>(idPet, idOwner, idImage, type));
            }
            break;
        }
        case PET_REMOVE: {
            // The pet's id is read just to get past it; the owner's id decides which pet goes.
            dis.readShort();
            const int16_t idOwner = dis.readShort();
            // The pet is only marked here. Until it has left the map, the mark also makes
            // PET_CREATE build a new one.
            if (auto pet = MainObject::getPet(idOwner)) pet->isRemove = true;
            break;
        }
        case PET_INVEN: showPetBag(dis); break;
        case PET_USE: {
            const int16_t id = dis.readShort();
            // The pet store marks the pet the server says is out.
            if (const auto& store = CanvasScreens::tabInvenClan;
                store && store->typeInventory == MainTabShop::INVENTORY_PET) {
                store->Use(id);
            }
            break;
        }
        default: break;
    }
}

// Reads the whole bag into items first and then builds the page and its tab screen around them. A
// count of zero or less still opens the screen, with an empty bag.
void ActorMessages::showPetBag(myReader& dis) {
    const int count = dis.readShort();
    auto items = std::make_shared<MainTab::Items>();
    for (int i = 0; i < count; ++i) {
        const int16_t id = dis.readShort();
        const std::string name = dis.readUTF();
        const std::string info = dis.readUTF();
        const int16_t icon = dis.readShort();
        const int8_t category = dis.readByte();
        const int8_t equipped = dis.readByte();
        const int k = dis.readByte();
        auto item = std::make_shared<MainItem>(category, id, icon, name, 0);
        item->info = info;
        // The worn pet gets an extra line and another name colour, added before the attribute
        // lines so that it stands above them.
        if (equipped == 1) {
            item->addInfo(T::daTrangBi, 1);
            item->colorName = 1;
        }
        // The lines size the pet's information box as they come.
        for (int a = 0; a < k; ++a) {
            const int8_t attribute = dis.readByte();
            const int16_t value = dis.readShort();
            item->addInfo(attribute, value, infoShow::HARDCODE_INFO_CO_BAN, 1);
        }
        items->addElement(item);
    }
    auto screen = std::make_shared<TabScreen>(MainTab::xTab, 0);
    screen->isShopClan = false;
    // Both shared slots are replaced, the screen in tabShopScr and its page in tabInvenClan. The
    // PET_USE case relies on the second one and on the INVENTORY_PET type given to the bag.
    CanvasScreens::tabShopScr = screen;
    auto bag =
        std::make_shared<TabInventory>(T::khoPet, items, items->size(), MainTab::xTab, MainTabShop::INVENTORY_PET);
    bag->initCmd();
    CanvasScreens::tabInvenClan = bag;
    mVector<std::shared_ptr<MainTab>> tabs;
    tabs.addElement(bag);
    screen->addVecTab(tabs);
    screen->Show(CanvasScreens::gameScr);
    // setTabSelect takes no arguments, so the chosen tab and the focus have to be set before it is
    // called.
    screen->idSelect = 0;
    screen->typeCurrent = TabScreen::INFO;
    screen->setTabSelect();
}

namespace {

// One NPC of the list as read, made only once the whole list was read.
struct NpcRecord {
    int16_t id = 0;
    std::string name, talk, chat;
    int16_t x = 0, y = 0;
    int8_t isPerson = 0, typeIcon = 0, wBlock = 0, hBlock = 0, typeNPC = 0;
    int16_t head = 0, hair = 0;
    std::vector<int16_t> wear;
    int8_t idImage = 0, frames = 1;
};

// The fields up to typeNPC are common to all NPCs. A nonzero type is followed by head, hair and
// worn parts; type 0 is followed by a picture id and its number of frames.
NpcRecord readNpc(myReader& dis) {
    NpcRecord r;
    r.id = dis.readShort();
    r.name = dis.readUTF();
    r.talk = dis.readUTF();
    r.chat = dis.readUTF();
    r.x = dis.readShort();
    r.y = dis.readShort();
    r.isPerson = dis.readByte();
    r.typeIcon = dis.readByte();
    r.wBlock = dis.readByte();
    r.hBlock = dis.readByte();
    r.typeNPC = dis.readByte();
    if (r.typeNPC != 0) {
        r.head = dis.readShort();
        r.hair = dis.readShort();
        const int m = dis.readByte();
        // Throwing abandons the whole message. List_NPC has not touched the map at that point, so
        // the present NPCs stay as they are.
        if (m > kMaxNpcSlots) {
            throw std::length_error("NPC " + std::to_string(r.id) + " with " + std::to_string(m) + " worn slots");
        }
        // Slots start at -1, which stays for an empty one. With m = 3 and the flags 1, 0, 1 the
        // result is {a, -1, b}, and the flag 0 has no short after it.
        r.wear.assign(static_cast<size_t>(std::max(m, 0)), -1);
        for (auto& part : r.wear) {
            if (dis.readByte() == 1) part = dis.readShort();
        }
    } else {
        r.idImage = dis.readByte();
        r.frames = dis.readByte();
        // The frame count is kept at 1 or more, so setDataFrame never receives zero or a negative
        // number from here.
        if (r.frames <= 0) {
            ClientDiagnostics::LogDropped("List_NPC: NPC " + std::to_string(r.id) + " with " +
                                          std::to_string(r.frames) + " strip frames; drawn as one frame");
            r.frames = 1;
        }
    }
    return r;
}

}  // namespace

void ActorMessages::List_NPC(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // The map keeps its NPCs until the whole new list was read.
    std::vector<NpcRecord> records;
    const int n = dis.readByte();
    for (int i = 0; i < n; ++i) records.push_back(readNpc(dis));
    GameScreen::RemoveAllNPC();
    // Several NPCs of the list may be of the crew kind, yet the crew information is requested once
    // per list.
    bool askedCrew = false;
    for (const auto& r : records) {
        auto npc = std::make_shared<NPC>(r.name, r.talk, r.id, r.x, r.y, r.wBlock, r.hBlock, r.typeNPC);
        npc->chatNPC = r.chat;
        npc->isPerson = r.isPerson;
        npc->typeIconNPC = r.typeIcon;
        // Follows the same split as readNpc: the fields of the other kind hold just their defaults
        // and must not be used.
        if (r.typeNPC != 0) {
            npc->sethead(r.head);
            npc->sethair(r.hair);
            // A dressed NPC is 100 wide on the sea map and 26 elsewhere, with the same height on
            // both.
            npc->wOne = LoadMap::specMap == LoadMap::MAP_SEA ? 100 : 26;
            npc->hOne = 52;
            npc->setWearing(r.wear);
        } else {
            npc->setDataFrame(r.idImage, r.frames);
        }
        npc->isRemove = false;
        npc->isInfo = true;
        GameScreen::addPlayer(npc);
        npc->setTypeQuest();
        if (r.isPerson == NPC::NPC_CLAN_DAO && !askedCrew) {
            askedCrew = true;
            SocialRequests::get_Info_Clan_Dao();
        }
    }
}

void ActorMessages::get_Info_NPC(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int16_t idImage = dis.readShort();
    const std::string talk = dis.readUTF();
    const int8_t wBlock = dis.readByte();
    const int8_t hBlock = dis.readByte();
    auto npc = npcOf(id);
    // All fields have been read by now, so an unknown id leaves nothing of the message behind.
    if (!npc) return;
    npc->IdIcon = idImage;
    npc->nameGiaotiep = talk;
    npc->setFootprint(wBlock, hBlock);
}

void ActorMessages::UpdateNameNPC(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const std::string talk = dis.readUTF();
    if (auto npc = npcOf(id)) npc->nameGiaotiep = talk;
}

void ActorMessages::TypeNpcEvent(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    if (auto npc = npcOf(id)) {
        npc->typeNpcEvent = kind;
        // Called after the new kind is stored, so that the position can be worked out for that
        // kind.
        npc->setPosEvent();
    }
}

// A handler that is not listed here is never reached through the dispatcher, so a new one needs
// its own line.
void ActorMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, BOAT_IN_MAP, ActorMessages, Boat_In_Map);
    CORVESSA_ROUTE(d, UPDATE_PART_BOAT, ActorMessages, update_Part_Boat);
    CORVESSA_ROUTE(d, PET, ActorMessages, Pet);
    CORVESSA_ROUTE(d, LIST_NPC, ActorMessages, List_NPC);
    CORVESSA_ROUTE(d, GET_INFO_NPC, ActorMessages, get_Info_NPC);
    CORVESSA_ROUTE(d, UPDATE_NAME_NPC, ActorMessages, UpdateNameNPC);
    CORVESSA_ROUTE(d, TYPE_NPC_EVENT, ActorMessages, TypeNpcEvent);
}
