#include "shell/Main.h"

#include "base/CRes.h"
#include "base/ClientConfig.h"

#include <charconv>
#include <cmath>

#include "base/Platform.h"
#include "base/Rms.h"
#include "net/SaveImageRMS.h"
#include "base/ServerList.h"
#include "base/mSystem.h"
#include "engine/Image.h"
#include "engine/ScaleGUI.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mSound.h"
#include "net/Net.h"
#include "net/Session_ME.h"
#include "platform/Application.h"
#include "platform/EngineLog.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Renderer.h"
#include "platform/Screen.h"
#include "platform/ThreadName.h"
#include "base/ClientDiagnostics.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"
#include "base/InstanceConfig.h"
#include "shell/MessageModules.h"
#include "engine/MotherCanvas.h"
#include "shell/MyKeyMap.h"
#include "shell/ShellHooks.h"

Main* Main::main = nullptr;
std::shared_ptr<mGraphics> Main::g;
std::shared_ptr<GameMidlet> Main::midlet;
bool Main::started = false;

namespace {

int zoom() { return mGraphics::zoomLevel > 0 ? mGraphics::zoomLevel : 1; }

// The smoothed frame rate with one decimal and a point, e.g. "59.8".
std::string frameRateText() {
    const float dt = platform::Application::smoothDeltaTime();
    const double fps = dt > 0.0f ? std::round(1.0 / static_cast<double>(dt) * 10.0) / 10.0 : 0.0;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, fps, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buf, end) : "0.0";
}

}  // namespace

Main::~Main() {
    if (main == this) main = nullptr;
}

void Main::onWake() {
    ShellHooks::install();
    ClientDiagnostics::Initialize();
    // Before any record is touched.
    InstanceConfig::InitFromCommandLineOnce();
    Rms::removeLeftovers();
    if (const int seed = ClientConfig::getInt(ClientConfig::RANDOM_SEED, 0, 0, 2147483647); seed != 0)
        CRes::r.r.seed(static_cast<uint32_t>(seed));
    showFrameRate = ClientConfig::getInt(ClientConfig::FRAME_RATE_BOX, 0, 0, 1) != 0;
    main = this;
}

void Main::onFirstStart() {
    if (started) return;
    if (platform::ThreadName::current() != "Main") platform::ThreadName::setCurrent("Main");
    mainThreadName = platform::ThreadName::current();
    GameMidlet::isPC = !Platform::APK && !Platform::IOS;
    started = true;
    // Before any connection: every handler family registers with the dispatcher.
    installMessageModules();
    if (!Platform::APK && !Platform::IOS) {
        if (readGraphicsPC() != 0) {
            platform::Application::setWindowedResolution(WindowWidth, WindowHeight);
        } else {
            platform::Application::setWindowedResolution(SmallWindowWidth, SmallWindowHeight);
        }
        // On the desktop the server-list fetch starts here, before the canvas exists.
        ServerList::updateServer();
    }
}

int Main::readGraphicsPC() {
    // The graphics level is the canvas's setting (GameCanvas.lv); the window needs it before
    // the canvas exists.
    return GameCanvas::readGraphicsPC();
}

void Main::onFixedStep() {
    Rms::update();
    mSound::update();
    // The server-list fetch resumes on the main thread every step, like any engine task.
    ServerList::pollHttp();
    if (count < WarmUpSteps) ++count;
    if (count < WarmUpSteps) return;

    const double now = platform::Application::realtimeSinceStartup();
    if (now >= static_cast<double>(nextGlobalCleanupTime)) {
        nextGlobalCleanupTime = static_cast<float>(now) + CleanupIntervalSeconds;
        mSystem::gc();
    }
    Image::update();
    setsizeChange();
    if (!canvasUpdate()) return;
    Net::update();
    // The pictures that came in this step's messages go to their records now.
    SaveImageRMS::saveImages();
    if (GameCanvas::isDisConnect.exchange(false)) showDisconnectDialog();
}

void Main::setsizeChange() {
    if (isRun) return;
    // The desktop has no orientation to follow and no layout pass to switch off.
    platform::Application::setNeverSleep();
    platform::Application::setRunInBackground(false);
    platform::Application::setTargetFrameRate(60);
    if (!main) main = this;
    isRun = true;
    ScaleGUI::initScaleGUI();
    g = std::make_shared<mGraphics>();
    makeMidlet();
}

void Main::makeMidlet() { midlet = std::make_shared<GameMidlet>(); }

void Main::onGuiEvent(const platform::GuiEvent& event) {
    if (count < WarmUpSteps) return;
    checkInput(event);
    Session_ME::gI().update();
    if (event.type == platform::GuiEvent::Type::Repaint) repaint();
}

void Main::checkInput(const platform::GuiEvent& event) {
    const platform::Input::Frame& in = platform::Input::frame();
    // Cut toward zero, so a touch in the left band gives x <= 0.
    const int x = static_cast<int>(static_cast<float>(in.pointerX - platform::Screen::safeAreaLeft()) /
                                   static_cast<float>(zoom()));
    const int y = static_cast<int>(static_cast<float>(in.pointerY) / static_cast<float>(zoom()));
    // The frame's pointer state is seen by every GUI event of the frame: valueKey lets one
    // press and one release through.
    if (in.pointerWentDown && valueKey == 0 && in.number != pressFrame_) {
        valueKey = 1;
        pressFrame_ = in.number;
        canvasPointerPressed(x, y);
    }
    if (in.pointerHeld) canvasPointerDragged(x, y);
    if (in.pointerWentUp && valueKey == 1) {
        valueKey = 0;
        canvasPointerReleased(x, y);
    }

    if (in.anyKeyDown && event.type == platform::GuiEvent::Type::KeyDown) {
        int code = MyKeyMap::map(event.keyCode);
        if (event.shift) {
            if (event.keyCode == platform::KeyCodes::Minus) {
                code = 95;
            } else if (event.keyCode == platform::KeyCodes::digit(2)) {
                code = 64;
            }
        }
        if (code != 0) canvasKeyPressed(code);
    }
    if (event.type == platform::GuiEvent::Type::KeyUp) {
        const int code = MyKeyMap::map(event.keyCode);
        if (code != 0) canvasKeyReleased(code);
    }
}

void Main::repaint() {
    if (!g) return;
    platform::Renderer* renderer = platform::Renderer::current();
    const int inset = platform::Screen::safeAreaLeft();
    if (renderer) {
        renderer->pushTransform();
        renderer->translate(static_cast<float>(inset), 0.0f);
    }
    canvasPaint(*g);
    g->reset();

    if (showFrameRate) {
        const std::string fps = frameRateText();
        const auto& font = mFont::tahoma_7b_blue;
        g->setColor(platform::Color{0.2f, 0.2f, 0.2f, 1.0f});
        g->fillRect(0, 0, (font ? font->getWidth(fps) : 0) + 2, 12);
        if (font) font->drawString(*g, fps, 2, 0, 0);
    }
    if (renderer) renderer->popTransform();

    g->setColor(0);
    g->fillRect(0, 0, static_cast<int>(static_cast<float>(inset) / static_cast<float>(zoom())), MotherCanvas::h);
}

void Main::onPause(bool paused) { (void)paused; }

void Main::onQuit() {
    platform::EngineLog::warning("APP QUIT");
    Session_ME::gI().close();
}

void Main::exit() { platform::Application::quit(); }

bool Main::canvasUpdate() {
    if (!GameMidlet::gameCanvas) {
        // The set-up failed before the canvas existed; the hand-offs before this keep running.
        static bool reported = false;
        if (!reported) platform::EngineLog::error("No game canvas to update");
        reported = true;
        return false;
    }
    GameMidlet::gameCanvas->update();
    return true;
}

void Main::canvasPaint(mGraphics& graphics) {
    if (GameMidlet::gameCanvas) GameMidlet::gameCanvas->paint(graphics);
}

void Main::canvasKeyPressed(int code) {
    if (GameMidlet::gameCanvas) GameMidlet::gameCanvas->keyPressed(code);
}

void Main::canvasKeyReleased(int code) {
    if (GameMidlet::gameCanvas) GameMidlet::gameCanvas->keyReleased(code);
}

void Main::canvasPointerPressed(int x, int y) {
    if (GameMidlet::gameCanvas) GameMidlet::gameCanvas->onPointerPressed(x, y);
}

void Main::canvasPointerDragged(int x, int y) {
    if (GameMidlet::gameCanvas) GameMidlet::gameCanvas->onPointerDragged(x, y);
}

void Main::canvasPointerReleased(int x, int y) {
    if (GameMidlet::gameCanvas) GameMidlet::gameCanvas->onPointerReleased(x, y);
}

void Main::showDisconnectDialog() { GameCanvas::showDisconnectDialog(); }

// Static state: every field back to its start value.
#include "base/StaticState.h"

namespace {

// The start values the definitions above give, kept before anything can change them.
const std::string startRes = Main::res;
const std::string startMainThreadName = Main::mainThreadName;

}  // namespace

void Main::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    main = {};
    g = {};
    midlet = {};
    res = startRes;
    mainThreadName = startMainThreadName;
    started = {};
}

CORVESSA_STATIC_RESET(Main);
