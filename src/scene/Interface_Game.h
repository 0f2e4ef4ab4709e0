#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"

class FrameImage;
class InfoShowNotify;

class mFont;
class mGraphics;
class mImage;

// The heads-up display of the game screen.
class Interface_Game {
public:
    // The tall focus highlight; loaded by the focus painter on its first tall row. The
    // picture is the toolkit's (AvMain::imgInfoNew): this is the display's name for it.
    static std::shared_ptr<mImage>& imgInfoNew;
    // Art of the HUD, filled by the interface-image loader: the notice strip, the HP and MP
    // icons, the notice borders, the panel ornament and the info panel.
    static std::shared_ptr<mImage> imgInfoServer, imgIconMPHP, imgIconMPHP2, imgBorderNoti, imgBorderNoti2, imgHoavan,
        imgInfo;
    static std::shared_ptr<FrameImage> fraBorderNoti, fraBorderNoti4;
    // Arena banners; empty until they are first needed.
    static std::vector<std::shared_ptr<mImage>> mImgPvPType;
    // Width of the notice bar in which notices scroll.
    static int wInfoServer;
    // Name of the current map.
    static std::string nameMap;
    // Where the unread-message badge stands across.
    static int xNumMess;
    // The touch-control layout, stored by the game screen's control option.
    static int8_t typeTouch;
    // Server notices not yet shown.
    static mVector<std::shared_ptr<InfoShowNotify>> vecInfoServer;
    // Queues a server notice: kind 2 in front, every other kind at the end.
    static void addInfoServer(const std::shared_ptr<InfoShowNotify>& notice);
    // The one short notice over the own player, its strip width and its rise offset.
    static std::shared_ptr<InfoShowNotify> infoPlayer;
    static int wShowInfoPlayer;
    static int yEffInfoPlayer;
    // Shows a notice over the own player in that font (null: the default), replacing the
    // one shown.
    static void addInfoPlayerNormal(const std::string& text, const std::shared_ptr<mFont>& font);

    // The touch-control pictures and the layout that depends on them.
    void load_Image_Pointer();
    // Moves the HUD buttons in or out for the notched-screen layout.
    void setPosMenu_TaiTho();

    // One step of the event banner and of the server notice ticker.
    static void updateShowEvent();
    static void updateInfoServer();
    // One step of the help bubbles.
    static void UpdateShowHelp(mGraphics& g);
    // The help bubbles of one placement (0: on screen).
    static void paintShowHelp(mGraphics& g, int placement);
    static void paintShowEvent(mGraphics& g);
    static void paintInfoServer(mGraphics& g);
    // The dark info strip centred on x, top y, w wide; also behind a dialog's help line.
    static void paintBackInfoServer(mGraphics& g, int x, int y, int w);
    // The unread-message badge, moved by (xlech, ylech).
    static void paintNumMess(mGraphics& g, int xlech, int ylech);
    // The own player's panel, full or short, with its top-left at (x, y).
    static void paintInfoPlayer(mGraphics& g, int x, int y, int type, const std::shared_ptr<mFont>& font);
    static void paintInfoPlayer_Short(mGraphics& g, int x, int y, int type, const std::shared_ptr<mFont>& font);
    // One value bar (type 2 MP, any other HP) wRect x hrect with its top-left at (x, y): a dark
    // backing and the part cur of max filled.
    static void PaintHPMP(mGraphics& g, int type, int cur, int max, int x, int y, int plusHFont, int hrect, int wRect,
                          bool isNum, bool isflip, int hpEff, bool isUpdateEff, int LvHeart);

    // ---- Combo display (the combo skill message) ----
    // A combo runs, its remaining time and the effect step shown (-1 none).
    static bool isCombo;
    static int timeCombo;
    static int indexEffCombo;
    static void resetComboStatics();

public:
    // ---- used by the own player (thin until the HUD's own parts are in) ----
    // The target's info panel is shown; the money strip's countdown and kind.
    static bool isPaintInfoFocus;
    static int tickeffShowMoney;
    static int8_t typeShowMoney;
    // Touch handling of the in-game HUD and of the spectator HUD.
    void updateInGame();
    void updateViewKhanGia();

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
