// One in-game frame of a crowded map in the software renderer: the game screen's update and
// paint timed together and apart, the same frame's pictures replayed straight through SDL,
// the growth with the crowd, the worst route search and the peak memory of the run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RouteMaps.h"
#include "base/CRes.h"
#include "base/Point.h"
#include "base/StaticState.h"
#include "effects/Effect_End.h"
#include "engine/Image.h"
#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "account/LoadImageStatic.h"
#include "engine/mFont.h"
#include "items/MainItem.h"
#include "world/Hotkey.h"
#include "platform/DataFolder.h"
#include "platform/DrawRecord.h"
#include "platform/Renderer.h"
#include "platform/ThreadName.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "scene/MapBackGround.h"
#include "shell/ShellHooks.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"
#include "world/MainItemMap.h"
#include "world/Item_Drop.h"
#include "world/MainMonster.h"
#include "world/NPC.h"
#include "world/Other_Player.h"
#include "world/Pet.h"
#include "world/Player.h"

namespace {

constexpr int kFrameW = 1024;
constexpr int kFrameH = 550;
constexpr int kZoom = 2;
constexpr uint32_t kSeed = 20261229;

// ---- the scene ----

struct SceneSize {
    int mapW, mapH;
    int others, monsters, npcs, dropsAndPets;
};

void placeMap(int w, int h) {
    auto blob = std::make_shared<std::vector<int8_t>>(static_cast<size_t>(3 + w * h), 0);
    (*blob)[0] = static_cast<int8_t>(w);
    (*blob)[1] = static_cast<int8_t>(h);
    (*blob)[2] = 1;
    for (int i = 0; i < w * h; ++i) (*blob)[static_cast<size_t>(3 + i)] = static_cast<int8_t>(1 + i % 7);
    LoadMap::loadmap(blob);
    LoadMap::mapType.assign(static_cast<size_t>(w * h), LoadMap::T_MAP_NORMAL);
    LoadMap::isOnlineMap = true;
    LoadMap::idMap = 21;
    LoadMap::specMap = LoadMap::MAP_NORMAL;
}

// The crowd stands inside the screen around the own player, so that every object paints.
int spotX(int i, int cx) { return cx - 240 + (i * 53) % 480; }
int spotY(int i, int cy) { return cy - 120 + (i * 29) % 240; }

void buildScene(const SceneSize& s) {
    StaticState::resetAll();
    CRes::r.r.seed(kSeed);
    mGraphics::zoomLevel = kZoom;
    MotherCanvas::w = kFrameW / kZoom;
    MotherCanvas::h = kFrameH / kZoom;
    MotherCanvas::hw = MotherCanvas::w / 2;
    MotherCanvas::hh = MotherCanvas::h / 2;
    // Fonts, the interface pictures and the HUD, as the client has them once in game.
    CRes::loadSinCos();
    mFont::loadmFont();
    GameScreen::interfaceGame = std::make_shared<Interface_Game>();
    LoadImageStatic::LoadAllImage();
    Player::hotkeyPlayer.assign(2, std::vector<std::shared_ptr<Hotkey>>(5));
    for (auto& bar : Player::hotkeyPlayer)
        for (auto& slot : bar) slot = std::make_shared<Hotkey>();
    GameCanvas::gameScr = std::make_shared<GameScreen>();
    GameCanvas::currentScreen = GameCanvas::gameScr;
    GameCanvas::timeNow = 1'000'000;
    GameCanvas::gameTick = 1;
    GameCanvas::lowGraphic = false;
    placeMap(s.mapW, s.mapH);
    MainScreen::cameraMain = std::make_shared<Camera>();

    const int cx = LoadMap::maxWMap / 2, cy = LoadMap::maxHMap / 2;
    auto me = std::make_shared<Player>();
    me->ID = 1;
    me->name = "Mira";
    me->x = me->toX = cx;
    me->y = me->toY = cy;
    me->isInfo = true;
    GameScreen::player = me;
    LoadMap::limitW = LoadMap::maxWMap - MotherCanvas::w;
    LoadMap::limitH = LoadMap::maxHMap - MotherCanvas::h;
    MainScreen::cameraMain->setAll(LoadMap::limitW, LoadMap::limitH, cx - MotherCanvas::w / 2, cy - MotherCanvas::h / 2);
    GameScreen::vecPlayers.addElement(me);

    int id = 100;
    for (int i = 0; i < s.others; ++i) {
        auto o = std::make_shared<Other_Player>(static_cast<int16_t>(id++), MainObject::CAT_PLAYER,
                                                "Tomas" + std::to_string(i), spotX(i, cx), spotY(i, cy));
        o->isInfo = true;
        GameScreen::vecPlayers.addElement(o);
    }
    for (int i = 0; i < s.monsters; ++i) {
        auto m = std::make_shared<MainMonster>(static_cast<int16_t>(id++), spotX(i + 7, cx), spotY(i + 3, cy));
        m->isInfo = true;
        GameScreen::vecPlayers.addElement(m);
    }
    for (int i = 0; i < s.npcs; ++i) {
        auto n = std::make_shared<NPC>("Bến Sỏi " + std::to_string(i), "Chào", static_cast<int16_t>(id++),
                                       static_cast<int16_t>(spotX(i + 11, cx)), static_cast<int16_t>(spotY(i + 5, cy)), 1,
                                       1, 0);
        GameScreen::vecPlayers.addElement(n);
    }
    for (int i = 0; i < s.dropsAndPets; ++i) {
        auto d = std::make_shared<Item_Drop>(id++, 3, "Vỏ sò", spotX(i + 13, cx), spotY(i + 9, cy), i % 5, 0);
        GameScreen::vecPlayers.addElement(d);
        auto p = std::make_shared<Pet>(static_cast<int16_t>(id++), me->ID, static_cast<int16_t>(i % 3), 0);
        p->x = p->toX = spotX(i + 17, cx);
        p->y = p->toY = spotY(i + 2, cy);
        GameScreen::vecPlayers.addElement(p);
    }

    // 300 map items over the four layers, 30 of them animated, placed by the map loader from
    // an item blob as a change of map places them: twelve templates (picture t, layer t % 4).
    for (int t = 0; t < 12; ++t)
        LoadMap::hashMapItem.put(std::to_string(t), std::make_shared<MainItemMap>(t, t, 0, 0,
                                                                                  std::vector<std::pair<int, int>>{}, t % 4));
    std::vector<int8_t> blob;
    const auto putShort = [&](int v) {
        blob.push_back(static_cast<int8_t>(v >> 8));
        blob.push_back(static_cast<int8_t>(v));
    };
    putShort(270);
    for (int i = 0; i < 270; ++i) {
        putShort(i % 12);
        putShort(spotX(i + 19, cx) / LoadMap::wTile);
        putShort(spotY(i + 23, cy) / LoadMap::wTile);
    }
    putShort(30);
    for (int i = 0; i < 30; ++i) {
        // id; picture; tile column; tile row; dx; dy; kind; value
        const std::string value = std::to_string(i) + ";" + std::to_string(i % 6) + ";" +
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
    GameCanvas::mapBack = std::make_shared<MapBackGround>();
    GameCanvas::mapBack->setBackGround(8, 200);
    GameScreen::setWeather(8, 4);
    GameCanvas::mapBack->setSkyDragon();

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
    for (int i = 1; i < 6 && i < GameScreen::vecPlayers.size(); ++i)
        Interface_Game::vecfocus.addElement(GameScreen::vecPlayers.elementAt(i));
    Interface_Game::timeShowNear = 1 << 30;
}

// Live effects and floating numbers end as they play; each frame is topped up to the same
// crowd before it is timed.
void topUp(int effects, int numbers) {
    const auto me = GameScreen::player;
    const int cx = me ? me->x : 0, cy = me ? me->y : 0;
    int k = 0;
    int live = 0;
    for (const auto& e : GameScreen::vecEffect) {
        if (e && !e->isStop && !e->isRemove) ++live;
    }
    // Ended effects give their places to new ones, as in the game screen.
    for (; live < effects; ++live, ++k) {
        auto e = std::make_shared<Effect_End>(k % 8, 0, spotX(k + 41, cx), spotY(k + 43, cy), k % 4, nullptr);
        const int at = GameScreen::find_Index_Stop(GameScreen::vecEffect);
        if (at < GameScreen::vecEffect.size()) {
            GameScreen::vecEffect.setElementAt(e, at);
        } else {
            GameScreen::vecEffect.addElement(e);
        }
    }
    while (GameScreen::VecNum.size() < numbers) {
        GameScreen::addEffectNum("-" + std::to_string(100 + k), spotX(k, cx), spotY(k, cy), static_cast<int8_t>(k % 4));
        ++k;
    }
}

void step(GameScreen& screen) {
    GameCanvas::gameTick = (GameCanvas::gameTick + 1) % 12000;
    GameCanvas::gameTickChia4 = GameCanvas::gameTick / 4;
    GameCanvas::timeNow += 40;
    screen.update();
}

struct Headless {
    std::unique_ptr<platform::Renderer> renderer = platform::Renderer::createHeadless(kFrameW, kFrameH);
    Headless() { renderer->makeCurrent(); }
};

Headless& headless() {
    static Headless h;
    return h;
}

// The machine is shared: the time this thread spent on a core, not the wall clock.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};
double seconds(double a, double b) { return b - a; }

// ---- the frame, whole and in parts ----

enum class Part { Frame, Update, Paint };

void runFrames(benchmark::State& state, const SceneSize& s, Part part, bool backdrop = true) {
    auto& out = headless();
    buildScene(s);
    if (!backdrop) GameCanvas::mapBack = nullptr;
    GameScreen& screen = *GameCanvas::gameScr;
    for (int i = 0; i < 5; ++i) step(screen);  // first frames load pictures
    for (auto _ : state) {
        topUp(200, 40);
        out.renderer->clear(0xFF000000);
        const auto t0 = Clock::now();
        if (part != Part::Paint) step(screen);
        const auto t1 = Clock::now();
        if (part != Part::Update) {
            mGraphics g;
            screen.paint(g);
            out.renderer->present();
        }
        const auto t2 = Clock::now();
        state.SetIterationTime(part == Part::Paint ? seconds(t1, t2) : seconds(t0, t2));
    }
    state.counters["objects"] = GameScreen::vecPlayers.size();
    state.counters["effects"] = GameScreen::vecEffect.size();
}

const SceneSize kFull{127, 127, 100, 100, 10, 20};
const SceneSize kSmallMap{60, 40, 100, 100, 10, 20};

void BM_Frame(benchmark::State& st) { runFrames(st, kFull, Part::Frame); }
void BM_FrameSmallMap(benchmark::State& st) { runFrames(st, kSmallMap, Part::Frame); }
void BM_UpdateOnly(benchmark::State& st) { runFrames(st, kFull, Part::Update); }
void BM_PaintOnly(benchmark::State& st) { runFrames(st, kFull, Part::Paint); }
// The paint with the backdrop left out, to see its share.
void BM_PaintNoBackdrop(benchmark::State& st) { runFrames(st, kFull, Part::Paint, false); }
BENCHMARK(BM_PaintNoBackdrop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
// Objects split evenly between other players and monsters.
void BM_FrameByObjects(benchmark::State& st) {
    const int n = static_cast<int>(st.range(0));
    runFrames(st, SceneSize{127, 127, n / 2, n - n / 2, 0, 0}, Part::Frame);
}
BENCHMARK(BM_Frame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FrameSmallMap)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_UpdateOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PaintOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FrameByObjects)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ---- the same frame straight through SDL ----

// One frame recorded once, every call the renderer hands to SDL; ours is the paint of the
// frozen scene again and again, raw the recorded calls replayed on the same renderer, in turns.
void BM_OursBesideRaw(benchmark::State& state) {
    auto& out = headless();
    buildScene(kFull);
    GameScreen& screen = *GameCanvas::gameScr;
    for (int i = 0; i < 5; ++i) step(screen);
    topUp(200, 40);
    const auto paintOurs = [&] {
        mGraphics g;
        screen.paint(g);
        out.renderer->present();
    };
    platform::DrawRecord record;
    out.renderer->clear(0xFF000000);
    out.renderer->setRecord(&record);
    paintOurs();
    out.renderer->setRecord(nullptr);
    const std::vector<uint32_t> oursPixels = out.renderer->readPixels();
    // CORVESSA_FRAME_PNG=file keeps the recorded frame, to see what the scene holds.
    if (const char* png = std::getenv("CORVESSA_FRAME_PNG")) out.renderer->savePng(png);
    out.renderer->clear(0xFF000000);
    record.replay(*out.renderer);
    if (out.renderer->readPixels() != oursPixels) {
        state.SkipWithError("the replayed calls draw another frame than ours");
        return;
    }
    double ours = 0, raw = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double o = 0, r = 0;
        for (int turn = 0; turn < 2; ++turn) {
            out.renderer->clear(0xFF000000);
            const auto t0 = Clock::now();
            if ((turn == 0) == oursFirst) {
                paintOurs();
                o = seconds(t0, Clock::now());
            } else {
                record.replay(*out.renderer);
                r = seconds(t0, Clock::now());
            }
        }
        oursFirst = !oursFirst;
        ours += o;
        raw += r;
        state.SetIterationTime(o);
    }
    const double n = static_cast<double>(state.iterations());
    using Kind = platform::DrawCall::Kind;
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["raw_ms"] = raw / n * 1e3;
    state.counters["ours_per_raw"] = raw > 0 ? ours / raw : 0;
    state.counters["pictures"] = static_cast<double>(record.count(Kind::Picture));
    state.counters["texts"] = static_cast<double>(record.count(Kind::Text));
    state.counters["fills"] = static_cast<double>(record.count(Kind::Fill));
    state.counters["lines"] = static_cast<double>(record.count(Kind::Line));
    state.counters["clips"] = static_cast<double>(record.count(Kind::Clip));
}
BENCHMARK(BM_OursBesideRaw)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ---- the worst route search, as the route bench has it ----

void BM_RouteSearchUnreachable127(benchmark::State& state) {
    benchmaps::unreachableRouteMap();
    for (auto _ : state) {
        auto r = LoadMap::updateFindRoad(0, 0, 126, 126, 2000, nullptr);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_RouteSearchUnreachable127)->Unit(benchmark::kMillisecond);

// Peak resident memory of the whole run so far, the scene built and painted.
void BM_PeakRss(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_rss_mb"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_PeakRss)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Records load on the spot on the thread named Main, and go to a folder of the run's own.
    platform::ThreadName::setCurrent("Main");
    const auto records = std::filesystem::temp_directory_path() / ("corvessa-frame-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(records);
    platform::DataFolder::setOverride(records.string());
    ShellHooks::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(records, ec);
    return 0;
}
