/*
 * Builds a repeatable crowded game scene and moves it on tick by tick. buildScene resets the
 * client's static state, sets up screens and canvas, then fills the world partly through messages
 * handed to GlobalMessageHandler and partly by adding objects straight to the static lists. While
 * frames are painted, the client's picture requests collect in WorldPictures, and warmUp answers
 * them between frames. step advances the clock and the game screen, and topUp replaces effects and
 * numbers that have ended. The picture server and the counters are file-level state that
 * buildScene replaces, so it has to run before the others.
 */
#include "StressScene.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "effects/Effect_End.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/MainItem.h"
#include "net/GlobalMessageHandler.h"
#include "net/Message.h"
#include "scene/GameScreen.h"
#include "world/EffectAuto.h"
#include "scene/Interface_Game.h"
#include "scene/LoadImageStatic.h"
#include "scene/LoadMap.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "shell/MessageModules.h"
#include "shell/Subsystems.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/MainScreen.h"
#include "ui/PictureSet.h"
#include "world/Camera.h"
#include "world/Hotkey.h"
#include "world/Item_Drop.h"
#include "world/MainItemMap.h"
#include "world/MainMonster.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/Pet.h"
#include "world/Player.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Looks.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/transport/Wire.h"
#include "worldserver/engine/WorldMessages.h"
#include "worldserver/engine/WorldModel.h"

namespace stress {

namespace {

using worldserver::Bytes;
using worldserver::BodyWriter;
namespace cmd = worldserver::cmd;

constexpr uint32_t kSeed = 20261229;
// Data kinds of the tables the world sends at login.
constexpr int8_t kDataLockMap = 4;
constexpr int8_t kDataMonster = 15;
constexpr int8_t kMonsterTemplate = 1;

Served servedSoFar;

// The body is copied into a new vector of signed bytes that the message shares, so a caller may
// pass a temporary.
void deliver(int8_t command, const Bytes& body) {
    auto data = std::make_shared<std::vector<int8_t>>(body.begin(), body.end());
    GlobalMessageHandler::gI().onMessage(std::make_shared<Message>(command, data));
}

// A file that can't be opened gives an empty result, not an error.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The world's server: it answers the pictures the client asks for between frames, as the
// local world answers them, from the same folder.
class WorldPictures final : public ObjectData::ImageRequests {
public:
    explicit WorldPictures(const std::string& folder) : folder_(folder), pictures_(folder) {}

    // Only notes the id; the reply waits for answer(), so no picture arrives in the middle of a
    // paint. Asking twice for one id before then leaves a single entry in the set.
    void request(int id, int cat) override {
        // The global id as the client's request carries it.
        long long global = static_cast<long long>(cat) + id;
        // Character parts sit in two id ranges: part 25 becomes 10025, while part 10005 becomes
        // 26005. Other categories are simply the offset added to the id.
        if (cat == ObjectData::CHAR_PART)
            global = id < 10000 ? 10000LL + id : 26000LL + (static_cast<long long>(id) - 10000);
        // The reply carries the id as an int16_t, so a global id outside 0 to 32767 is dropped
        // here. For character parts the last one that fits is 16767, which becomes 32767.
        if (global >= 0 && global <= INT16_MAX) asked_.insert(static_cast<int>(global));
    }

    // Answers every request so far; false when none was waiting.
    bool answer() {
        if (asked_.empty()) return false;
        // The waiting set is taken out before anything is delivered. A request made by a handler
        // during the loop then lands in asked_ for the next call instead of changing the set being
        // walked. The clear() is needed because a moved-from set has no guaranteed content.
        const std::set<int> now = std::move(asked_);
        asked_.clear();
        for (int id : now) {
            // Each id is answered once in the life of this object; a repeated request is skipped
            // and not counted again.
            if (!answered_.insert(id).second) continue;
            // The file check only decides which counter goes up. The reply is built from
            // pictures_.image(id) in both cases.
            const bool inArt = std::filesystem::exists(folder_ / (std::to_string(id) + ".png")) ||
                               std::filesystem::exists(folder_ / "image" / (std::to_string(id) + ".png"));
            ++(inArt ? servedSoFar.pictures : servedSoFar.placeholders);
            if (!inArt && std::getenv("CORVESSA_BENCH_MISSING")) std::fprintf(stderr, "missing picture %d\n", id);
            const Bytes body = worldserver::msg::loadImage(static_cast<int16_t>(id), pictures_.image(id));
            // 65535 is the largest length two bytes can hold: a body of exactly that size still
            // goes as LOAD_IMAGE, one byte more goes as LOAD_IMAGE_BIG.
            deliver(body.size() > 65535 ? cmd::LOAD_IMAGE_BIG : cmd::LOAD_IMAGE, body);
        }
        // True even if every waiting id had been answered before, so warmUp takes such a round as
        // a busy one.
        return true;
    }

private:
    std::filesystem::path folder_;
    worldserver::Pictures pictures_;
    std::set<int> asked_;
    std::set<int> answered_;
};

// Shared by the client's request hooks, which call request(), and by warmUp, which calls answer().
// Each buildScene puts a new one in place, with no ids marked as answered.
std::shared_ptr<WorldPictures> worldPictures;

// ---- character parts ----

// Every part the world knows, as it answers the client's part requests.
void deliverParts() {
    for (int16_t id : worldserver::looks::partIds()) {
        deliver(cmd::GET_DATA_PART, worldserver::msg::partRecord(worldserver::looks::part(id)));
        ++servedSoFar.parts;
    }
}

// A player of class 1 to 5 in the class's own head, hair and clothes, as the world dresses it.
void dress(int16_t id, int8_t clazz) {
    // The message names the player by id and kind, not by object; buildScene adds the player to
    // vecPlayers before it calls this.
    const worldserver::looks::ClassLook look = worldserver::looks::classLook(clazz);
    deliver(cmd::CHAR_WEARING,
            worldserver::msg::charWearing(id, worldserver::kind::PLAYER, look.head, look.hair, clazz));
}

// ---- decorations ----

// Animated decorations from the generated art: the pirate flag and two sea sparkles, each a
// strip of frames (logical size, frames stacked top to bottom).
struct Strip {
    const char* path;
    int w, h, frames;
};
const Strip kDecorations[] = {{"bg/pirate.png", 18, 15, 4}, {"bg/sea4.png", 24, 24, 4}, {"bg/sea7.png", 24, 24, 4}};

std::filesystem::path resFolder() {
    if (const char* dir = std::getenv("CORVESSA_RES_DIR")) return dir;
    return CORVESSA_DEFAULT_RES_DIR;
}

// Ids wrap around the three strips, so ids 0 and 3 both show the pirate flag. The body is the id,
// the template's length, the template, and then the picture's bytes with no length of their own,
// which is why the picture must come last.
void deliverDecoration(int id) {
    const Strip& s = kDecorations[static_cast<size_t>(id) % std::size(kDecorations)];
    BodyWriter data;
    data.byte(s.frames);
    // One cut of the strip per frame: its index, x, y, width and height. For a 24 by 24 strip the
    // y values are 0, 24, 48 and 72.
    for (int i = 0; i < s.frames; ++i) data.byte(i).byte(0).byte(s.h * i).byte(s.w).byte(s.h);
    data.shortv(s.frames);
    // Each frame holds one cut, shifted by half its width and its full height so that the
    // decoration stands on its bottom centre: the 18 by 15 flag is placed at (-9, -15).
    for (int i = 0; i < s.frames; ++i) data.byte(1).shortv(-s.w / 2).shortv(-s.h).byte(i);
    data.shortv(s.frames);
    for (int i = 0; i < s.frames; ++i) data.shortv(i);
    data.byte(0).byte(0);
    const Bytes tmpl = data.take();
    BodyWriter w;
    w.shortv(id).shortv(static_cast<int>(tmpl.size())).bytes(tmpl);
    w.bytes(readFile(resFolder() / ("x" + std::to_string(kZoom)) / s.path));
    deliver(cmd::EFF_AUTO, w.take());
    ++servedSoFar.decorations;
}

// ---- the map ----

// The world's harbour, repeated over the whole map: its tileset and cells.
void placeMap(const worldserver::MapDef& world, int w, int h) {
    // Three header bytes (width, height, tileset), then one byte per cell, row by row. The sides
    // are narrowed to int8_t, so 127 is the largest that keeps its value when read as signed.
    auto blob = std::make_shared<std::vector<int8_t>>(static_cast<size_t>(3 + w * h), 0);
    (*blob)[0] = static_cast<int8_t>(w);
    (*blob)[1] = static_cast<int8_t>(h);
    (*blob)[2] = world.tileset;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The remainders repeat the source map in both directions: with a source 40 cells
            // wide, x = 45 reads column 5.
            const size_t from = static_cast<size_t>((y % world.height) * world.width + x % world.width);
            (*blob)[static_cast<size_t>(3 + y * w + x)] = static_cast<int8_t>(world.cells[from]);
        }
    }
    LoadMap::loadmap(blob);
    LoadMap::isOnlineMap = true;
    LoadMap::idMap = world.id;
    LoadMap::specMap = LoadMap::MAP_NORMAL;
}

// The crowd stands inside the screen around the own player, so that every object paints.
int spotX(int i, int cx) { return cx - 240 + (i * 53) % 480; }
// Offsets run from -240 to 239 across and -120 to 119 down, inside the 512 by 275 logical screen.
// 53 shares no factor with 480, nor 29 with 240, so a pair of spots repeats only after 480
// indexes; i = 10 gives (cx - 190, cy - 70). Callers add different constants to i, which keeps the
// kinds of object from lining up on the same spots. The index must not be negative, or the
// remainder would leave the range.
int spotY(int i, int cy) { return cy - 120 + (i * 29) % 240; }

}  // namespace

std::string artFolder() {
    if (const char* dir = std::getenv("CORVESSA_SERVER_ART")) return dir;
    return (resFolder() / "server" / ("x" + std::to_string(kZoom))).string();
}

const Served& served() { return servedSoFar; }

void buildScene(const SceneSize& s) {
    // The reset has to come first, since everything below writes static state or appends to static
    // lists. The message modules follow before the first deliver().
    StaticState::resetAll();
    installMessageModules();
    servedSoFar = Served{};
    worldPictures = std::make_shared<WorldPictures>(artFolder());
    // Every slot shares the one picture server, and it is in place before the fonts, pictures and
    // screens are loaded.
    ObjectData::imageRequests.fill(worldPictures);
    // The same seed on each build makes the random draws start from the same sequence.
    CRes::r.r.seed(kSeed);
    mGraphics::zoomLevel = kZoom;
    // Logical size: 1024 by 550 at zoom 2 is 512 by 275, with halves of 256 and 137.
    MotherCanvas::w = kFrameW / kZoom;
    MotherCanvas::h = kFrameH / kZoom;
    MotherCanvas::hw = MotherCanvas::w / 2;
    MotherCanvas::hh = MotherCanvas::h / 2;
    // Fonts, pictures and screens, made as the client makes them when the game begins.
    CRes::loadSinCos();
    mFont::loadmFont();
    // assign() leaves null pointers in both bars of five, so the loop gives each slot a Hotkey of
    // its own.
    Player::hotkeyPlayer.assign(2, std::vector<std::shared_ptr<Hotkey>>(5));
    for (auto& bar : Player::hotkeyPlayer)
        for (auto& slot : bar) slot = std::make_shared<Hotkey>();
    LoadImageStatic::LoadAllImage();
    PictureSet::forgetAll();
    MainScreen::cameraMain = std::make_shared<Camera>();
    makeSubsystemScreens(subsystems());
    if (!GameScreenState::interfaceGame) GameScreenState::interfaceGame = std::make_shared<Interface_Game>();
    CanvasScreens::currentScreen = CanvasScreens::gameScr;
    MotherCanvas::timeNow = 1'000'000;
    MotherCanvas::gameTick = 1;
    MotherCanvas::lowGraphic = false;

    // The tables the world sends at login: the tile locks and the monster kinds.
    const worldserver::WorldContent content = worldserver::makeContent();
    constexpr auto kVietnamese = worldserver::Language::Vietnamese;
    {
        BodyWriter locks;
        // The leading 32 equals the number of bytes written after it, 16 rounds of two.
        locks.byte(32);
        for (int i = 0; i < 16; ++i) locks.byte(20).byte(30);
        deliver(cmd::GET_DATA, worldserver::msg::getData(kDataLockMap, locks.data()));
        deliver(cmd::GET_DATA, worldserver::msg::getData(
                                   kDataMonster, worldserver::msg::monsterTable(content.monsterTemplates,
                                                                                content.tableVersion, kVietnamese)));
        for (const auto& t : content.monsterTemplates) {
            BodyWriter b;
            b.byte(kMonsterTemplate).bytes(worldserver::msg::monsterTemplate(t, kVietnamese));
            deliver(cmd::CMD_GET_TEMPLATE, b.take());
        }
    }
    // The map goes in before the centre is worked out, because cx and cy come from LoadMap's size.
    placeMap(content.maps.front(), s.mapW, s.mapH);
    LoadMapScreen::isNextMap = true;

    const int cx = LoadMap::maxWMap / 2, cy = LoadMap::maxHMap / 2;
    auto me = std::make_shared<Player>();
    me->ID = 1;
    me->name = "Mira";
    me->x = me->toX = cx;
    me->y = me->toY = cy;
    me->isInfo = true;
    GameScreenState::player = me;
    // The furthest the camera may scroll. On a map 2400 wide the limit is 1888, and the camera
    // starts at 1200 - 256 = 944, with the player in the middle.
    LoadMap::limitW = LoadMap::maxWMap - MotherCanvas::w;
    LoadMap::limitH = LoadMap::maxHMap - MotherCanvas::h;
    MainScreen::cameraMain->setAll(LoadMap::limitW, LoadMap::limitH, cx - MotherCanvas::w / 2,
                                   cy - MotherCanvas::h / 2);
    GameScreenState::vecPlayers.addElement(me);
    deliverParts();
    dress(me->ID, 1);

    // One counter serves players, monsters, townsfolk, drops and pets, so no two objects made here
    // share an id, and starting at 100 keeps clear of the own player's 1.
    int id = 100;
    for (int i = 0; i < s.others; ++i) {
        auto o = std::make_shared<Other_Player>(static_cast<int16_t>(id++), MainObject::CAT_PLAYER,
                                                "Tomas" + std::to_string(i), spotX(i, cx), spotY(i, cy));
        o->isInfo = true;
        GameScreenState::vecPlayers.addElement(o);
        dress(o->ID, static_cast<int8_t>(1 + i % 5));
    }
    const auto& kinds = content.monsterTemplates;
    for (int i = 0; i < s.monsters; ++i) {
        // Kinds are dealt out in turn. The list must hold at least one kind when monsters are
        // asked for, as its size is the divisor.
        const auto& kind = kinds[static_cast<size_t>(i) % kinds.size()];
        // When no monster comes back, the id is still used up and the crowd is one smaller.
        if (auto m =
                MainMonster::createMonster(static_cast<int16_t>(id++), spotX(i + 7, cx), spotY(i + 3, cy), kind.id)) {
            m->Hp = m->maxHp = kind.maxHp;
            m->isInfo = true;
            GameScreenState::vecPlayers.addElement(m);
        }
    }
    // Townsfolk in the world's robes.
    std::vector<worldserver::NpcDef> folk;
    for (int i = 0; i < s.npcs; ++i) {
        worldserver::NpcDef n;
        n.id = static_cast<int16_t>(id++);
        n.name = {"Bến Sỏi " + std::to_string(i), ""};
        n.talkName = {"Nói chuyện", "Talk"};
        n.greeting = {"Chào", "Hello"};
        n.x = static_cast<int16_t>(spotX(i + 11, cx));
        n.y = static_cast<int16_t>(spotY(i + 5, cy));
        n.imageId = static_cast<int8_t>(i % 6);
        folk.push_back(n);
    }
    if (!folk.empty()) deliver(cmd::LIST_NPC, worldserver::msg::listNpc(folk, kVietnamese));
    // Each round makes one drop and one pet and takes two ids, so a count of 10 adds 20 objects.
    for (int i = 0; i < s.dropsAndPets; ++i) {
        auto d = std::make_shared<Item_Drop>(id++, 3, "Vỏ sò", spotX(i + 13, cx), spotY(i + 9, cy), i % 5, 0);
        GameScreenState::vecPlayers.addElement(d);
        auto p = std::make_shared<Pet>(static_cast<int16_t>(id++), me->ID, static_cast<int16_t>(i % 3), 0);
        p->x = p->toX = spotX(i + 17, cx);
        p->y = p->toY = spotY(i + 2, cy);
        GameScreenState::vecPlayers.addElement(p);
    }

    // 300 map items over the four layers, 30 of them animated, placed by the map loader from
    // an item blob as a change of map places them: eight templates (picture t, layer t % 4).
    constexpr int kItemPictures = 8;
    for (int t = 0; t < kItemPictures; ++t)
        LoadMap::hashMapItem.put(std::to_string(t),
                                 std::make_shared<MainItemMap>(t, t, 0, 0, std::vector<std::pair<int, int>>{}, t % 4));
    constexpr int kDecorationKinds = 6;
    // Asked for, as a decoration of the map asks for its template, then answered.
    for (int t = 0; t < kDecorationKinds; ++t) {
        EffectAuto::loadTemEff(t);
        deliverDecoration(t);
    }
    std::vector<int8_t> blob;
    // High byte first: 270 is written as 1 and 14.
    const auto putShort = [&](int v) {
        blob.push_back(static_cast<int8_t>(v >> 8));
        blob.push_back(static_cast<int8_t>(v));
    };
    // A count, then three shorts per item: template, column and row. Dividing by wTile turns the
    // pixel spots into cells.
    putShort(270);
    for (int i = 0; i < 270; ++i) {
        putShort(i % kItemPictures);
        putShort(spotX(i + 19, cx) / LoadMap::wTile);
        putShort(spotY(i + 23, cy) / LoadMap::wTile);
    }
    putShort(30);
    // The animated items are text pairs, key and value each led by a one-byte length, so both must
    // stay short. Item 7 has the key "d7" and a value that starts "7;1;", since 7 % 6 is 1.
    for (int i = 0; i < 30; ++i) {
        // id; picture; tile column; tile row; dx; dy; kind; value
        const std::string value = std::to_string(i) + ";" + std::to_string(i % kDecorationKinds) + ";" +
                                  std::to_string(spotX(i, cx) / 24) + ";" + std::to_string(spotY(i, cy) / 24) +
                                  ";0;-10;0;0";
        const std::string key = "d" + std::to_string(i);
        blob.push_back(static_cast<int8_t>(key.size()));
        blob.insert(blob.end(), key.begin(), key.end());
        blob.push_back(static_cast<int8_t>(value.size()));
        blob.insert(blob.end(), value.begin(), value.end());
    }
    LoadMap::load_ItemMap(std::make_shared<std::vector<int8_t>>(std::move(blob)));

    // 101 footprints on the ground.
    for (int i = 0; i < 101; ++i) {
        auto p = std::make_shared<Point>(spotX(i + 31, cx), spotY(i + 37, cy));
        p->subType = i % 2;
        p->frame = i % 3;
        GameScreen::vecEffOnMap.addElement(p);
    }

    // Thunder rain at its heaviest under a dragon sky, over a full-detail backdrop.
    CanvasScreens::mapBack = std::make_shared<MapBackGround>();
    CanvasScreens::mapBack->setBackGround(8, 200);
    GameScreen::setWeather(8, 4);
    CanvasScreens::mapBack->setSkyDragon();

    // The HUD: combo row, active effects, trigger counters, notices and the near list.
    Interface_Game::isCombo = true;
    Interface_Game::timeCombo = 1000;
    for (int i = 0; i < 10; ++i) {
        auto item = std::make_shared<MainItem>(4, static_cast<int16_t>(i), static_cast<int16_t>(i));
        Interface_Game::vecEffCurrent.addElement(item);
    }
    for (int i = 0; i < 20; ++i)
        Interface_Game::mCountKichAn.push_back(
            std::make_shared<MainItem>(4, static_cast<int16_t>(i), static_cast<int16_t>(100 + i)));
    for (int i = 0; i < 3; ++i)
        Interface_Game::addInfoServer(std::make_shared<InfoShowNotify>("Tàu buôn cập bến " + std::to_string(i), 0));
    // Starts at 1 to pass over the own player, who was added first, and takes at most five others,
    // or fewer when the list is short.
    for (int i = 1; i < 6 && i < GameScreenState::vecPlayers.size(); ++i)
        Interface_Game::vecfocus.addElement(GameScreenState::vecPlayers.elementAt(i));
    Interface_Game::timeShowNear = 1 << 30;
}

// The clock moves before the update, so the screen works with the new tick. gameTick runs from 0
// to 11999 and wraps; 12000 divides by 4, so the quarter tick runs evenly from 0 to 2999.
void step(GameScreen& screen) {
    MotherCanvas::gameTick = (MotherCanvas::gameTick + 1) % 12000;
    CanvasDisplay::gameTickChia4 = MotherCanvas::gameTick / 4;
    MotherCanvas::timeNow += 40;
    screen.update();
}

// Runs at least 5 and at most 20 rounds. A quiet round before the fifth does not end it, because
// objects may ask for more once they have taken up earlier answers; from the fifth on, the first
// round with nothing waiting does.
void warmUp(GameScreen& screen) {
    // A frame asks for what it misses; the answers come before the next, as from a near server.
    for (int round = 0; round < 20; ++round) {
        topUp(200, 40);
        step(screen);
        mGraphics g;
        screen.paint(g);
        if (!worldPictures || !worldPictures->answer()) {
            if (round >= 4) break;
        }
    }
}

// Counts what is still alive and adds only the difference, so calling it on a full crowd changes
// nothing. Without a player the spots are laid around (0, 0).
void topUp(int effects, int numbers) {
    const auto me = GameScreenState::player;
    const int cx = me ? me->x : 0, cy = me ? me->y : 0;
    int k = 0;
    int live = 0;
    for (const auto& e : GameScreen::vecEffect) {
        if (e && !e->isStop && !e->isRemove) ++live;
    }
    // Ended effects give their places to new ones, as in the game screen.
    for (; live < effects; ++live, ++k) {
        auto e = std::make_shared<Effect_End>(k % 8, 0, spotX(k + 41, cx), spotY(k + 43, cy), k % 4, nullptr);
        // An index inside the list is a place that can be reused; any other means there is none
        // and the list grows.
        const int at = GameScreen::find_Index_Stop(GameScreen::vecEffect);
        if (at < GameScreen::vecEffect.size()) {
            GameScreen::vecEffect.setElementAt(e, at);
        } else {
            GameScreen::vecEffect.addElement(e);
        }
    }
    // k carries on from the effects, so after three new effects the first number reads "-103". The
    // loop relies on each call making VecNum longer.
    while (GameScreen::VecNum.size() < numbers) {
        GameScreen::addEffectNum("-" + std::to_string(100 + k), spotX(k, cx), spotY(k, cy), static_cast<int8_t>(k % 4));
        ++k;
    }
}

}  // namespace stress
