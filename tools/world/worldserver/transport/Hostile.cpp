#include "worldserver/transport/Hostile.h"

#include <cstdint>
#include <string>

#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Pictures.h"

namespace worldserver {

namespace {

// A 2-byte text length far past the end of any body, then two bytes.
constexpr int kLongText = 0x7FF0;

Bytes hugePictureHeader() {
    // A real PNG signature and header chunk claiming 60000 × 60000 pixels, nothing after.
    Bytes png = placeholderPng(1, 1, 0xFFFF0000);
    png.resize(33);
    for (size_t at : {size_t{16}, size_t{20}}) {
        png[at] = 0x00;
        png[at + 1] = 0x00;
        png[at + 2] = 0xEA;
        png[at + 3] = 0x60;
    }
    return png;
}

std::vector<Hostile::Delivery> makeCatalogue() {
    using S = Hostile::Stage;
    std::vector<Hostile::Delivery> c;
    S stage = S::Login;
    auto add = [&](int8_t command, Bytes body) {
        Hostile::Delivery d;
        d.entry = c.size();
        d.stage = stage;
        d.frame = {command, std::move(body)};
        c.push_back(std::move(d));
    };
    using W = BodyWriter;
    // Account and data messages, while the client logs in.
    add(cmd::CHECK_DATA_VERSION, W().shortv(1).shortv(1).byte(0).take());
    add(cmd::FRIST_LOGIN, W().shortv(kLongText).byte('Q').take());
    add(cmd::UPDATE_CREATE_USER_OK, W().utf("ghost").shortv(kLongText).take());
    add(cmd::REGISTER, W().byte(0).shortv(kLongText).take());
    add(cmd::INPUT_SERVER, W().shortv(7).utf("Form").byte(127).utf("only one").take());
    add(cmd::GET_DATA, W().byte(4).byte(127).byte(1).byte(2).take());
    add(cmd::GET_DATA, W().byte(10).byte(-1).take());
    add(cmd::GET_DATA, W().byte(13).byte(100).shortv(1).take());
    add(cmd::GET_DATA, W().byte(30).byte(5).utf("a").shortv(kLongText).take());
    add(cmd::GET_DATA, W().byte(31).shortv(30000).intv(1).take());
    add(cmd::GET_DATA, W().byte(17).intv(5).take());
    add(cmd::GET_DATA, W().byte(15).shortv(-3).take());
    add(cmd::GET_DATA, W().byte(6).take());
    add(cmd::DATA_LIST_SERVER, W().byte(1).shortv(32767).shortv(5).take());
    add(cmd::DATA_LIST_SERVER, W().byte(2).shortv(-5).take());
    add(cmd::CMD_GET_TEMPLATE, W().byte(1).take());
    add(cmd::CMD_GET_TEMPLATE, W().byte(98).shortv(-1).byte(3).take());
    add(cmd::SAVE_RMS, W().byte(255).shortv(30000).byte(1).byte(2).take());
    add(cmd::SAVE_RMS, W().byte(3).shortv(-2).take());
    // Dialogs, menus, notices and pictures come at any time; they come while the client logs in.
    add(cmd::DIALOG_SERVER, W().shortv(-1).byte(4).utf("t").utf("b").byte(127).take());
    add(cmd::DIALOG_SERVER, W().shortv(1).byte(3).utf("t").utf("time").byte(0).shortv(1).take());
    add(cmd::DIALOG_SERVER, W().shortv(1).byte(0).utf("t").shortv(kLongText).take());
    add(cmd::DYNAMIC_MENU, W().byte(2).shortv(-7).byte(1).utf("Menu").byte(127).utf("one").take());
    add(cmd::DYNAMIC_MENU, W().byte(3).shortv(1).byte(1).utf("Menu").byte(1).utf("x").shortv(-9).take());
    add(cmd::NOTIFY_SERVER, W().byte(0).shortv(kLongText).take());
    add(cmd::NEW_DIALOG, W().byte(2).shortv(kLongText).take());
    add(cmd::HELP_SERVER, W().shortv(-1).take());
    // Pictures: bad ids, a header claiming a huge picture, a body near the large-frame bound.
    add(cmd::LOAD_IMAGE, W().shortv(-5).bytes(hugePictureHeader()).take());
    add(cmd::LOAD_IMAGE, W().shortv(100).bytes(hugePictureHeader()).take());
    add(cmd::LOAD_IMAGE, W().shortv(101).byte(0x89).byte('P').take());
    add(cmd::LOAD_IMAGE_BIG, W().shortv(102).bytes(Bytes(3u * 1024u * 1024u, 0xAB)).take());
    add(cmd::LOAD_IMAGE_NEW, W().byte(0).shortv(-1).bytes(hugePictureHeader()).take());
    add(cmd::LOAD_IMAGE_NEW, W().byte(10).shortv(32767).take());
    add(cmd::GET_DATA_PART, W().shortv(-1).byte(9).take());
    add(cmd::GET_BYTE_DATA_EFF, W().byte(0).shortv(-4).intv(-1).take());
    add(cmd::EFF_AUTO, W().shortv(-3).shortv(kLongText).take());
    add(cmd::INFO_BODY_FASHION, W().byte(127).shortv(1).take());
    add(cmd::GET_DATA_INFO_POTION, W().shortv(-1).shortv(kLongText).take());
    // In game: world objects and the own character.
    stage = S::InGame;
    add(cmd::MAIN_CHAR_INFO, W().shortv(-1).utf("x").intv(-5).take());
    add(cmd::OBJ_MOVE, W().byte(1).shortv(-1).shortv(-32768).shortv(32767).byte(0).shortv(5).take());
    add(cmd::MONSTER_INFO, W().shortv(-1).shortv(-5).shortv(0).shortv(0).shortv(-1).intv(-100).intv(-1).take());
    add(cmd::CHAR_INFO, W().shortv(901).byte(0).byte(2).byte(0).take());
    add(cmd::LIST_NPC, W().byte(127).shortv(1).utf("a").take());
    add(cmd::ITEM_DROP, W().byte(127).shortv(1).byte(4).shortv(-1).byte(0).utf("x").take());
    add(cmd::PLAYER_FIRE, W().shortv(-1).byte(1).intv(0).intv(0).shortv(-1).byte(127).shortv(1).take());
    add(cmd::FIRE_NEW, W().shortv(1).byte(9).intv(-1).take());
    add(cmd::PLAYER_DIE, W().shortv(-1).byte(-1).take());
    add(cmd::UPDATE_XP, W().shortv(-1).shortv(-1000).take());
    add(cmd::CHAT_POPUP, W().shortv(901).byte(0).shortv(kLongText).take());
    add(cmd::CHAR_WEARING, W().shortv(1).byte(0).shortv(-1).shortv(-1).byte(127).take());
    add(cmd::REMOVE_OBJ, W().shortv(-32768).take());
    add(cmd::UPDATE_MP_HP_NEW, W().shortv(-1).byte(0).intv(-1).take());
    // The subsystems of play, each while the client stands on its map. A name and a chat line
    // of 30,000 bytes, numbers at the ends of their types, counts past the bodies.
    add(cmd::CHAR_INFO, W().shortv(902).utf(std::string(30000, 'W')).byte(1).byte(0).take());
    add(cmd::CHAT_TAB, W().utf("Tomas").utf(std::string(30000, 'x')).take());
    add(cmd::CHAT_TAB, W().byte(127).shortv(kLongText).take());
    // Effects and skills.
    add(cmd::EFF_OBJ, W().byte(21).shortv(1).byte(0).shortv(0).take());
    add(cmd::EFF_OBJ, W().byte(127).shortv(-1).byte(9).take());
    add(cmd::GET_BYTE_DATA_EFF, W().byte(1).shortv(1).shortv(-9).intv(-1).byte(127).byte(-1).take());
    add(cmd::BUFF,
        W().byte(1).shortv(9).shortv(1).byte(0).shortv(0).shortv(0).intv(0x7FFFFFFF).byte(0).byte(127).take());
    add(cmd::ADD_HP_EFF, W().shortv(1).byte(0).intv(INT32_MIN).intv(400).shortv(-1).shortv(0).take());
    add(cmd::EFF_KICH_AN,
        W().byte(3).shortv(0).shortv(1).byte(0).byte(0).intv(0).shortv(1).byte(0).byte(0).intv(INT32_MIN).take());
    add(cmd::LEARN_SKILL, W().byte(127).shortv(kLongText).take());
    // The bag, shops and the workshop.
    add(cmd::UPDATE_INVENTORY, W().byte(3).byte(100).longv(INT64_MIN).intv(-1).take());
    add(cmd::UPDATE_INVENTORY, W().byte(0).byte(100).shortv(32767).byte(1).take());
    add(cmd::SHOP_NPC, W().byte(0).shortv(-1).byte(127).utf("x").take());
    add(cmd::UPGRADE_ITEM, W().byte(127).shortv(-1).byte(-1).take());
    add(cmd::SPLIT_ITEM, W().byte(0).shortv(32767).take());
    // Trade, chat with friends, crews and events.
    add(cmd::TRADE, W().byte(0).shortv(-1).shortv(kLongText).take());
    add(cmd::FRIEND, W().byte(0).byte(127).utf("a").take());
    add(cmd::CLAN, W().byte(0).shortv(-1).utf("c").shortv(kLongText).take());
    add(cmd::QUAY_SO, W().byte(0).byte(127).shortv(-1).take());
    add(cmd::DAILY_LOGIN, W().byte(0).byte(-1).intv(-1).take());
    // Map changes last: a client that takes one to a loading screen has met the rest.
    const size_t firstMapChange = c.size();
    add(cmd::CHANGE_MAP, W().shortv(1)
                             .byte(0)
                             .byte(0)
                             .shortv(0)
                             .shortv(0)
                             .intv(1)
                             .intv(1)
                             .intv(1)
                             .intv(1)
                             .byte(1)
                             .byte(0)
                             .intv(0x7FFFFFFF)
                             .byte(1)
                             .take());
    add(cmd::CHANGE_MAP, W().shortv(-1).byte(-1).byte(9).shortv(-32768).shortv(-32768).intv(-1).intv(-1).take());
    add(cmd::CHANGE_MAP, W().shortv(2)
                             .byte(0)
                             .byte(0)
                             .shortv(0)
                             .shortv(0)
                             .intv(1)
                             .intv(1)
                             .intv(1)
                             .intv(1)
                             .byte(1)
                             .byte(0)
                             .intv(3)
                             .byte(-1)
                             .byte(-1)
                             .byte(0)
                             .take());
    add(cmd::CHANGE_MAP_NON_DATA, W().shortv(32000).byte(0).take());
    for (size_t i = firstMapChange; i < c.size(); ++i) c[i].leavesMap = true;
    // The server ends the connection: the client logs in again and passes the character list.
    Hostile::Delivery drop;
    drop.entry = c.size();
    drop.stage = S::InGame;
    drop.drop = true;
    c.push_back(drop);
    // On the character list (each sends the client back to the login screen).
    stage = S::CharacterList;
    add(cmd::LIST_CHAR, W().byte(4).take());
    add(cmd::LIST_CHAR, W().byte(200).take());
    add(cmd::LIST_CHAR, W().byte(1).shortv(1).shortv(kLongText).take());
    add(cmd::LIST_CHAR,
        W().byte(1).shortv(-1).utf("Neg").byte(-9).shortv(-1).shortv(-1).shortv(-1).shortv(-1).byte(-3).take());
    add(cmd::DEL_CHAR, W().shortv(-32768).byte(9).take());
    return c;
}

}  // namespace

const char* Hostile::stageName(Stage stage) {
    switch (stage) {
        case Stage::Login: return "login";
        case Stage::CharacterList: return "character-list";
        case Stage::InGame: return "in-game";
    }
    return "?";
}

Hostile::Hostile(uint32_t seed) : staged_(makeCatalogue()), rng_(seed) {
    for (const Delivery& d : staged_) {
        if (!d.drop) catalogue_.push_back(d.frame);
    }
}

std::optional<Hostile::Delivery> Hostile::nextFor(Stage stage) {
    const Delivery& d = staged_[cursor_];
    if (d.stage != stage) return std::nullopt;
    cursor_ = (cursor_ + 1) % staged_.size();
    return d;
}

Hostile::Frame Hostile::spoil(int8_t command, Bytes body) {
    // Two frames in three pass untouched, so that the client gets far enough to meet the rest.
    std::uniform_int_distribution<int> pick(0, 5);
    switch (pick(rng_)) {
        case 0:
            if (!body.empty()) body.resize(std::uniform_int_distribution<size_t>(0, body.size() - 1)(rng_));
            break;
        case 1:
            if (!body.empty()) {
                // Counts, kinds and ids lead most bodies: make one of them out of range.
                const size_t at = std::uniform_int_distribution<size_t>(0, std::min<size_t>(body.size(), 4) - 1)(rng_);
                static const uint8_t bad[] = {0xFF, 0x80, 0x7F};
                body[at] = bad[std::uniform_int_distribution<int>(0, 2)(rng_)];
            }
            break;
        default: break;
    }
    return {command, std::move(body)};
}

Hostile::Frame Hostile::next() {
    const Frame& f = catalogue_[next_];
    next_ = (next_ + 1) % catalogue_.size();
    return f;
}

}  // namespace worldserver
