#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/MotherCanvas.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "net/RequestCapture.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "support/MessageModules.h"
#include "support/WorldBodies.h"
#include "ui/GameCanvas.h"
#include "ui/MainDialog.h"
#include "ui/MainScreen.h"
#include "ui/Menu.h"
#include "ui/QuickMenu.h"
#include "ui/iCommand.h"
#include "ui/TabTestSupport.h"
#include "ui/text/T.h"
#include "world/Player.h"
#include "worldserver/engine/Commands.h"
#include "worldserver/engine/Npcs.h"
#include "worldserver/engine/Pictures.h"
#include "worldserver/engine/World.h"
#include "worldserver/transport/Wire.h"

// Every window the local world opens, at the logical screens of the three window sizes a
// player meets (1024 x 550 at zoom 2, 1280 x 720 at zoom 3, 600 x 355 at zoom 1): each NPC's
// talk, every entry of its menus and of the menus those open, the world's answer delivered
// through the dispatcher. Whatever it opens (a dialog, a sub-dialog, a menu, a screen) is
// painted through its own paint, and every picture and text it draws lies on the screen.
namespace {

namespace ws = worldserver;
using ws::BodyReader, ws::BodyWriter, ws::Outgoing;

struct Canvas {
    int w, h, zoom;
    std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// A drawing context that draws nothing and notes every picture and text whose visible part
// leaves the logical screen. A clip set by the painter hides what lies outside it; the clip
// of the whole screen hides nothing, since off the screen is exactly what is looked for.
class BoundsGraphics : public mGraphics {
public:
    std::vector<std::string> outside;
    // For a column that scrolls: what lies wholly past the bottom (at the top of its scroll) or
    // wholly above the top (at its end) is reached by scrolling.
    bool pastBottomScrolls = false, aboveTopScrolls = false;
    int pictures = 0, texts = 0;

    void drawImage(const std::shared_ptr<mImage>& img, int x, int y, int anchor) override {
        if (!img) return;
        check("picture", placed(x, y, mImage::getImageWidth(img->image), mImage::getImageHeight(img->image), anchor));
    }
    void drawRegion(const std::shared_ptr<mImage>&, int, int, int w, int h, int transform, float x, float y,
                    int anchor) override {
        if (transform >= 4) std::swap(w, h);
        check("picture", placed(static_cast<int>(x), static_cast<int>(y), w, h, anchor));
    }
    void drawRegionRot(const std::shared_ptr<mImage>&, int, int, int w, int h, float x, float y, bool, float,
                       int anchor, float scaleW, float scaleH) override {
        check("picture", placed(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w * scaleW),
                                static_cast<int>(h * scaleH), anchor));
    }
    void drawString(const std::string& st, int x, int y, const platform::TextStyle& style) override {
        if (st.empty()) return;
        int tw = 0, th = 0;
        if (!style.measure(st, tw, th)) return;
        const int z = std::max(1, zoomLevel);
        tw /= z;
        th /= z;
        const int box = MotherCanvas::w;
        int left = x;
        if (style.align == platform::TextStyle::Align::UpperCenter) left = x + box / 2 - tw / 2;
        if (style.align == platform::TextStyle::Align::UpperRight) left = x + box - tw;
        check("text \"" + st + "\"", Rect{left + getTranslateX(), y + getTranslateY(), tw, th});
    }

private:
    Rect placed(int x, int y, int w, int h, int anchor) const {
        if (anchor & HCENTER) x -= w / 2;
        if (anchor & RIGHT) x -= w;
        if (anchor & VCENTER) y -= h / 2;
        if (anchor & BOTTOM) y -= h;
        return Rect{x + getTranslateX(), y + getTranslateY(), w, h};
    }
    void check(const std::string& what, Rect r) {
        if (r.w <= 0 || r.h <= 0) return;
        ++(what == "picture" ? pictures : texts);
        const int z = std::max(1, zoomLevel);
        if (isClip) {
            const int tx = isTranslate ? clipTX : 0, ty = isTranslate ? clipTY : 0;
            const Rect c{(clipX + tx) / z, (clipY + ty) / z, clipW / z, clipH / z};
            const bool whole = c.x <= 0 && c.y <= 0 && c.x + c.w >= MotherCanvas::w && c.y + c.h >= MotherCanvas::h;
            if (!whole) {
                const int x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
                const int x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
                if (x1 <= x0 || y1 <= y0) return;
                r = Rect{x0, y0, x1 - x0, y1 - y0};
            }
        }
        // A pixel of slack for the fonts' rounding.
        if (r.x >= -1 && r.y >= -1 && r.x + r.w <= MotherCanvas::w + 1 && r.y + r.h <= MotherCanvas::h + 1) return;
        const bool across = r.x >= -1 && r.x + r.w <= MotherCanvas::w + 1;
        if (across && pastBottomScrolls && r.y >= MotherCanvas::h) return;
        if (across && aboveTopScrolls && r.y + r.h <= 0) return;
        std::ostringstream s;
        s << what << " at (" << r.x << ", " << r.y << ") " << r.w << " x " << r.h;
        outside.push_back(s.str());
    }
};

class WorldWindowsFitTest : public tabtest::TabFixture, public ::testing::WithParamInterface<Canvas> {
protected:
    void SetUp() override {
        TabFixture::SetUp();
        const Canvas c = GetParam();
        mGraphics::zoomLevel = c.zoom;
        canvasfake::setScreen(c.w, c.h);
        measure();
        loadFonts();
        T::loadT();
        testsupport::installMessageModules();
        GameScreenState::player = std::make_shared<Player>();
        CanvasScreens::gameScr->Show();
    }
    void TearDown() override {
        closeAll();
        GameScreenState::player.reset();
        TabFixture::TearDown();
    }
    static void closeAll() {
        if (CanvasScreens::currentScreen && CanvasScreens::currentScreen != CanvasScreens::gameScr)
            CanvasScreens::currentScreen->lastScreen.reset();
        CanvasScreens::currentDialog = nullptr;
        CanvasScreens::subDialog = nullptr;
        if (CanvasScreens::menuCur) CanvasScreens::menuCur->isShowMenu = false;
        CanvasScreens::gameScr->Show();
    }

    // What is open now, each painted alone.
    std::vector<std::pair<std::string, std::vector<std::string>>> openWindows() {
        std::vector<std::pair<std::string, std::vector<std::string>>> out;
        const auto paintAlone = [&](const std::string& what, const std::function<void(mGraphics&)>& paint,
                                    int scrolls = 0) {
            // The money strip all the way down: it slides in from above the screen and back
            // out on purpose.
            Interface_Game::yEffShowMoney = 0;
            Interface_Game::tickeffShowMoney = 1;
            BoundsGraphics g;
            g.pastBottomScrolls = scrolls == 1;
            g.aboveTopScrolls = scrolls == 2;
            CanvasDisplay::resetTrans(g);
            paint(g);
            out.emplace_back(
                what + " (" + std::to_string(g.pictures) + " pictures, " + std::to_string(g.texts) + " texts)",
                g.outside);
        };
        const auto screen = CanvasScreens::currentScreen;
        if (screen && screen != CanvasScreens::gameScr) {
            // The screen alone, without the world it stands over.
            auto behind = screen->lastScreen;
            screen->lastScreen.reset();
            paintAlone(std::string("screen ") + typeid(*screen).name(), [&](mGraphics& g) { screen->paint(g); });
            screen->lastScreen = behind;
        }
        if (const auto sub = CanvasScreens::subDialog)
            paintAlone(std::string("sub-dialog ") + typeid(*sub).name(), [&](mGraphics& g) { sub->paint(g); });
        if (const auto d = CanvasScreens::currentDialog)
            paintAlone(std::string("dialog ") + typeid(*d).name(), [&](mGraphics& g) { d->paint(g); });
        else if (const auto quick = std::dynamic_pointer_cast<QuickMenu>(CanvasScreens::menuCur);
                 quick && quick->isShowMenu) {
            // The quick menu's column scrolls: at the top of its scroll and at its end.
            paintAlone(
                "quick menu", [&](mGraphics& g) { quick->paintMenu(g); }, 1);
            const int at = quick->list.cmx;
            quick->list.cmx = quick->list.cmtoX = quick->list.cmxLim;
            paintAlone(
                "quick menu scrolled to its end", [&](mGraphics& g) { quick->paintMenu(g); }, 2);
            quick->list.cmx = quick->list.cmtoX = at;
        } else if (const auto m = CanvasScreens::menuCur; m && m->isShowMenu)
            paintAlone("menu", [&](mGraphics& g) { m->paintMenu(g); });
        return out;
    }
    // A few ticks, so that windows that open or slide in stand where they stay.
    void settle() {
        for (int i = 0; i < 40; ++i) canvas->update();
    }
};

// One way through an NPC's menus: the entries chosen, each in the menu it was offered in.
struct Pick {
    int8_t menu, entry;
};

struct TalkMenu {
    int8_t id = 0;
    int entries = 0;
};
// The talk menus among the world's answers.
std::vector<TalkMenu> menusIn(const std::vector<Outgoing>& out) {
    std::vector<TalkMenu> menus;
    for (const auto& o : out) {
        if (o.command != ws::cmd::DYNAMIC_MENU) continue;
        BodyReader r(o.body);
        r.byte();
        r.shortv();
        TalkMenu m;
        m.id = r.byte();
        r.utf();
        m.entries = r.byte();
        if (r.ok()) menus.push_back(m);
    }
    return menus;
}

bool changesMap(const std::vector<Outgoing>& out) {
    return std::any_of(out.begin(), out.end(), [](const Outgoing& o) { return o.command == ws::cmd::CHANGE_MAP; });
}

TEST_P(WorldWindowsFitTest, EveryWindowOfTheWorldsPeopleStandsOnTheScreen) {
    ws::Pictures pictures;
    std::vector<std::string> faults;
    int windows = 0;
    std::string seen;
    for (const ws::NpcRow& npc : ws::npcRows()) {
        std::vector<Outgoing> people;
        // A fresh world for every way, so that one choice never changes what the next finds.
        const auto walk = [&](const std::vector<Pick>& picks) {
            ws::World world(ws::makeContent(), 3, pictures);
            world.handle(0, ws::cmd::LOGIN, worldbodies::loginBody());
            world.placeCharacter(1, npc.mapId, npc.x, npc.y);
            // The map's people, so that a talk box finds its speaker.
            people = worldbodies::of(world.handle(0, ws::cmd::CHANGE_MAP, worldbodies::mapReadyBody(npc.mapId)),
                                     ws::cmd::LIST_NPC);
            auto out = world.handle(0, ws::cmd::SHOP_NPC, BodyWriter().shortv(npc.id).take());
            for (const Pick& p : picks)
                out = world.handle(0, ws::cmd::DYNAMIC_MENU,
                                   BodyWriter().shortv(npc.id).byte(p.menu).byte(p.entry).take());
            return out;
        };
        std::function<void(const std::vector<Pick>&, int)> visit = [&](const std::vector<Pick>& picks, int depth) {
            const auto out = walk(picks);
            std::string way = npc.name.vi;
            for (const Pick& p : picks) way += " > " + std::to_string(p.menu) + "." + std::to_string(p.entry);
            if (!changesMap(out)) {
                closeAll();
                for (const auto& o : people) requests::deliver(o.command, o.body);
                for (const auto& o : out) requests::deliver(o.command, o.body);
                settle();
                for (const auto& [what, outside] : openWindows()) {
                    ++windows;
                    seen += way + ": " + what + "\n";
                    // One line a window: its first draw off the screen.
                    if (!outside.empty()) faults.push_back(way + ": " + what + ": " + outside.front());
                }
            }
            if (depth >= 3) return;
            for (const TalkMenu& m : menusIn(out)) {
                for (int e = 0; e < m.entries; ++e) {
                    auto next = picks;
                    next.push_back({m.id, static_cast<int8_t>(e)});
                    visit(next, depth + 1);
                }
            }
        };
        visit({}, 0);
    }
    EXPECT_GT(windows, 0);
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " draws off the screen:\n" << all << "looked at:\n" << seen;
}

// The quick menu's entries and the menus they open, each performed by the client, its
// requests answered by the world: the lists, the crew, the master-and-disciple group, the
// auction, the events; and what the first entry of the day brings (the calendar).
TEST_P(WorldWindowsFitTest, EveryWindowOfTheQuickMenuAndTheEntryStandsOnTheScreen) {
    ws::Pictures pictures;
    std::vector<std::string> faults;
    std::string seen;
    int windows = 0;
    const auto look = [&](const std::string& way) {
        settle();
        for (const auto& [what, outside] : openWindows()) {
            ++windows;
            seen += way + ": " + what + "\n";
            if (!outside.empty()) faults.push_back(way + ": " + what + ": " + outside.front());
        }
    };
    // A fresh world and client for every way; the client's requests go to the world until it
    // has nothing more to say.
    const auto walk = [&](const std::vector<int>& picks, std::string& way) {
        ws::World world(ws::makeContent(), 3, pictures);
        world.setDailyGifts(true, 10);
        closeAll();
        requests::RequestCapture capture;
        size_t answered = 0;
        const auto answer = [&](std::vector<Outgoing> out) {
            for (int round = 0; round < 8; ++round) {
                for (const auto& o : out) {
                    if (o.command == ws::cmd::CHANGE_MAP) continue;
                    requests::deliver(o.command, o.body);
                }
                const auto sent = capture.sent();
                out.clear();
                for (; answered < sent.size(); ++answered) {
                    const auto more = world.handle(0, sent[answered].command, sent[answered].body);
                    out.insert(out.end(), more.begin(), more.end());
                }
                if (out.empty()) return;
            }
        };
        world.setCrewAboard(true);
        answer(world.handle(0, ws::cmd::LOGIN, worldbodies::loginBody()));
        answer(world.handle(0, ws::cmd::CHANGE_MAP, worldbodies::mapReadyBody(1)));
        CanvasScreens::gameScr->Show();
        way = "entry";
        if (picks.empty()) {
            // The calendar comes with the world's next steps.
            for (int t = 0; t < 100 && !CanvasScreens::currentDialog && !CanvasScreens::subDialog; ++t)
                answer(world.tick());
        }
        for (size_t i = 0; i < picks.size(); ++i) {
            std::shared_ptr<iCommand> c;
            if (i == 0 && picks[0] < 0) {
                // A button of the HUD: the character window, the chat, the quick menu, the
                // crew, the inbox.
                closeAll();
                const int button = -picks[0] - 1;
                way += " > HUD button " + std::to_string(button);
                if (GameScreenState::interfaceGame) GameScreenState::interfaceGame->selectPointer(button);
                answer({});
                continue;
            }
            if (i == 0) {
                closeAll();
                c = GameScreen::getMenu().elementAt(picks[0]);
            } else if (CanvasScreens::menuCur && CanvasScreens::menuCur->isShowMenu &&
                       CanvasScreens::menuCur->menuItems && picks[i] < CanvasScreens::menuCur->menuItems->size()) {
                c = CanvasScreens::menuCur->menuItems->elementAt(picks[i]);
            }
            if (!c) return 0;
            way += " > " + c->caption;
            c->perform();
            answer({});
        }
        const auto m = CanvasScreens::menuCur;
        return m && m->isShowMenu && m->menuItems ? m->menuItems->size() : 0;
    };
    std::string way;
    walk({}, way);
    look(way);
    // The calendar waits until the first window is closed.
    {
        ws::World world(ws::makeContent(), 3, pictures);
        world.setDailyGifts(true, 10);
        world.setBoardsAboard(false);
        world.setCompanyCalls(false);
        world.handle(0, ws::cmd::LOGIN, worldbodies::loginBody());
        world.handle(0, ws::cmd::CHANGE_MAP, worldbodies::mapReadyBody(1));
        closeAll();
        for (int t = 0; t < 200 && !CanvasScreens::currentDialog && !CanvasScreens::subDialog; ++t) {
            for (const auto& o : worldbodies::of(world.tick(), ws::cmd::DAILY_LOGIN))
                requests::deliver(o.command, o.body);
        }
        look("entry > calendar");
    }
    const auto top = GameScreen::getMenu();
    std::vector<int> firsts;
    for (const int button : {0, 1, 4, 5, 7}) firsts.push_back(-button - 1);
    for (int i = 0; i < top.size(); ++i) {
        // Logging out leaves the world.
        if (top.elementAt(i) && top.elementAt(i)->caption != T::logout) firsts.push_back(i);
    }
    for (const int i : firsts) {
        const int entries = walk({i}, way);
        look(way);
        for (int j = 0; j < entries; ++j) {
            walk({i, j}, way);
            look(way);
        }
    }
    EXPECT_GT(windows, 0);
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " draws off the screen:\n" << all << "looked at:\n" << seen;
}

INSTANTIATE_TEST_SUITE_P(ThreeWindows, WorldWindowsFitTest,
                         ::testing::Values(Canvas{512, 275, 2}, Canvas{427, 240, 3}, Canvas{600, 355, 1}),
                         [](const ::testing::TestParamInfo<Canvas>& i) { return i.param.name(); });

}  // namespace
