/*
 * Fills and finds the rows that the friend list, the lobby and the inbox share, and opens the
 * question that belongs to an inbox entry. Rows come from ReadInfoMemList or are set through the
 * update methods; getMem finds one by id and getEvent finds an inbox entry by name and kind.
 * setAction marks the entry as read, recounts the unread ones and then picks a dialog by
 * typeEvent, with buttons taken mainly from the inbox screen.
 */
#include "social/InfoMemList.h"

#include <vector>

#include "base/myReader.h"

#include "scene/GameScreenState.h"
#include "social/ChatChannels.h"
#include "social/MainEvent.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/ChatLines.h"
#include "ui/GameMidlet.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/Other_Player.h"
#include "world/Player.h"

// Changes the row's own head, hair and hat; the figure in charShow keeps its look.
void InfoMemList::updateFace(int16_t head_, int16_t hair_, int16_t hat_) {
    head = head_;
    hair = hair_;
    hat = hat_;
}

namespace {

// A figure that stands nowhere: only its parts are painted.
std::shared_ptr<MainObject> newFigure() {
    return std::make_shared<Other_Player>(int16_t{0}, MainObject::CAT_PLAYER, "", 0, 0);
}

void dress(MainObject& c, int16_t head, int16_t hair, int16_t hat, int16_t body, int16_t leg, int16_t weapon) {
    c.sethead(head);
    c.sethair(hair);
    c.hat = hat;
    c.body = body;
    c.leg = leg;
    c.weapon = weapon;
}

}  // namespace

// Always starts a new figure, so whoever still holds the old one sees no change;
// updateCharFullPart dresses the existing figure instead.
void InfoMemList::updateChar(int16_t head_, int16_t hair_, int16_t hat_, int16_t body_, int16_t leg_, int16_t weapon_) {
    charShow = newFigure();
    dress(*charShow, head_, hair_, hat_, body_, leg_, weapon_);
}

void InfoMemList::updateCharFullPart(int16_t head_, int16_t hair_, int16_t hat_, int16_t body_, int16_t leg_,
                                     int16_t weapon_) {
    if (!charShow) charShow = newFigure();
    dress(*charShow, head_, hair_, hat_, body_, leg_, weapon_);
}

// Body, leg and weapon keep their values, so a figure that was fully dressed before only changes
// its face.
void InfoMemList::updateCharFace(int16_t head_, int16_t hair_, int16_t hat_) {
    if (!charShow) charShow = newFigure();
    charShow->head = head_;
    charShow->hair = hair_;
    charShow->hat = hat_;
}

void InfoMemList::updateData(const std::string& name_, int16_t idMap, int8_t isMain_, int16_t idArea_) {
    name = name_;
    idmap = idMap;
    isMain = isMain_;
    idArea = idArea_;
}

void InfoMemList::updateMemClan(const std::string& name_, int Lv_, int8_t levelInClan, int numDonate, int numGopRuby,
                                int numQuest_, int numCongHien) {
    name = name_;
    Lv = Lv_;
    chucInClan = levelInClan;
    numTangqua = numDonate;
    gopRuby = numGopRuby;
    numQuest = numQuest_;
    congHien = numCongHien;
}

std::string InfoMemList::getCaptionClan(int type) {
    switch (type) {
        case CAPTION_TRUONG: return T::thuyentruong;
        case CAPTION_PHO: return T::thuyenpho;
        case CAPTION_HOATIEU: return T::hoatieu;
        // A rank without a case of its own is captioned as a plain member.
        default: return T::thanhvien;
    }
}

std::string InfoMemList::getCaptionSudo(int type) { return type == CAPTION_SUPHU ? T::suPhu : T::deTu; }

std::shared_ptr<InfoMemList> InfoMemList::ReadInfoMemList(myReader& dis) {
    std::shared_ptr<InfoMemList> row;
    try {
        // If even the id cannot be read, row is still null and null is returned, so callers must
        // check for it. If a later read fails, the row comes back with the fields read up to
        // there.
        row = std::make_shared<InfoMemList>(dis.readInt());
        row->name = dis.readUTF();
        // The own player is told by name, and without a player the row is never marked as own.
        row->isMe = GameScreenState::player && row->name == GameScreenState::player->name;
        row->Lv = dis.readShort();
        row->head = dis.readShort();
        row->hair = dis.readShort();
        row->hat = dis.readShort();
        row->typeOnline = dis.readByte();
        row->info = dis.readUTF();
        row->rank = dis.readShort();
    } catch (const std::exception&) {
        // The fields read so far stand; the reader stays at its end.
    }
    return row;
}

std::shared_ptr<InfoMemList> InfoMemList::getMem(int id, const mVector<std::shared_ptr<InfoMemList>>& vec) {
    for (const auto& m : vec) {
        if (m && m->id == id) return m;
    }
    return nullptr;
}

// Both must match: one name can have a chat entry and a duel entry side by side.
std::shared_ptr<InfoMemList> InfoMemList::getEvent(const std::string& name, int8_t type) {
    for (const auto& e : Player::vecEvent) {
        if (e && e->name == name && e->typeEvent == type) return e;
    }
    return nullptr;
}

// Counts the whole inbox anew, so the number stays right after entries were added, dropped or read
// in any order; it must be called after each such change.
void InfoMemList::recountUnread() {
    int n = 0;
    for (const auto& e : Player::vecEvent) n += e && e->isNew ? 1 : 0;
    GameScreenState::numMess = n;
}

void InfoMemList::setAction() {
    // Marked as read before anything can return, so the entry counts as read even when there is no
    // inbox screen or the chat line cannot open.
    isNew = false;
    recountUnread();
    auto inbox = CanvasScreens::eventScr;
    if (!inbox) return;
    using Buttons = mVector<std::shared_ptr<iCommand>>;
    auto open = [](const std::string& text, std::initializer_list<std::shared_ptr<iCommand>> cmds, bool close) {
        Buttons buttons;
        for (const auto& c : cmds) {
            // A command that was not made is left out, so the dialog never holds a null button.
            if (c) buttons.addElement(c);
        }
        CanvasScreens::Start_Normal_DiaLog(text, buttons, close);
    };
    switch (typeEvent) {
        case ADD_FRIEND: open(name + " " + T::yeucauketban, {inbox->cmdAddfriend, inbox->cmdDelEvent}, true); break;
        case ADD_PARTY: open(name + T::inviteParty, {inbox->cmdAddParty, inbox->cmdDelEvent}, true); break;
        case ADD_CHAT: {
            if (!ChatLines::canOpen()) return;
            // With keys, a conversation that is not quiet asks first. On touch, or for a quiet
            // one, the chat line opens at once.
            if (!CanvasDisplay::isTouch && !ChatChannel::of(name).quiet) {
                open(T::TroChuyen + " " + name, {inbox->cmdTroChuyen, inbox->cmdDelEvent}, true);
                return;
            }
            ChatLines::addLine(name, "", ChatLines::Kind::Conversation);
            break;
        }
        case ADD_FIGHT: {
            // The name goes in as an argument, so a brace in it is never read as a pattern.
            const std::string& pattern = typeFight == 1 ? T::yeucauthachdauENG2 : T::yeucauthachdauENG;
            open(GameMidlet::format(pattern, std::vector<std::string>{name, std::to_string(priceFight)}),
                 {MainEvent::cmdFight, inbox->cmdInfoEnemy, inbox->cmdDelEvent}, true);
            break;
        }
        case ADD_TRADE: open(name + " " + T::yeucaugiaodich, {inbox->cmdTrade, inbox->cmdDelEvent}, true); break;
        case ADD_XIN_VAO_PARTY: open(infoFull, {inbox->cmdAcceptAddParty, inbox->cmdDelEvent}, true); break;
        case ADD_MOI_VAO_CLAN: open(name + T::muonmoivaoClan, {inbox->cmdAcceptClan, inbox->cmdDelEvent}, true); break;
        case ADD_CLAN_FIGHT:
            // Refusing a crew war has its own command here, where the other questions offer
            // cmdDelEvent.
            open(name + T::thachDauClanText, {inbox->cmdAcceptFightClan, inbox->cmdCancelFightClan}, true);
            break;
        // The one question here opened with close set to false.
        case ADD_BAISU: open(name + T::muonBaisu, {inbox->cmdAcceptSudo, inbox->cmdDelEvent}, false); break;
        default: break;
    }
}
