/*
 * Applies server messages about the map's objects: their appearance, movement, equipment, removal
 * and attacks, and the help pages of NPCs. registerRoutes ties message ids to the handlers, which
 * read their body in a fixed field order, look the object up by id and kind, and mostly do nothing
 * when it is not there. Removal only flags an object with isRemove and may start a timer or an
 * effect; the object is not taken out of a list here. Help pages are kept in MainObject's statics
 * between the message and the "next" commands that follow it.
 */
#include "world/WorldMessages.h"

#include "items/Item.h"
#include "items/ItemRecords.h"
#include "ui/TabScreen.h"

#include "base/mVector.h"
#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "items/MainSkill.h"
#include "scene/GameScreen.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/ReaderListener.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Boat.h"
#include "world/MainMonster.h"
#include "world/MainObject.h"
#include "world/ObjMove.h"
#include "world/Player.h"
#include "world/Uniform.h"
#include "world/WorldRequests.h"

#include <stdexcept>

namespace {

using CommandList = mVector<std::shared_ptr<iCommand>>;

// Help page i of the NPC's talk box, with a "next" command unless it is the last.
void showHelpPage(size_t page, bool withNext, int idNpc) {
    // The page must be a valid index into MainObject::strHelp, as it is not checked here. Without
    // "next" the menu gets an empty command list, not a null one.
    auto cmds = std::make_shared<CommandList>();
    if (withNext) {
        cmds->addElement(
            std::make_shared<iCommand>(T::next, ReadMessenge::CMD_HELP_NEXT, idNpc, &ReaderListener::gI()));
    }
    // The spare menu of the canvas, made when nothing made it yet.
    if (!CanvasScreens::menu) CanvasScreens::menu = std::make_shared<Menu>();
    CanvasScreens::menu->startAt_NPC(cmds, MainObject::strHelp[page], idNpc, 2, true, 0, false);
}

}  // namespace

// Cuts the text at each backspace character, which itself is dropped. "a\bb" gives "a" and "b", a
// text without one gives a single page, and an empty text gives one empty page, so the result has
// at least one entry.
std::vector<std::string> WorldMessages::splitPages(const std::string& text) {
    std::vector<std::string> pages;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find('\b', start);
        pages.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return pages;
}

void WorldMessages::Help_From_Server(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t idNpc = dis.readShort();
    // An NPC that is not on the map ends the message before the held pages and the step are
    // replaced.
    if (!MainObject::get_Object(idNpc, 2)) return;
    MainObject::strHelp = splitPages(dis.readUTF());
    MainObject::StepHelp = 0;
    showHelpPage(0, true, idNpc);
}

void WorldMessages::nextHelpPage(int idNpc) {
    const int pages = static_cast<int>(MainObject::strHelp.size());
    // Without pages the last index below would be -1, which turns into a huge size_t.
    if (pages == 0) return;
    ++MainObject::StepHelp;
    // With 3 pages held, the first call makes the step 1 and shows page 1 with "next"; the second
    // makes it 2, which is not below 2, and shows page 2 without it. Later calls stay on the last
    // page.
    if (MainObject::StepHelp >= 0 && MainObject::StepHelp < pages - 1) {
        showHelpPage(static_cast<size_t>(MainObject::StepHelp), true, idNpc);
    } else {
        showHelpPage(static_cast<size_t>(pages - 1), false, idNpc);
    }
}

// Read back by the dialogs' autoReconnectOff hook, which compares the step with 6.
void WorldMessages::DonotAutoReconnect(const std::shared_ptr<Message>&) { Player::StepAutoRe = 6; }

void WorldMessages::ObjectMove(const std::shared_ptr<Message>& msg) {
    // Moves are dropped while isNextMap is false; monsterInfo has the same condition.
    if (!LoadMapScreen::isNextMap) return;
    myReader& dis = *msg->dis;
    // Whole entries only; a short tail ends the list. A full queue drops the rest.
    while (dis.available() >= kMoveEntryBytes) {
        // One entry takes 7 bytes: a kind byte and three shorts. The moves are only queued here,
        // not applied to the objects.
        const int8_t kind = dis.readByte();
        const int16_t id = dis.readShort();
        const int16_t x = dis.readShort();
        const int16_t y = dis.readShort();
        ObjMove::addToQueue(kind, id, x, y);
    }
}

void WorldMessages::remove_Char(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    // A body that ends after the id removes nobody, because the way of leaving is needed below.
    if (dis.available() < 1) return;
    const int8_t way = dis.readByte();
    auto obj = MainObject::get_Object(id, MainObject::CAT_PLAYER);
    // The own player is never removed by this message, and an object already flagged does not
    // start its leaving effect again.
    if (!obj || obj == GameScreenState::player || obj->isRemove) return;
    obj->isRemove = true;
    if (MotherCanvas::lowGraphic) {
        // With low graphics there is no leaving animation, so the timers and effects below are
        // skipped.
        GameScreen::checkObjRemoveInVecMove(id, MainObject::CAT_PLAYER);
        return;
    }
    auto vanish = [&obj] {
        // The effect is placed at half the object's height: with y 200 and hOne 40 it stands at
        // 180.
        GameScreen::addEffectEnd(kEndTeleport, 0, obj->x, obj->y - obj->hOne / 2, obj->type_left_right, obj);
    };
    switch (way) {
        case kRemoveMapSea: {
            // These two types leave by the timer alone and need neither a boat nor a route.
            if (obj->typePlayer == MainObject::PLAYER_SHIPER || obj->typePlayer == MainObject::PLAYER_NPC_EVENT) {
                obj->timeEffRemoveChar = 80;
                break;
            }
            std::shared_ptr<Boat> boat;
            for (const auto& b : GameScreen::vecBoat) {
                // A character's boat carries the same id as the character.
                if (b && b->ID == id) {
                    boat = b;
                    break;
                }
            }
            // Points into LoadMap::mSea, so nothing is copied; it stays null when no entry starts
            // with the current map's id. The first matching entry wins.
            const std::array<int16_t, 6>* route = nullptr;
            for (const auto& entry : LoadMap::mSea) {
                if (entry[0] == LoadMap::idMap) {
                    route = &entry;
                    break;
                }
            }
            // Sailing away needs both the boat, for its x, and the map's route, for the action and
            // its last argument. If either is absent, the character leaves with the teleport
            // effect. A route value of 3 at index 2 is passed as 2.
            if (boat && route) {
                obj->timeEffRemoveChar = 80;
                obj->setActionSea(static_cast<int8_t>((*route)[2] - 1), boat->x, (*route)[4]);
            } else {
                vanish();
            }
            break;
        }
        case kRemoveLinkMap:
            // Near a side edge the character heads for that edge, elsewhere it vanishes on the
            // spot. On a map 1000 wide, x 60 heads for 0, x 950 heads for 1000, and x 500 gets the
            // effect.
            if (obj->x < 100) {
                obj->timeEffRemoveChar = 10;
                obj->toX = 0;
            } else if (obj->x > LoadMap::maxWMap - 100) {
                obj->timeEffRemoveChar = 10;
                obj->toX = LoadMap::maxWMap;
            } else {
                vanish();
            }
            break;
        case kRemoveTeleport:
            obj->timeEffRemoveChar = 8;
            // The timer above runs in either case; this flag only decides whether the effect is
            // shown.
            if (GameScreen::isShowNameSUPER_BOSS) {
                GameScreen::addEffectEnd(kEndCharTeleportRemove, 0, obj->x, obj->y, obj->type_left_right, obj);
            }
            break;
        default: vanish(); break;
    }
}

// The plain removal for an object of a given kind: no effect is chosen, only a short timer of 2 is
// set. The own player and objects already flagged are left alone, as in remove_Char.
void WorldMessages::remove_Obj(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    auto obj = MainObject::get_Object(id, kind);
    if (!obj || obj == GameScreenState::player || obj->isRemove) return;
    obj->isRemove = true;
    obj->timeEffRemoveChar = 2;
}

void WorldMessages::charWearing(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    auto obj = MainObject::get_Object(id, kind);
    if (!obj) return;
    // The whole body is read before anything changes, so that a cut one leaves the object as it was.
    const int16_t head = dis.readShort();
    const int16_t hair = dis.readShort();
    const int count = dis.readByte();
    // The count is a signed byte, so a sent value above 127 arrives negative and is refused before
    // the loop.
    if (count < 0) throw std::runtime_error("worn slot count " + std::to_string(count));
    // Slots that the message does not reach keep -1.
    std::vector<int16_t> wear(kWornSlots, -1);
    // The own worn items, by slot; kept only once the whole body was read.
    std::vector<std::pair<int, std::shared_ptr<MainItem>>> worn;
    const bool own = obj == GameScreenState::player;
    for (int i = 0; i < count; ++i) {
        const int8_t hasItem = dis.readByte();
        // The item record is expected only in the own player's body, and only after a flag of 1.
        // Reading it under another condition would shift the part ids that follow.
        if (hasItem == 1 && own) worn.emplace_back(i, ItemRecords::readUpdateItem(dis, false));
        const int16_t part = dis.readShort();
        // Slots past the known ones are read and dropped.
        if (i < kWornSlots) wear[static_cast<size_t>(i)] = part;
    }
    // The four parts are the tail of the body and may be absent; they must be read after the last
    // slot.
    const std::array<int16_t, 4> parts = readParts(dis);
    obj->sethead(head);
    obj->sethair(hair);
    if (kind == MainObject::CAT_MONSTER) {
        obj->setWearingMon(wear);
    } else {
        obj->setWearing(wear);
    }
    applyParts(*obj, parts);
    if (!own) return;
    for (const auto& [slot, item] : worn) {
        // The key is the slot number as text, the same one Uniform uses to look up worn items.
        obj->hashEquip.put(std::to_string(slot), item);
        if (item && item->typeSpec == MainItem::SPEC_HEART) obj->lvHeart = item->LvUpgrade;
    }
    // The shop pages and the set marks are refreshed after hashEquip holds the new items, since
    // checkIndexItem reads the worn items from it.
    refreshShopWear();
    TabScreen::isRefresh = true;
    // The own worn items may now belong to other saved sets.
    Uniform::checkIndexItem(false);
}

void WorldMessages::refreshShopWear() {
    const auto& shop = CanvasScreens::tabShopScr;
    // Nothing to refresh unless the shop is the screen now shown.
    if (!shop || CanvasScreens::currentScreen != shop) return;
    for (const auto& page : shop->vecTabs) {
        if (page) page->updateTrangBi();
    }
}

// Reads up to four shorts and leaves -1 for those the body does not hold. With 5 bytes left, two
// values are read, the last two stay -1 and one byte remains unread.
std::array<int16_t, 4> WorldMessages::readParts(myReader& dis) {
    std::array<int16_t, 4> parts{-1, -1, -1, -1};
    for (auto& p : parts) {
        if (dis.available() < 2) break;
        p = dis.readShort();
    }
    return parts;
}

// The array order is the order in the stream: body, leg, weapon, hair. A part that was not sent is
// passed on as -1.
void WorldMessages::applyParts(MainObject& obj, const std::array<int16_t, 4>& parts) {
    obj.setBodyBay(parts[0]);
    obj.setLegBay(parts[1]);
    obj.setWeaponBay(parts[2]);
    obj.setHairBay(parts[3]);
}

void WorldMessages::Weapon_fashion(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    auto obj = MainObject::get_Object(id, kind);
    if (!obj) return;
    const int8_t slot = dis.readByte();
    const int16_t value = dis.readShort();
    // Slot 0 is taken over only when the object's name equals the own player's; for other objects
    // the value is ignored. Slots other than 0 and WEAR_HEAD change nothing.
    if (slot == 0) {
        if (GameScreenState::player && obj->name == GameScreenState::player->name) obj->weaponFashion = value;
    } else if (slot == MainObject::WEAR_HEAD) {
        obj->sethead(value);
    }
}

void WorldMessages::MonsterNoneFocus(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    // The cast gives null both for an unknown id and for an object that is not a MainMonster, so
    // one test covers both.
    auto mon = std::dynamic_pointer_cast<MainMonster>(MainObject::get_Object(id, MainObject::CAT_MONSTER));
    if (!mon || mon->returnAction()) return;
    // A dead monster that is not to come back keeps its road as it lies.
    if (mon->Action == MainObject::AC_DIE && mon->timeRevice < 0) return;
    mon->setNoneFocus();
    mon->posTransRoad.clear();
}

void WorldMessages::Teleport_Boss(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int16_t x = dis.readShort();
    const int16_t y = dis.readShort();
    auto obj = MainObject::get_Object(id, kind);
    if (!obj || obj->returnAction()) return;
    // The new position is not written to the object here; it goes to the effect together with the
    // id and kind.
    GameScreen::addEffectEnd_ObjTo(kEndTeleportBoss, 0, x, y, id, kind, obj->Dir, obj);
}

void WorldMessages::char_info(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const auto obj = MainObject::get_Object(id, kind);
    // This message only fills in an object that already exists; it does not create one.
    if (!obj) return;
    // The fields common to all types are read into locals first, so a failed read among them
    // leaves the object as it was.
    const int8_t typePlayer = dis.readByte();
    const int8_t typePirate = dis.readByte();
    const int8_t typePK = dis.readByte();
    int8_t appear = dis.readByte();
    const int8_t team = dis.readByte();
    const std::string name = dis.readUTF();
    const int16_t lv = dis.readShort();
    const int maxHp = dis.readInt();
    const int hp = dis.readInt();
    const int16_t mastery = dis.readShort();
    const int rank = dis.readInt();
    const int8_t perfect = dis.readByte();
    obj->typePirate = typePirate;
    obj->typePK = typePK;
    obj->indexTeam = team;
    obj->name = name;
    obj->Lv = lv;
    obj->maxHp = maxHp;
    obj->Hp = hp;
    obj->LvThongThao = mastery;
    obj->rankWanted = rank;
    obj->levelPerfect = perfect;
    obj->typePlayer = typePlayer;
    if (typePlayer == MainObject::PLAYER_SUPPORT) obj->colorName = 4;
    // An object can arrive already dead: hp 0 or less starts its death at once, with no killer
    // passed, and a positive hp puts it into the standing action.
    if (hp <= 0) {
        obj->beginDie(nullptr);
        obj->isDie = true;
    } else {
        obj->Action = MainObject::AC_STAND;
    }
    const bool sea = LoadMap::specMap == LoadMap::MAP_SEA;
    if (typePlayer == MainObject::PLAYER_SHIPER || typePlayer == MainObject::PLAYER_NPC_EVENT) {
        obj->colorName = typePlayer == MainObject::PLAYER_SHIPER ? 4 : 2;
        // These types do not use the sea way of appearing, so setDirNew below gets -1 in its
        // place.
        if (appear == kRemoveMapSea) appear = -1;
        obj->IdIcon = dis.readShort();
        const int8_t typeMove = dis.readByte();
        obj->IDMainShiper = dis.readShort();
        // Replaces the typePirate set from the common fields: for these two types the later byte
        // counts.
        obj->typePirate = dis.readByte();
        obj->setSpeed(2, 2);
        obj->setImgMonSterforOtherPlayer(typeMove);
        if (sea) {
            obj->boatSea = std::make_shared<Boat>(obj->ID, obj->x, obj->y, 0, obj->type_left_right);
            obj->vySea = 4;
        }
    } else {
        // Speed and width depend on the map: 4 and 3 with width 100 on the sea, 7 and 7 with width
        // 26 elsewhere. The other case also drops the boat, so an object that had one does not
        // keep it.
        if (sea) {
            obj->boatSea = std::make_shared<Boat>(obj->ID, obj->x, obj->y, 0, obj->type_left_right);
            obj->setSpeed(4, 3);
            obj->wOne = 100;
            obj->vySea = 4;
        } else {
            obj->boatSea = nullptr;
            obj->setSpeed(7, 7);
            obj->wOne = 26;
        }
        // The reads from here on follow the stream: clazz, DirNew, the NPC texts, the heart level,
        // then the parts at the end. Moving one would make the later ones read the wrong bytes.
        obj->clazz = dis.readByte();
        obj->DirNew = dis.readByte();
        // Only an NPC-shaped character carries its talk name and greeting.
        if (kind == MainObject::CAT_NPC) {
            obj->nameGiaotiep = dis.readUTF();
            obj->chatNPC = dis.readUTF();
        }
        // Optional byte; when the body has ended, the heart level keeps its value.
        if (dis.available() >= 1) obj->lvHeart = dis.readByte();
        if (LoadMap::specMap == LoadMap::MAP_TRAIN) {
            WorldRequests::List_Skill_Map_Train(obj->ID);
            obj->setInfoMapTrain();
        }
        if (GameScreen::typeViewPlayer == GameScreen::VIEW_KHANGIA) {
            // Renumbered here because this object's indexTeam may just have changed.
            updateIndexView();
            // The viewed object is chosen only when none is held, so a later character does not
            // take over the view.
            if (GameScreen::isSetObjdDefault && !GameScreen::objView) GameScreen::objView = obj;
        }
    }
    obj->isInfo = true;
    obj->setDirNew(appear);
    obj->setWName();
    // Read last in both branches, because the fields before it differ by type.
    applyParts(*obj, readParts(dis));
}

// Numbers the players of teams 1 and 2 separately from 0, in list order. Teams 1, 2, 1, 0 get 0,
// 0, 1 and no change for the last one.
void WorldMessages::updateIndexView() {
    int8_t team2 = 0;
    int8_t team1 = 0;
    for (int i = 0; i < GameScreenState::vecPlayers.size(); ++i) {
        const auto o = GameScreenState::vecPlayers.elementAt(i);
        if (!o) continue;
        if (o->indexTeam == 2)
            o->indexPaintView = team2++;
        else if (o->indexTeam == 1)
            o->indexPaintView = team1++;
    }
}

void WorldMessages::monsterInfo(const std::shared_ptr<Message>& msg) {
    if (!LoadMapScreen::isNextMap) return;
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    // A monster already held under this id is flagged for removal before the new one is made. It
    // stays flagged even when createMonster returns null and no new one is added.
    if (const auto old = MainObject::get_Object(id, MainObject::CAT_MONSTER)) old->isRemove = true;
    const int16_t idTemplate = dis.readShort();
    const int16_t x = dis.readShort();
    const int16_t y = dis.readShort();
    const auto mon = MainMonster::createMonster(id, x, y, idTemplate);
    if (!mon) return;
    mon->Lv = dis.readShort();
    mon->Hp = dis.readInt();
    mon->maxHp = dis.readInt();
    mon->Skilldefault = std::make_shared<MainSkill>(-1, dis.readShort());
    mon->timeRevice = dis.readShort();
    mon->typeSpecMonSter = dis.readByte();
    // Older or shorter bodies may end here; then the name and LvThongThao stay as createMonster
    // left them. A level of 3 appends T::bat and "3" to the name, and the width is then set again.
    if (dis.available() >= 1) {
        mon->LvThongThao = dis.readByte();
        if (mon->LvThongThao > 0) {
            mon->name += T::bat + std::to_string(mon->LvThongThao);
            mon->setWName();
        }
    }
    mon->isInfo = true;
    // Added only after its fields are read, so a body cut short among the required ones adds no
    // half-filled monster.
    GameScreen::addPlayer(mon);
    if (mon->isCritter > 0)
        GameScreen::addEffectEnd_ObjTo(kEndCharTeleportNew, 0, mon->x, mon->y, mon->ID, mon->typeObject, mon->Dir, mon);
    // A monster of this sort that arrives without hp is marked dead at once; others with no hp are
    // left as they are.
    if (mon->isTru() && mon->Hp <= 0) {
        mon->isDie = true;
        mon->timeDie = 0;
    }
}

// Both attack messages go through GameScreen::addFire; the flag, true here and false for
// Fire_Object_NEW, tells it which of the two came in.
void WorldMessages::Fire_Object(const std::shared_ptr<Message>& msg) { GameScreen::addFire(msg, true); }

void WorldMessages::Fire_Object_NEW(const std::shared_ptr<Message>& msg) { GameScreen::addFire(msg, false); }

// Ties each message id to its handler. nextHelpPage has no route, because it is reached through
// the help-pages hook when the player asks for the next page.
void WorldMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, PLAYER_FIRE, WorldMessages, Fire_Object);
    CORVESSA_ROUTE(d, FIRE_NEW, WorldMessages, Fire_Object_NEW);
    CORVESSA_ROUTE(d, CHAR_INFO, WorldMessages, char_info);
    CORVESSA_ROUTE(d, MONSTER_INFO, WorldMessages, monsterInfo);
    CORVESSA_ROUTE(d, OBJ_MOVE, WorldMessages, ObjectMove);
    CORVESSA_ROUTE(d, REMOVE_CHAR, WorldMessages, remove_Char);
    CORVESSA_ROUTE(d, REMOVE_OBJ, WorldMessages, remove_Obj);
    CORVESSA_ROUTE(d, CHAR_WEARING, WorldMessages, charWearing);
    CORVESSA_ROUTE(d, WEAPON_FASHION, WorldMessages, Weapon_fashion);
    CORVESSA_ROUTE(d, MONSTER_NONE_FOCUS, WorldMessages, MonsterNoneFocus);
    CORVESSA_ROUTE(d, TELEPORT_BOSS, WorldMessages, Teleport_Boss);
    CORVESSA_ROUTE(d, HELP_SERVER, WorldMessages, Help_From_Server);
    CORVESSA_ROUTE(d, DONOT_AUTO_RE, WorldMessages, DonotAutoReconnect);
}
