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

// ---- the same pictures straight through SDL ----

// One picture drawn, in real pixels: source and destination rectangles and the flips.
struct Blit {
    const Image* image;
    SDL_Rect src, dst;
    SDL_RendererFlip flip;
    double angle;
};

void offsetFor(int anchor, int W, int H, int& dx, int& dy) {
    const int hw = W / 2, hh = H / 2;
    dx = 0;
    dy = 0;
    if (anchor & mGraphics::HCENTER) dx = hw;
    if (anchor & mGraphics::RIGHT) dx = W;
    if (anchor & mGraphics::VCENTER) dy = hh;
    if (anchor & mGraphics::BOTTOM) dy = H;
}

// Draws as usual and notes each picture's rectangles in real pixels.
class Recorder : public mGraphics {
public:
    std::vector<Blit> blits;
    int texts = 0;

    void drawImage(const std::shared_ptr<mImage>& img, int x, int y, int anchor) override {
        if (img && img->image)
            note(img, 0, 0, mImage::getImageWidth(img->image), mImage::getImageHeight(img->image), 0, x, y, anchor, 0);
        mGraphics::drawImage(img, x, y, anchor);
    }
    void drawRegion(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, int transform, float x, float y,
                    int anchor) override {
        note(img, x0, y0, w, h, transform, x, y, anchor, 0);
        mGraphics::drawRegion(img, x0, y0, w, h, transform, x, y, anchor);
    }
    void drawRegionRot(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, float x, float y, bool flipX,
                       float rotateDeg, int anchor, float scaleW, float scaleH) override {
        note(img, x0, y0, static_cast<int>(w * scaleW), static_cast<int>(h * scaleH), flipX ? TRANS_MIRROR : 0, x, y,
             anchor, rotateDeg);
        mGraphics::drawRegionRot(img, x0, y0, w, h, x, y, flipX, rotateDeg, anchor, scaleW, scaleH);
    }
    void drawString(const std::string& st, int x, int y, const platform::TextStyle& style) override {
        ++texts;
        mGraphics::drawString(st, x, y, style);
    }

private:
    void note(const std::shared_ptr<mImage>& img, int x0, int y0, int w, int h, int transform, float x, float y,
              int anchor, float angle) {
        if (!img || !img->image || !img->image->texture || w <= 0 || h <= 0) return;
        const int z = zoomLevel;
        int dx, dy;
        offsetFor(anchor, z * w, z * h, dx, dy);
        const SDL_Rect src{z * x0, z * y0, z * w, z * h};
        const SDL_Rect dst{static_cast<int>(z * x) + getTranslateX() - dx, static_cast<int>(z * y) + getTranslateY() - dy,
                           z * w, z * h};
        const auto flip = transform == TRANS_MIRROR ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        blits.push_back({img->image.get(), src, dst, flip, angle});
    }
};

// The recorded pictures drawn by SDL's software renderer into a frame of its own, each from
// a texture of the same size and blending.
class RawReplay {
public:
    explicit RawReplay(const std::vector<Blit>& blits) : blits_(blits) {
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(frame_);
        for (const auto& b : blits_) {
            if (textures_.count(b.image)) continue;
            const int w = std::max(1, b.image->w), h = std::max(1, b.image->h);
            std::vector<uint32_t> px(static_cast<size_t>(w * h));
            for (int i = 0; i < w * h; ++i) px[static_cast<size_t>(i)] = (i % 7 == 0 ? 0x80u : 0xFFu) << 24 | (i * 2654435761u >> 8);
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            textures_[b.image] = t;
        }
    }
    // One view-wide fill of a colour, the way the paint makes fills (a stretched 1×1 texture),
    // and as SDL's own rectangle fill.
    void fillAsStretchedTexture() {
        if (!pixel_) {
            const uint32_t px = 0xFF4A7AB0;
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(&px), 1, 1, 32, 4,
                                                                SDL_PIXELFORMAT_ARGB8888);
            pixel_ = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            SDL_SetTextureBlendMode(pixel_, SDL_BLENDMODE_NONE);  // opaque, as the platform makes it
        }
        const SDL_Rect src{0, 0, 1, 1}, dst{0, 0, kFrameW, kFrameH};
        SDL_RenderCopy(renderer_, pixel_, &src, &dst);
        SDL_RenderFlush(renderer_);
    }
    void fillAsRect() {
        SDL_SetRenderDrawColor(renderer_, 0x4A, 0x7A, 0xB0, 0xFF);
        SDL_RenderFillRect(renderer_, nullptr);
        SDL_RenderFlush(renderer_);
    }
    ~RawReplay() {
        if (pixel_) SDL_DestroyTexture(pixel_);
        for (auto& [_, t] : textures_) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(frame_);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
        SDL_RenderClear(renderer_);
        for (const auto& b : blits_) {
            SDL_Texture* t = textures_[b.image];
            if (b.flip == SDL_FLIP_NONE && b.angle == 0) {
                SDL_RenderCopy(renderer_, t, &b.src, &b.dst);
            } else {
                SDL_RenderCopyEx(renderer_, t, &b.src, &b.dst, b.angle, nullptr, b.flip);
            }
        }
        SDL_RenderFlush(renderer_);
    }

private:
    const std::vector<Blit>& blits_;
    SDL_Surface* frame_;
    SDL_Renderer* renderer_;
    std::map<const Image*, SDL_Texture*> textures_;
    SDL_Texture* pixel_ = nullptr;
};

// One frame recorded once; ours is the paint of the frozen scene again and again, raw its
// pictures replayed, both in the same run.
void BM_OursBesideRaw(benchmark::State& state) {
    auto& out = headless();
    buildScene(kFull);
    GameScreen& screen = *GameCanvas::gameScr;
    for (int i = 0; i < 5; ++i) step(screen);
    topUp(200, 40);
    Recorder rec;
    out.renderer->clear(0xFF000000);
    screen.paint(rec);
    out.renderer->present();
    // CORVESSA_FRAME_PNG=file keeps the recorded frame, to see what the scene holds.
    if (const char* png = std::getenv("CORVESSA_FRAME_PNG")) out.renderer->savePng(png);
    RawReplay raw(rec.blits);
    double ours = 0, rawTime = 0, fillTexture = 0, fillRect = 0;
    for (auto _ : state) {
        out.renderer->clear(0xFF000000);
        const auto t0 = Clock::now();
        mGraphics g;
        screen.paint(g);
        out.renderer->present();
        const auto t1 = Clock::now();
        raw.draw();
        const auto t2 = Clock::now();
        raw.fillAsStretchedTexture();
        const auto t3 = Clock::now();
        raw.fillAsRect();
        const auto t4 = Clock::now();
        ours += seconds(t0, t1);
        rawTime += seconds(t1, t2);
        fillTexture += seconds(t2, t3);
        fillRect += seconds(t3, t4);
        state.SetIterationTime(seconds(t0, t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["raw_ms"] = rawTime / n * 1e3;
    state.counters["ours_per_raw"] = rawTime > 0 ? ours / rawTime : 0;
    state.counters["view_fill_texture_ms"] = fillTexture / n * 1e3;
    state.counters["view_fill_rect_ms"] = fillRect / n * 1e3;
    state.counters["pictures"] = static_cast<double>(rec.blits.size());
    state.counters["texts"] = rec.texts;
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
