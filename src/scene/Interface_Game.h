#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"

class CountDownTicket;
class FrameImage;
class InfoMemList;
class InfoShowNotify;
class MainItem;
class MainObject;
class NumberMess;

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

    // ---- Server notices, event pop-ups, near list, map banner and arena displays ----
    // The most notices and pop-ups that wait; a server that floods them loses the oldest
    // plain notices rather than the client's memory.
    static constexpr int MAX_INFO_SERVER = 64;
    static constexpr int MAX_EVENT_SHOW = 32;
    static constexpr int MAX_QUICK_CHAT_TOWER = 32;
    // The special, fight and normal lines now shown; null when the slot is free.
    static std::shared_ptr<InfoShowNotify> infoSpec, infoFight, infoNormal;
    // Frame change of an animated crew icon on the special line.
    static int lastTick_2, framepaint_2;
    // The normal and fight lines advance only while set (off while the crew wheel spins).
    static bool isPaintInfoServer;
    // Arena quick-chat lines, newest first; each goes after 200 ticker steps.
    static mVector<std::shared_ptr<InfoShowNotify>> vecQuickChatTower;
    // Inbox pop-ups waiting, the one shown, its slide offset, age, slide step and life.
    static mVector<std::shared_ptr<InfoMemList>> vecEventShow;
    static std::shared_ptr<InfoMemList> eventcur;
    static int hShowEvent, timeShowEvent, speedShowEvent, maxTimePaint;
    // Where the near list stands across and how fast it slides.
    static int xShowNear, speedShowNear;
    // Revive countdown; map boss HP and maximum (no bar while the maximum is negative).
    static std::shared_ptr<CountDownTicket> watchRevice;
    static int HPMap, maxHPMap;
    // Map-name banner: width, position, speed and age (-1 off).
    static int wtable, yShowNameMap, speedShowNameMap, timeShowNameMap;
    // Countdown box width and the text height used inside the boxes.
    static int wtable2, hTextWatch;
    // Score table style: 1 consecutive-fight maps, 0 others.
    static int indexPaintTable;
    // PvP banner: kind shown (-1 none), ticks left, offset and steps taken.
    static int8_t typeShowPvP, tickShowPvP;
    static int xShowEffPvP, yShowEffPvP, demShowEffPvP;
    // Arena kills and towers per side, the revive mark, the tower icons {sheet, frame}.
    static int killLeft, truLeft, killRight, truRight;
    static int8_t valueHoiSinhTOWER;
    static int16_t mValueTower[9][2];
    // Room title kind of the fight-room message; nothing shows it.
    static int8_t typeTitleRoomFight;
    // World-war counter frame; loaded on first use.
    static std::shared_ptr<mImage> imgBorderWW;

    // Takes the next queued notice of exactly that kind for a free slot, or steps the line
    // shown; returns the line to keep (null when finished or nothing waits).
    static std::shared_ptr<InfoShowNotify> setUpdateInfoServer(const std::shared_ptr<InfoShowNotify>& cur,
                                                               int8_t kind);
    // One ticker strip with its badge kind at (x, y).
    static void paintBackInfoServerNew(mGraphics& g, int x, int y, int kind);
    static void addShowEvent(const std::shared_ptr<InfoMemList>& entry);
    // Puts an arena quick-chat line in front; the oldest beyond the cap goes.
    static void addQuickChatTower(const std::shared_ptr<InfoShowNotify>& line);
    static void updateNumMess();
    static void updateMoveTo();
    static void paintMoveTo(mGraphics& g);
    void createShowNear();
    static void updateShowNear();
    static void paintShowNear(mGraphics& g);
    void addEffCurrent(const std::shared_ptr<MainItem>& item);
    // The special line's crew icon centred at (x, y), animated when its image holds frames.
    static void paintSpecIcon(mGraphics& g, const InfoShowNotify& line, int x, int y);
    // The unread count as the counter shows it: "9+" from ten up.
    static std::string numMessText(int count);
    // The near list's label of an object: at most 11 characters.
    static std::string nearLabel(MainObject& obj);
    // A tapped pop-up: the inbox looks its entry up again and performs it (set by the inbox);
    // the crew window has news (set by the crew screen). Empty: nothing.
    static std::function<void(const std::shared_ptr<InfoMemList>&)> openEvent;
    static std::function<bool()> clanHasNews;
    // Empties the notice and pop-up queues and drops the three ticker lines (character reset).
    static void clearInfoServer();

    void updateShowNameMap();
    void paintShowNameMap(mGraphics& g);
    static void setTypePvP(int8_t kind);
    static void updateTypePvP();
    void paintInfoTower(mGraphics& g);
    static void loadImagePvP();
    void paintWatchMap(mGraphics& g);
    void paintShowtypePvP(mGraphics& g);
    // A countdown's label and time centred on x, from top y.
    static void paintWatchText(mGraphics& g, const CountDownTicket& watch, int x, int y);
    // Starts the banner for a map that became ready, its width from the map's name.
    static void startShowNameMap();
    // Start values of the block above; part of resetStatics.
    static void resetNoticeStatics();

    // Thin forms of HUD layout members (same names and types as the HUD's own), until the
    // HUD layout lands: notice strip, buttons, press highlight, tap marker, near list.
    static int xInfoServer, yInfoServer, hInfoServer;
    static bool isSmallInfoServer;
    static int yNumMess, xAutoFire, yAutoFire, xChat, yChat, keyPoint, timePointer;
    static int xTower, yTower, yQuickChat, yEffShowMoney, maxWin;
    static bool isAutoFireInterface;
    static mVector<std::shared_ptr<MainObject>> vecfocus;
    static int timeShowNear;
    static int xMoveTo, yMoveto, timeMoveTo;
    static std::shared_ptr<NumberMess> numMess, numClan;
    static std::shared_ptr<CountDownTicket> watchMap;
    static mVector<std::shared_ptr<MainItem>> vecEffCurrent;
    static std::vector<std::shared_ptr<FrameImage>> fraTower;
    static std::shared_ptr<mImage> imgbgTower, imgHoiSinhTower;
    static bool checkPaintWatch();
    static void loadImageTOWER();
    static void resetThinHudStatics();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
