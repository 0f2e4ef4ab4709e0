/*
 * Decodes the server messages about the own character, such as its full record, skills, combo,
 * ghost state and bonuses, and writes them into Player, GameScreenState and related shared state.
 * registerRoutes and registerDataKinds bind the message kinds to the handlers. The handlers read
 * what they need into locals before they change held state, so a message that ends early leaves
 * the old values standing. The first full record creates the player and runs resetPlayer to clear
 * what the last character left; later records update the same object. Skills are held in
 * Player::vecListSkill, sorted for display, while their indexHotKey values come from a counter
 * that restarts with a full skill list.
 */
#include "world/CharMessages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountRequests.h"
#include "account/LoginScreen.h"
#include "base/Main_Attribute.h"
#include "base/MaxLevelAttribute.h"
#include "base/myReader.h"
#include "effects/EffectNum.h"
#include "effects/ImpactIds.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "items/MainSkill.h"
#include "items/Skill_Info.h"
#include "items/TabInfo.h"
#include "items/TabInventory.h"
#include "items/TabSkill.h"
#include "net/Cmd_Message.h"
#include "net/GlobalService.h"
#include "platform/Crypto.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "social/ChatTabScreen.h"
#include "social/FriendList.h"
#include "social/RoomWantedScreen.h"
#include "ui/CanvasScreens.h"
#include "ui/InfoShowNotify.h"
#include "ui/MainTab.h"
#include "ui/MsgDialog.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "workshop/ScreenMaxLevel.h"
#include "workshop/ScreenUpgradeSkillFruit.h"
#include "world/DataHairServer.h"
#include "world/Hotkey.h"
#include "world/ILoginFields.h"
#include "world/MsgAutoFire.h"
#include "world/Player.h"
#include "world/SaveRms.h"
#include "world/MainObject.h"

namespace {

// Smallest wire size of one attribute row: the name's length, value, bonus and line count.
constexpr int kAttributeRowBytes = 2 + 2 + 2 + 1;
// Smallest wire size of one skill record (every text empty, no lines, no special effect).
constexpr int kSkillRecordBytes = 38;
// Widest skill name that fits the information box as it is.
constexpr int kSkillNameWidth = 120;
// Info lines of the full record that are not shown in the information list.
bool hiddenInfoLine(int id) { return id >= 5 && id <= 9; }
// The picture a ghost sees.
constexpr int kGhostPicture = 999;
constexpr int16_t kGhostPictureKind = 9000;
constexpr int kGhostEndEffect = effectids::END_GET_UP;
// Skill kinds that fill passive slots, and the job skills.
constexpr int8_t kSkillPassive = 3;
constexpr int8_t kSkillJob = 6;
// The settings asked for when a character enters the game, in this order; the hotkeys (0)
// follow the skill list.
constexpr std::array<int, 10> kSettingsOnEntry{SaveRms::RMS_SER_AUTO_MP_HP,    SaveRms::RMS_SER_INDEX_LANG,
                                               SaveRms::RMS_SER_AUTO_GET_ITEM, SaveRms::RMS_SER_AUTO_MATERIAL,
                                               SaveRms::RMS_SER_INDEX_HELP,    SaveRms::RMS_SER_AUTO_FIRE,
                                               SaveRms::RMS_SER_UNIFORM,       SaveRms::RMS_SER_SKILL_BUFF,
                                               SaveRms::RMS_SER_SKILL_PLAYER,  SaveRms::RMS_SER_NHAN_VAT};
constexpr int8_t kAskSetting = 0;
constexpr int kLevelUpColor = 2;

using Rows = std::vector<std::shared_ptr<Main_Attribute>>;

// byte n; n rows of {UTF name, short value, short bonus, byte m, m × {byte id, int value}}.
Rows readAttributeRows(myReader& dis) {
    // The count is a signed byte. It has to pass checkCount before the reserve below, where a
    // negative value would turn into a huge size_t.
    const int n = dis.checkCount(dis.readByte(), kAttributeRowBytes, "attribute rows");
    Rows rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string name = dis.readUTF();
        const int16_t value = dis.readShort();
        const int16_t bonus = dis.readShort();
        // Five bytes are the size of one line: a byte id and an int value.
        const int m = dis.checkCount(dis.readByte(), 5, "attribute info lines");
        std::vector<std::shared_ptr<MainInfoItem>> lines;
        lines.reserve(static_cast<size_t>(m));
        for (int j = 0; j < m; ++j) {
            const int8_t id = dis.readByte();
            const int v = dis.readInt();
            lines.push_back(std::make_shared<MainInfoItem>(id, v));
        }
        // The wire carries no id for a row, so its position in the message is handed on as its
        // number.
        rows.push_back(std::make_shared<Main_Attribute>(i, value, bonus, std::move(name), std::move(lines)));
    }
    return rows;
}

// The four optional animated part ids; a missing one reads as -1 and the next is still tried.
std::array<int16_t, 4> readOptionalParts(myReader& dis) {
    std::array<int16_t, 4> parts{-1, -1, -1, -1};
    for (auto& part : parts) {
        // With four bytes left, the first two parts are read and the last two stay -1. A single
        // leftover byte is not touched.
        if (dis.available() >= 2) part = dis.readShort();
    }
    return parts;
}

void sortSkills() {
    // The sort is stable, so skills with equal indexSort keep their present order. A null entry
    // sorts as 0.
    std::stable_sort(Player::vecListSkill.a.begin(), Player::vecListSkill.a.end(),
                     [](const auto& l, const auto& r) { return (l ? l->indexSort : 0) < (r ? r->indexSort : 0); });
}

bool passiveSlotFree() { return TabSkill::numPassiveSkill < Player::numPassive; }

// Some skill is not learned yet and can be: a passive skill (and, with jobIsPassive, a job
// skill) only while a passive slot is free.
bool someSkillReady(bool jobIsPassive) {
    for (const auto& s : Player::vecListSkill) {
        // A required level of -1 marks a skill that is still to be learned; other values are
        // passed over.
        if (!s || s->Lv_RQ != -1) continue;
        const bool passive = s->typeSkill == kSkillPassive || (jobIsPassive && s->typeSkill == kSkillJob);
        // A passive skill without a free slot does not end the search. If an unlearned active
        // skill follows it in the list, the answer is still true.
        if (!passive || passiveSlotFree()) return true;
    }
    return false;
}

// After a skill is learned or added.
void readyUpdate(const Skill_Info& received) {
    if (Player::isSkillready) {
        // While the flag is on, the skill just received may have been the last one open, so the
        // whole list is searched again. While it is off, the received skill alone can turn it on,
        // which saves the search.
        Player::isSkillready = someSkillReady(false);
    } else if (received.Lv_RQ == -1) {
        Player::isSkillready = true;
    }
}

// A new active skill goes into the first slot of the bar in use that holds no skill.
void placeNewSkill(const Skill_Info& skill) {
    // The negative test must come first, since the cast would turn a negative tab into a huge
    // index. A tab outside the bars leaves the skill unplaced.
    if (Player::currentTab < 0 || static_cast<size_t>(Player::currentTab) >= Player::hotkeyPlayer.size()) return;
    const auto& bar = Player::hotkeyPlayer[static_cast<size_t>(Player::currentTab)];
    for (size_t i = 0; i < bar.size(); ++i) {
        // A null slot is passed over like a taken one. What gets replaced is an existing slot
        // object whose skill is null, the state SKILL_DEL leaves behind.
        if (!bar[i] || bar[i]->skill) continue;
        auto hot = std::make_shared<MainSkill>(skill.ID, static_cast<int16_t>(-1));
        hot->indexHotKey = skill.indexHotKey;
        hot->idIcon = skill.idIcon;
        hot->isBuff = false;
        Player::setHotKey(static_cast<int>(i), hot, nullptr);
        return;
    }
}

// The level-up label over the own character, with the skill's icon when it has one.
void showLevelUp(const Skill_Info& skill) {
    const auto& me = GameScreenState::player;
    if (!me) return;
    std::shared_ptr<FrameImage> strip;
    // If the icon is null or has no picture yet, strip stays null and the label is shown without
    // it.
    if (const auto icon = Skill_Info::getImage(skill.idIcon); icon && icon->img) {
        strip = std::make_shared<FrameImage>(icon->img, 1);
    }
    GameScreen::addNumber(std::make_shared<EffectNum>(T::lvUp, me->x, me->y - me->hOne, kLevelUpColor, strip, 0));
}

void askSetting(int id) { AccountRequests::Save_RMS_Server(kAskSetting, id, nullptr); }

}  // namespace

// GameScreenState::player is held as a MainObject. The result is null when there is no player or
// the object is not a Player, so callers test it before using Player's own lists.
std::shared_ptr<Player> CharMessages::ownPlayer() { return std::dynamic_pointer_cast<Player>(GameScreenState::player); }

void CharMessages::registerDataKinds(DataKinds& k) {
    k.route(GlobalService::DATA_SKILL, "Get_Skill_Player", &CharMessages::Get_Skill_Player);
    k.route(GlobalService::DATA_EFF_HAIR, "hairEffects", &CharMessages::hairEffects);
}

// The hair strips by hair id, then, when any, the hair captions; an empty caption list keeps
// the captions held.
void CharMessages::hairEffects(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // Eight bytes are one entry: two ints.
    const int n = dis.checkCount(dis.readShort(), 8, "hair strips");
    std::vector<std::shared_ptr<DataHairServer>> strips;
    for (int i = 0; i < n; ++i) {
        const int id = dis.readInt();
        // Both ints are read in separate statements because two reads inside one argument list
        // could run in either order and swap id and icon.
        const int icon = dis.readInt();
        strips.push_back(std::make_shared<DataHairServer>(id, icon));
    }
    // Zero and negative counts both mean that no captions follow, so the count is checked for size
    // only when it is positive.
    const int16_t m = dis.readShort();
    std::vector<std::shared_ptr<DataHairServer>> captions;
    if (m > 0) {
        dis.checkCount(m, 6, "hair captions");
        for (int i = 0; i < m; ++i) {
            const int id = dis.readInt();
            captions.push_back(std::make_shared<DataHairServer>(id, dis.readUTF()));
        }
    }
    // The strips are replaced only here, after the captions have been read too, so a broken
    // caption list changes neither of them.
    MainObject::dataEffHair = std::move(strips);
    if (m > 0) MainObject::dataInfoHair = std::move(captions);
}

void CharMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, MAIN_CHAR_INFO, CharMessages, Main_char_Info);
    CORVESSA_ROUTE(d, ATTRIBUTE_PLAYER, CharMessages, readAttribute);
    CORVESSA_ROUTE(d, LEARN_SKILL, CharMessages, Learn_Skill);
    CORVESSA_ROUTE(d, COMBO_SKILL, CharMessages, comboSkill);
    CORVESSA_ROUTE(d, UPDATE_PK_POINT, CharMessages, update_Pk_Point);
    CORVESSA_ROUTE(d, GHOST, CharMessages, ghost);
    CORVESSA_ROUTE(d, PARTY_BUFF, CharMessages, Party_Buff);
    CORVESSA_ROUTE(d, UPDATE_PVP_POINT, CharMessages, UpdatePvpPoint);
    CORVESSA_ROUTE(d, AUTO_REVICE, CharMessages, Auto_Revice);
    CORVESSA_ROUTE(d, UPDATE_INFO_MAIN_CHAR_INFO, CharMessages, UpdateInfoMaincharInfo);
    CORVESSA_ROUTE(d, ONE_POINT_MAX_LEVEL, CharMessages, Max_Level);
}

// ---- The full record ----

void CharMessages::Main_char_Info(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const std::string name = dis.readUTF();
    const int maxHp = dis.readInt();
    const int maxMp = dis.readInt();
    const int hp = dis.readInt();
    const int mp = dis.readInt();
    const int16_t lv = dis.readShort();
    const int16_t percentLv = dis.readShort();
    const int16_t lvThongThao = dis.readShort();
    const int16_t percentThongThao = dis.readShort();
    const int rankWanted = dis.readInt();
    const int8_t clazz = dis.readByte();
    const int pointPk = dis.readInt();
    const int16_t pointAttribute = dis.readShort();
    const int8_t typePirate = dis.readByte();
    // The byte still has to be consumed, or numPassive and the fields behind it would be read one
    // byte early.
    dis.readByte();  // the ghost step is not used
    const int8_t numPassive = dis.readByte();
    const int8_t levelPerfect = dis.readByte();
    Rows rows = readAttributeRows(dis);
    const int16_t pointSkill = dis.readShort();
    // Each skill takes one byte in each of two lists, and the lists lie one after the other. With
    // n = 3, bytes 1 to 3 are the levels and bytes 4 to 6 the plus levels.
    const int n = dis.checkCount(dis.readByte(), 2, "skill levels");
    std::vector<int8_t> lvSkill(static_cast<size_t>(n));
    std::vector<int8_t> lvSkillPlus(static_cast<size_t>(n));
    for (auto& v : lvSkill) v = dis.readByte();
    for (auto& v : lvSkillPlus) v = dis.readByte();
    const int m = dis.checkCount(dis.readByte(), 5, "character info lines");
    std::vector<std::pair<int8_t, int>> lines(static_cast<size_t>(m));
    for (auto& line : lines) {
        line.first = dis.readByte();
        line.second = dis.readInt();
    }
    // The optional parts can be told from missing ones only by the bytes left, so they must be the
    // last thing read.
    const std::array<int16_t, 4> parts = readOptionalParts(dis);

    // The whole record has read: from here on it is applied.
    auto player = ownPlayer();
    // The test is on the held object, not on the cast result. An object that is not a Player is
    // kept and updated through obj, and the steps that need a Player are skipped.
    if (!GameScreenState::player) {
        player = std::make_shared<Player>();
        GameScreenState::player = player;
        // The new object must already be in GameScreenState::player, because resetPlayer adds that
        // object to the list of players and clears its clan.
        resetPlayer();
    }
    MainObject& obj = *GameScreenState::player;
    obj.ID = id;
    obj.name = name;
    SaveRms::current().saveUserLast(name);
    obj.maxHp = maxHp;
    obj.maxMp = maxMp;
    obj.Hp = hp;
    obj.Mp = mp;
    obj.Lv = lv;
    obj.percentLv = percentLv;
    obj.LvThongThao = lvThongThao;
    obj.percentThongThao = percentThongThao;
    obj.rankWanted = rankWanted;
    obj.clazz = clazz;
    obj.isInfo = true;
    obj.pointPk = pointPk;
    Player::pointAttribute = pointAttribute;
    obj.typePirate = typePirate;
    Player::numPassive = numPassive;
    obj.levelPerfect = levelPerfect;
    // The loop below sets this only when the record has such a line. Without the zero here, a
    // reduction from an earlier record would go on working after its source is gone.
    Player::giamCountDownAtt = 0;
    TabInfo::updateTabAttri(rows);
    Player::pointSkill = pointSkill;
    Player::mLvSkill = std::move(lvSkill);
    Player::mLvSkillPlus = std::move(lvSkillPlus);
    if (player) player->vecAllInfo.removeAllElements();
    auto& shortInfo = Player::hardCodeShortInfo;
    for (const auto& [lineId, value] : lines) {
        if (player && !hiddenInfoLine(lineId))
            player->vecAllInfo.addElement(std::make_shared<MainInfoItem>(lineId, value));
        // Row 0 holds the wanted ids and row 1 their values. With ids {0, 2, 3, ...}, a line of id
        // 2 and value 150 stores 150 in shortInfo[1][1].
        for (size_t j = 0; j < shortInfo[0].size(); ++j) {
            if (shortInfo[0][j] == lineId) shortInfo[1][j] = value;
        }
        if (lineId == ID_GIAM_COUNTDOWN) Player::giamCountDownAtt = static_cast<int16_t>(value);
    }
    Player::SetGiamCountDown();
    // This reads the values the loop has just stored, so it must come after it.
    getInfoEquip();
    // A part missing from the record is handed on as -1.
    obj.setBodyBay(parts[0]);
    obj.setLegBay(parts[1]);
    obj.setWeaponBay(parts[2]);
    obj.setHairBay(parts[3]);
}

void CharMessages::getInfoEquip() {
    // The summary values in the order of the ids {0, 2, 3, 4, 10, 11, 14}.
    const auto& v = Player::hardCodeShortInfo[1];
    auto& out = Player::InfoShortEquip;
    out[0] = MainItem::strGetPercent(v[0], 0);
    out[1] = MainItem::strGetPercent(v[1], 1);
    // The 64-bit type carries the product below: a base of 20,000,000 times 150 is 3,000,000,000,
    // which does not fit an int.
    const int64_t base = v[2];
    // Two inputs are joined into one output: v[3] is a bonus in thousandths on top of v[2]. A base
    // of 2000 with 150 gives 2000 + 300 = 2300. From here on the output index is one behind the
    // input index, so seven values fill six texts.
    out[2] = std::to_string(static_cast<int>(base + base * v[3] / 1000));
    out[3] = MainItem::strGetPercent(v[4], 1);
    out[4] = MainItem::strGetPercent(v[5], 1);
    out[5] = MainItem::strGetPercent(v[6], 1);
}

void CharMessages::resetPlayer() {
    // Only the account that the server has just let in is kept, and only a whole one: empty
    // fields would replace the stored account with nothing.
    if (auto fields = ILoginFields::get(); fields && LoginScreen::loginAccepted) {
        std::string user = fields->getUserText();
        std::string pass = fields->getPassText();
        // The guards are declared after the strings and are therefore destroyed first, while the
        // strings they refer to still exist. Keep this order.
        platform::Crypto::Wipe wipeUser(user);
        platform::Crypto::Wipe wipePass(pass);
        if (!user.empty() && !pass.empty()) SaveRms::current().saveUserPass(user, pass);
    }
    if (GameScreenState::player) GameScreenState::vecPlayers.addElement(GameScreenState::player);
    Player::vecParty.removeAllElements();
    Player::mSatnhan.clear();
    // A bulk open of the last character spends none of this one's chests.
    TabInventory::endQuickOpen();
    if (const auto panel = CanvasScreens::tabAllScr; panel && panel->vecTabs.size() > 0) {
        // The tab panel outlives the character, so it goes back to its first tab. A panel without
        // tabs is left alone.
        panel->idSelect = 0;
        panel->setTabSelect();
        if (panel->tabCurrent) panel->tabCurrent->beginFocus();
    }
    Interface_Game::clearInfoServer();
    Interface_Game::mCountKichAn.clear();
    LoadMap::hashMapItem.clear();
    LoadMap::demSendTem = 0;
    Player::vecEvent.removeAllElements();
    // The friend list belongs to the character that left.
    FriendList::isGetListFriend = false;
    FriendList::vecFriend.removeAllElements();
    Player::vecChest.removeAllElements();
    Player::vecInvenClan.removeAllElements();
    if (Player::vecInventory) Player::vecInventory->removeAllElements();
    Player::mComboSkill.clear();
    Player::isAutoMaterial = 0;
    Player::isGhost = false;
    Player::coinTest = 0;
    MainTab::CDKeyBoss.setCountDown(0);
    MainTab::CDPvP.setCountDown(0);
    MainTab::CDTicket.setCountDown(0);
    MainTab::CDx2XP.setCountDown(0);
    LoadMap::specMap = 0;
    GameScreenState::vecHelp = nullptr;
    GameScreenState::indexHelp = -1;
    if (CanvasScreens::chatTabScr) CanvasScreens::chatTabScr->beginCharacter();
    GameScreenState::numMess = 0;
    Player::isMPHP = true;
    Player::isGetItem = true;
    Player::typeAutoFireMain = 1;
    Player::isGetDataClan = -1;
    Player::ChucInSudo = 0;
    Player::AutoFireCur = 0;
    Player::mChestWanted = {};
    // The references to these screens, and to the clan below, are cut, so the former character's
    // data can no longer be reached through them.
    RoomWantedScreen::instance = nullptr;
    ScreenUpgradeSkillFruit::instance = nullptr;
    if (GameScreenState::player) GameScreenState::player->clan = nullptr;
    CanvasScreens::ClanScr = nullptr;
    MsgAutoFire::value = nullptr;
    Player::setStart_EndAutoFire(false);
    // The settings are asked for after the defaults above are in place, so that an answer replaces
    // a default and not the other way round.
    for (int id : kSettingsOnEntry) askSetting(id);
    // This reset does not touch AutoRevice. If it is still 1, the player is told so on entering
    // the game.
    if (Player::AutoRevice == 1) Interface_Game::addInfoPlayerNormal(T::dangbatauto, mFont::tahoma_7_white);
}

void CharMessages::readAttribute(const std::shared_ptr<Message>& msg) {
    // The rows are read completely before updateTabAttri is called, so a broken message leaves the
    // attribute tab as it was.
    TabInfo::updateTabAttri(readAttributeRows(*msg->dis));
}

// ---- Skills ----

std::shared_ptr<Skill_Info> CharMessages::readSkillInfo(myReader& dis) {
    // This one layout serves both the full skill list and the single skills in Learn_Skill. A
    // field added or removed here also changes the smallest record size, kSkillRecordBytes.
    const int16_t indexInServer = dis.readShort();
    const int16_t id = dis.readShort();
    const int16_t icon = dis.readShort();
    const int8_t type = dis.readByte();
    const int8_t buff = dis.readByte();
    const std::string name = dis.readUTF();
    const int16_t effect = dis.readShort();
    const int16_t range = dis.readShort();
    auto skill = std::make_shared<Skill_Info>(indexInServer, id, icon, type, buff, name, effect, range, -1);
    // A long name widens the skill's information box.
    if (mFont::tahoma_7b_white) {
        const int width = mFont::tahoma_7b_white->getWidth(name);
        // A name 130 pixels wide gives a box of 138, while one of exactly 120 keeps the box as
        // constructed.
        if (width > kSkillNameWidth) skill->wInfo = width + 8;
    }
    skill->nTarget = dis.readByte();
    skill->rangeLan = dis.readShort();
    skill->damage = dis.readInt();
    skill->manaLost = dis.readShort();
    skill->timeDelay = dis.readInt();
    skill->nKick = dis.readByte();
    skill->info = dis.readUTF();
    skill->Lv_RQ = dis.readByte();
    skill->percentLv = dis.readShort();
    skill->typeFruit = dis.readByte();
    // Three bytes are one line: a byte id and a short value.
    const int m = dis.checkCount(dis.readByte(), 3, "skill attribute lines");
    for (int i = 0; i < m; ++i) {
        const int8_t lineId = dis.readByte();
        const int16_t value = dis.readShort();
        skill->vecAtt.push_back(std::make_shared<MainInfoItem>(lineId, value));
    }
    skill->idEffSpec = dis.readByte();
    // The chance and time fields are on the wire only for a positive effect id. Reading them for 0
    // or a negative id would swallow the fruit bytes that follow.
    if (skill->idEffSpec > 0) {
        skill->perEffSpec = dis.readShort();
        skill->timeEffSpec = dis.readShort();
    }
    skill->LvFruitSkill = dis.readByte();
    skill->phanTramFruitSkill = dis.readByte();
    return skill;
}

void CharMessages::Get_Skill_Player(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // The minimum of 38 follows from readSkillInfo: 14 bytes through the range, 20 from the target
    // count through the fruit kind, and one each for the line count, the effect id and the two
    // fruit values.
    const int n = dis.checkCount(dis.readByte(), kSkillRecordBytes, "skills");
    std::vector<std::shared_ptr<Skill_Info>> skills;
    skills.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) skills.push_back(readSkillInfo(dis));

    // The counter restarts together with the list. SKILL_ADD goes on from where this loop leaves
    // it, so a skill added later does not share an index with a listed one.
    ReadMessenge::indexHotKeySkill = 0;
    Player::vecListSkill.removeAllElements();
    for (auto& skill : skills) {
        // Indexes are given before sorting. If A arrives before B but B has the lower indexSort, A
        // gets 0 and B gets 1, while the list ends up as B, A.
        skill->indexHotKey = ReadMessenge::indexHotKeySkill++;
        Player::vecListSkill.addElement(skill);
    }
    // The cool-down indexes keep the arrival order.
    sortSkills();
    askSetting(SaveRms::RMS_SER_SKILL);
    // Passing true makes a job skill need a free passive slot here; readyUpdate passes false, so
    // there it counts like an active skill.
    Player::isSkillready = someSkillReady(true);
    Player::setHotKeyBuff();
}

void CharMessages::Learn_Skill(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        // This case shows the skill in a dialog and refreshes the ready flag. The held list is not
        // changed; that is the work of SKILL_ADD.
        case SKILL_LEARN: {
            auto skill = readSkillInfo(dis);
            auto dialog = std::make_shared<MsgDialog>();
            dialog->setinfoSkillInfo(skill);
            CanvasScreens::currentDialog = dialog;
            readyUpdate(*skill);
            break;
        }
        case SKILL_ADD: {
            auto skill = readSkillInfo(dis);
            auto& list = Player::vecListSkill;
            bool replaced = false;
            for (int i = 0; i < list.size(); ++i) {
                const auto old = list.elementAt(i);
                if (!old || old->ID != skill->ID) continue;
                // The replacement takes over the old index, so whatever is kept under that index
                // still belongs to the same skill after a level change.
                skill->indexHotKey = old->indexHotKey;
                list.setElementAt(skill, i);
                replaced = true;
                break;
            }
            if (!replaced) {
                // A skill id not yet in the list takes the next free index, and the counter moves
                // on.
                skill->indexHotKey = ReadMessenge::indexHotKeySkill++;
                list.addElement(skill);
            }
            sortSkills();
            // Level 1 means the skill has just been learned and needs a place on the bar. From
            // level 2 on it gets the level-up label instead, and an unlearned skill at -1 gets
            // neither.
            if (skill->typeSkill == Skill_Info::SKILL_ACTIVE && skill->Lv_RQ == 1) placeNewSkill(*skill);
            if (skill->typeSkill == Skill_Info::SKILL_ACTIVE && skill->Lv_RQ >= 2) showLevelUp(*skill);
            Player::setHotKeyBuff();
            readyUpdate(*skill);
            break;
        }
        case SKILL_UPDATE_XP: {
            const int16_t id = dis.readShort();
            // For an unknown id the percentage stays unread, which has no effect on other fields
            // because it is the last one used here.
            if (auto learned = Skill_Info::getSkillFromID(id)) learned->percentLv = dis.readShort();
            break;
        }
        case SKILL_DEL: {
            const int16_t id = dis.readShort();
            for (const auto& bar : Player::hotkeyPlayer) {
                for (const auto& slot : bar) {
                    // The slot object stays and loses only its skill, so placeNewSkill can fill it
                    // again later. All bars are searched, not just the one in use.
                    if (slot && slot->skill && slot->skill->ID == id) slot->skill = nullptr;
                }
            }
            auto& list = Player::vecListSkill.a;
            // Every entry with this id goes, while null entries are kept. The hotkeys are cleared
            // beforehand because they refer to the skill on their own.
            list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& s) { return s && s->ID == id; }),
                       list.end());
            Player::setHotKeyBuff();
            break;
        }
        default: break;
    }
}

void CharMessages::comboSkill(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // The count is tested before checkCount because here zero or a negative number is a valid
    // message: it ends the combo.
    const int n = dis.readByte();
    if (n <= 0) {
        Interface_Game::isCombo = false;
        Player::indexCombo = -1;
        Interface_Game::indexEffCombo = -1;
        return;
    }
    dis.checkCount(n, 2, "combo skills");
    auto ids = std::make_shared<std::vector<int16_t>>(static_cast<size_t>(n));
    for (auto& id : *ids) id = dis.readShort();
    Interface_Game::isCombo = true;
    Player::indexCombo = -1;
    Player::mComboSkill = *ids;
    Interface_Game::timeCombo = 30;
    Interface_Game::indexEffCombo = -1;
}

// ---- Points and states ----

void CharMessages::update_Pk_Point(const std::shared_ptr<Message>& msg) {
    const int points = msg->dis->readInt();
    if (GameScreenState::player) GameScreenState::player->pointPk = points;
}

void CharMessages::ghost(const std::shared_ptr<Message>& msg) {
    const int8_t state = msg->dis->readByte();
    const std::string key = std::to_string(kGhostPicture);
    const auto& player = GameScreenState::player;
    if (state > 0) {
        // A picture already held under this key is dropped first, so the request below starts
        // without an old entry.
        ObjectData::hashImageItemOther.remove(key);
        if (player) player->resetAction();
        Player::isGhost = true;
        Player::vecGhostInput.clear();
        Interface_Game::addInfoServer(std::make_shared<InfoShowNotify>(T::ghost, 0));
        ObjectData::getImageAll(kGhostPicture, ObjectData::hashImageItemOther, kGhostPictureKind);
    } else {
        // Zero and negative states both end the ghost state.
        Player::isGhost = false;
        // The effect is placed 70 pixels above the player's position, and it needs the player; the
        // flag and the cached picture are handled without one.
        if (player) GameScreen::addEffectEnd(kGhostEndEffect, 0, player->x, player->y - 70, player->Dir, player);
        ObjectData::hashImageItemOther.remove(key);
    }
}

void CharMessages::Party_Buff(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int n = dis.checkCount(dis.readByte(), 3, "party bonus lines");
    std::vector<std::shared_ptr<MainInfoItem>> lines;
    lines.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int8_t id = dis.readByte();
        const int16_t value = dis.readShort();
        lines.push_back(std::make_shared<MainInfoItem>(id, value));
    }
    // As with the character's own reduction, the value starts at zero so that a party bonus which
    // has ended does not linger. A message with no lines thus clears both the list and the
    // reduction.
    Player::giamCountDownParty = 0;
    auto player = ownPlayer();
    if (player) player->vecAllInfoParty.removeAllElements();
    for (const auto& line : lines) {
        if (player) player->vecAllInfoParty.addElement(line);
        // The reduction is taken from the line even when there is no Player object to hold the
        // list.
        if (line->id == ID_GIAM_COUNTDOWN) Player::giamCountDownParty = static_cast<int16_t>(line->value);
    }
    // Called after the loop so that it works with the final party value.
    Player::SetGiamCountDown();
}

void CharMessages::UpdatePvpPoint(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int points = dis.readInt();
    const int wins = dis.readInt();
    const int losses = dis.readInt();
    const auto& player = GameScreenState::player;
    if (!player) return;
    player->PointPvP = points;
    // The two writes below need indexes 0 and 1, so a shorter vector is grown first. A longer one
    // keeps its size.
    if (player->mValuePvP.size() < 2) player->mValuePvP.resize(2);
    player->mValuePvP[0] = wins;
    player->mValuePvP[1] = losses;
}

void CharMessages::Auto_Revice(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    // Other kinds of this message are ignored before anything more is read.
    if (dis.readByte() != AU_REVICE) return;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int seconds = dis.readInt();
    const auto obj = MainObject::get_Object(id, kind);
    if (!obj) return;
    // Only the own character is concerned here, and only when the value is 0; other values are
    // left as they are.
    if (obj == GameScreenState::player && Player::AutoFireCur == 0) Player::AutoFireCur = 1;
    // Duration and start belong together. Setting both makes a repeated message start the period
    // again from now.
    obj->timeSafe = seconds;
    obj->timeBeginSafe = MotherCanvas::timeNow;
}

void CharMessages::UpdateInfoMaincharInfo(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t fashion = dis.readShort();
    const int16_t reduction = dis.readShort();
    const int16_t manaIncrease = dis.readShort();
    Player::idFashion = fashion;
    // This is the same field that Main_char_Info fills from its info lines, so the later of the
    // two messages decides. It must be set before SetGiamCountDown runs.
    Player::giamCountDownAtt = reduction;
    Player::SetGiamCountDown();
    Player::TangManaUseSkill = manaIncrease;
}

void CharMessages::Max_Level(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    // The points stand before the part that depends on the operation, so they are read for all
    // operations, unknown ones included.
    const int16_t points = dis.readShort();
    switch (op) {
        case MAX_UPDATE_ALL: {
            // Each entry: id, name length, value and maximum.
            const int n = dis.checkCount(dis.readByte(), 8, "maximum-level attributes");
            // The list is built aside and moved into place after the last entry, so a broken
            // message keeps the former list and points.
            mVector<std::shared_ptr<MaxLevelAttribute>> list("Player.vecMaxLevelAttri");
            for (int i = 0; i < n; ++i) {
                const int16_t id = dis.readShort();
                std::string name = dis.readUTF();
                const int16_t value = dis.readShort();
                const int16_t maximum = dis.readShort();
                list.addElement(std::make_shared<MaxLevelAttribute>(id, std::move(name), value, maximum));
            }
            Player::pointMaxLevelAttri = points;
            Player::vecMaxLevelAttri = std::move(list);
            break;
        }
        case MAX_UPDATE_ONE: {
            const int16_t id = dis.readShort();
            std::vector<std::shared_ptr<MaxLevelAttribute>> matching;
            for (const auto& a : Player::vecMaxLevelAttri) {
                // The message does not say how many values follow; the number of held attributes
                // with this id decides it. Two matches read two shorts, and no match reads none,
                // so that only the points change.
                if (a && a->Id == id) matching.push_back(a);
            }
            std::vector<int16_t> values(matching.size());
            for (auto& v : values) v = dis.readShort();
            Player::pointMaxLevelAttri = points;
            // The matches are shared pointers to the objects in the held list, so writing through
            // them updates that list.
            for (size_t i = 0; i < matching.size(); ++i) matching[i]->value = values[i];
            break;
        }
        case MAX_OPEN: {
            Player::pointMaxLevelAttri = points;
            auto& screen = ScreenMaxLevel::gI();
            // This operation brings no attributes of its own. The screen is filled after the
            // points are stored and before it is shown.
            screen.setData();
            screen.Show(CanvasScreens::gameScr);
            break;
        }
        default: Player::pointMaxLevelAttri = points; break;
    }
}
