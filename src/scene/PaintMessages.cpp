/*
 * Applies the server's weather and tint messages to shared scene state. setWeather checks that
 * weather may change, reads the message and hands over to applyWeather, which can also be called
 * directly and then skips those checks. vongsinhtu writes the tint rectangle into the game screen.
 */
#include "scene/PaintMessages.h"

#include <exception>

#include "engine/MotherCanvas.h"
#include "net/Cmd_Message.h"
#include "scene/Effect_Map.h"
#include "scene/GameScreen.h"
#include "scene/LoadMapScreen.h"
#include "scene/MapBackGround.h"
#include "ui/CanvasScreens.h"

void PaintMessages::applyWeather(int8_t kind, int8_t level) {
    if (kind < 0) {
        // Ending the weather removes only the effect; the sky and isSuperBoss are not touched
        // here.
        GameScreen::effMap = nullptr;
        return;
    }
    GameScreen::effMap = std::make_shared<Effect_Map>(kind, level);
    const auto back = CanvasScreens::mapBack;
    if (!back) return;
    if (kind == Effect_Map::SNOW) back->setSkySnow();
    if (kind == Effect_Map::RAIN_THUNDER) back->setSkyDragon();
    if (kind == Effect_Map::DARK) {
        back->setDark();
        // While this flag is set, setWeather ignores further messages, so a later one cannot
        // replace the dark weather.
        LoadMapScreen::isSuperBoss = true;
    }
}

void PaintMessages::setWeather(const std::shared_ptr<Message>& msg) {
    if (MotherCanvas::lowGraphic || LoadMapScreen::isSuperBoss) return;
    // Both fields are read before anything changes, so a cut message changes nothing.
    try {
        const int8_t kind = msg->dis->readByte();
        const int8_t level = msg->dis->readByte();
        applyWeather(kind, level);
    } catch (const std::exception&) {
        // A cut message ends here, silently, as the other map messages do.
    }
}

void PaintMessages::vongsinhtu(const std::shared_ptr<Message>& msg) {
    const auto screen = CanvasScreens::gameScr;
    auto& dis = *msg->dis;
    try {
        if (dis.readByte() != 0 || !screen) return;
        // Cleared first and set again only after all fields are read, so a cut message cannot
        // leave the whole map tinted. Width 0 and height 0 together mean full screen; width 0 with
        // height 40 does not.
        screen->isFullScreen = false;
        screen->xRec = dis.readShort();
        screen->yRec = dis.readShort();
        screen->wRec = dis.readShort();
        screen->hRec = dis.readShort();
        screen->colorRec = dis.readInt();
        screen->isFullScreen = screen->wRec == 0 && screen->hRec == 0;
    } catch (const std::exception&) {
        // A message that ends early keeps what it had read.
    }
}

void PaintMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, SET_WEATHER, PaintMessages, setWeather);
    CORVESSA_ROUTE(d, VONG_SINH_TU, PaintMessages, vongsinhtu);
}
