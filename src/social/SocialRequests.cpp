/*
 * Builds and sends the social requests, and holds one text parser, CheckEmotion, which sends
 * nothing. A request method names its command, appends the fields in wire order and sends at once,
 * keeping no state between calls. Where the layout depends on the sub-command, the type goes first
 * and decides which of the remaining parameters are written at all.
 */
#include "social/SocialRequests.h"

#include "net/Request.h"

void SocialRequests::chatTab(const Text& name, const Text& text) {
    Request("chatTab", CHAT_TAB).text("receiver name", name).text("text", text).send();
}

void SocialRequests::World_Chanel(int type, const Text& text) {
    Request("World_Chanel", WORLD_CHANEL).code(type).text("text", text).send();
}

void SocialRequests::Party(int type, int id) {
    Request r("Party", PARTY);
    r.code(type);
    // The test works on the type narrowed to a signed byte, so 258 counts as 2 and carries the id,
    // while 1, 3 and 5 go out with the type alone.
    const int8_t t = static_cast<int8_t>(type);
    if (t == 0 || t == 2 || t == 4 || t == 6) r.shortv("player id", id);
    r.send();
}

void SocialRequests::ListFromServer(int type, int idList, int page) {
    Request("ListFromServer", LIST_FROM_SERVER).code(type).byte("list id", idList).byte("page", page).send();
}

void SocialRequests::Show_Player_Info(const Text& name) {
    Request("Show_Player_Info", SHOW_PLAYER_INFO).text("player name", name).send();
}

void SocialRequests::Giaotiep_FormServer(int action, int idObj, int typeObject) {
    Request("Giaotiep_FormServer", GIAOTIEP_FORMSERVER)
        .code(action)
        .shortv("object id", idObj)
        .byte("object category", typeObject)
        .send();
}

void SocialRequests::Fight(int type, int id, int typeFight) {
    Request("Fight", FIGHT).code(type).shortv("player id", id).code(typeFight).send();
}

void SocialRequests::Clan_CMD(int type, const Text& text, int id, int rank) {
    Request r("Clan_CMD", CLAN);
    r.code(type);
    // The parameters id and rank change meaning with the sub-command: for 6 rank is the attribute
    // index and id the points, for 14 id is a short and rank the category. Sub-commands without a
    // case, such as 4, 9, 13 and 17, send the type alone.
    switch (static_cast<int8_t>(type)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 5: r.text("text", text).byte("rank", rank); break;
        case 6: r.byte("attribute index", rank).byte("points", id); break;
        case 7:
        case 16: r.text("text", text).integer(id); break;
        case 10:
        case 11:
        case 12: r.integer(id); break;
        case 14: r.shortv("id", id).byte("category", rank); break;
        default: break;
    }
    r.send();
}

void SocialRequests::Clan_Fight_List_Mem(int action, const IdList& members) {
    Request r("Clan_Fight_List_Mem", CLAN_FIGHT);
    r.code(action);
    // An absent list is reported through fail and then skipped, so it is not dereferenced. An
    // empty list is a different case: it sends a count of 0 and no ids.
    if (!members) r.fail("member list", "is absent");
    if (members) {
        r.count("member count", members->size());
        for (int id : *members) r.shortv("member id", id);
    }
    r.send();
}

void SocialRequests::Sudo_CMD(int type, const Text& text, int id, int rank) {
    Request r("Sudo_CMD", SUDO);
    r.code(type);
    // Not interchangeable with the crew's switch: 16 carries text and rank here, but text and an
    // integer in Clan_CMD.
    switch (static_cast<int8_t>(type)) {
        case 2:
        case 3:
        case 5:
        case 15:
        case 16: r.text("text", text).byte("rank", rank); break;
        case 6: r.byte("rank", rank).byte("id", id); break;
        case 10:
        case 12:
        case 19: r.integer(id); break;
        case 14: r.shortv("id", id).byte("rank", rank); break;
        case 18:
        case 20: r.text("text", text).integer(id); break;
        default: break;
    }
    r.send();
}

void SocialRequests::Send_Sudo(int type) { Request("Send_Sudo", SUDO).code(type).send(); }

void SocialRequests::get_Info_Clan_Dao() { Request::sendEmpty("get_Info_Clan_Dao", GET_INFO_CLAN_DAO); }

void SocialRequests::PvP(int action) { Request("PvP", PVP).code(action).send(); }

void SocialRequests::Quick_Chat_Tower(int action, int index, int isCap, const Text& name) {
    Request("Quick_Chat_Tower", UPDATE_TOWER)
        .code(action)
        .byte("phrase index", index)
        .code(isCap)
        .text("own name", name)
        .send();
}

void SocialRequests::Room_Wanted(int action) { Request("Room_Wanted", ROOM_WANTED).code(action).send(); }

void SocialRequests::Chest_Wanted(int action, int id) {
    Request("Chest_Wanted", CHEST_WANTED).code(action).shortv("item id", id).send();
}

void SocialRequests::Send_Wanted_Poster(int type, int id) {
    Request("Send_Wanted_Poster", LENH_TRUY_NA).code(type).shortv("id", id).send();
}

void SocialRequests::Send_Wanted_Poster_Action(int type, int id, int action) {
    Request("Send_Wanted_Poster_Action", LENH_TRUY_NA).code(type).shortv("id", id).code(action).send();
}

int SocialRequests::CheckEmotion(const std::string& text) {
    if (text.size() <= 2 || text.compare(0, 2, "et") != 0) return -1;
    // The two-digit codes are tested first, otherwise "et12" would match the one-digit rule and
    // give 21 instead of 32. "et1" and "et15" fail this test and give 21 below; characters after
    // the matched digits are ignored.
    if (text.size() >= 4 && text[2] == '1' && text[3] >= '0' && text[3] <= '4') return 30 + (text[3] - '0');
    if (text[2] >= '0' && text[2] <= '9') return 20 + (text[2] - '0');
    return -1;
}
