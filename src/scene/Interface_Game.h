#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Hook.h"
#include "base/mVector.h"

class CountDownTicket;
class FrameImage;
class InfoMemList;
class InfoShowNotify;
class Hotkey;
class MainObject;
class MainItem;
class MainClan;
class NumberMess;
class CountDownTicket;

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
    // One value bar wRect x hrect with its top-left at (x, y), of the kind `type` (1 HP, 2 MP,
    // 3 experience, 96-98 duel strips, 99-106 other looks); isNum 0-4 picks the text, any
    // other value none.
    static void PaintHPMP(mGraphics& g, int type, int cur, int max, int x, int y, int plusHFont, int hrect, int wRect,
                          int isNum, bool isflip, int hpEff, bool isUpdateEff, int LvHeart);

    // ---- HUD layout, paint, touch input and value bars ----
    // Control schemes: a virtual pad with the skill arc, or tap-to-move with the skill row.
    static constexpr int8_t KEYPAD = 0;
    static constexpr int8_t TOUCH = 1;
    // Layout tables, one {x, y} point per row: hotkey centres, their off-screen twins for the
    // tab slide, buff centres, slide speeds (hundredths of a pixel per frame), the effects
    // strip, the pad arrows (left, right, up, down), HUD button corners and sizes.
    static int mPosKillCur[6][2], mPosKillSub[6][2], mPosKillBuff[6][2], mVChangTab[6][2];
    static int mPosEffCurrent[12][2];
    static int mPosMove[4][2];
    static int mPosOther[6][2], mSizeImgOther[6][2];
    // The keypad digit of each hotkey slot, also its press-highlight id.
    static const int mValueHotKey[6];
    // Pad centre and the distance from it to each arrow.
    static int xPointMove, yPointMove, wArrowMove;
    // Working origin of the hotkey layout; hotkey pitch, arc radius and arc start angle.
    static int xBeginKill, yBeginKill, wSkill, lSkill, gocBegin;
    // Target panel x; message and auto-fire buttons; chat icon without touch.
    static int xFocus, yNumMess, xAutoFire, yAutoFire, xChat, yChat;
    // Server-notice strip.
    static int xInfoServer, yInfoServer, hInfoServer;
    static bool isSmallInfoServer;
    // Arena scoreboard centre, combo row centre, quick-chat base line.
    static int xTower, yTower, xBeginCombo, yBeginCombo, yQuickChat;
    // Press highlight: the element id held while timePointer > 0.
    static int keyPoint, timePointer;
    // Cleared when a HUD button takes the frame's tap.
    static bool isMove;
    // The HUD switch of the automatic attack.
    static bool isAutoFireInterface;
    // The near-target list of the last tap, and how long it stays shown.
    static mVector<std::shared_ptr<MainObject>> vecfocus;
    static int timeShowNear;
    // The destination marker of a tap-to-move.
    static int xMoveTo, yMoveto, timeMoveTo;

    // Control images.
    static std::vector<std::shared_ptr<mImage>> imgMove, imgFire, imgOther;
    static std::vector<std::shared_ptr<FrameImage>> fraTower;
    static std::shared_ptr<mImage> imgbgTower, imgHoiSinhTower;
    static std::vector<std::shared_ptr<mImage>> mImgPvPNew;

    // Paint state.
    static int timePaintIconSkill;
    static int wComboSkill, indexEffCombo, timeCombo, frameCombo, timeEndCombo;
    static bool isCombo;
    static bool isEffHP, isEffMP;
    static const int mcolorEffHp[4], mcolorEffMp[4];
    static int vEffHP, vEffMP;
    static const int colorHPHeart[10][3];
    static int maxWin;
    static int wMoneyEff, mini, tickeffShowMoney, yEffShowMoney, typeShowMoney;
    static int frameIconfocus;
    static bool isNextFrame;
    // Active effects (items with a running cool-down) and the crew-damage rows.
    static mVector<std::shared_ptr<MainItem>> vecEffCurrent;
    static mVector<std::shared_ptr<MainClan>> vecClanDam;
    static std::shared_ptr<NumberMess> numMess, numClan;
    static std::shared_ptr<CountDownTicket> watchMap;
    // The trigger counters of message 58; empty: none.
    static std::vector<std::shared_ptr<MainItem>> mCountKichAn;

    // Instance state.
    int mKeyMove[4] = {4, 6, 2, 8};
    int timeMove = 0;
    int timeChangeTab = 0, maxTimeChange = 0;
    std::vector<int16_t> posTam;
    int dirTam = 0;
    bool isFocusTime = false;
    int timepointer = 0;
    int valueSmallScreen = 0;
    int tickCheckPoint = 0;
    int xmovetam = 0, ymovetam = 0;
    bool isFire = false;
    int minDisFocus = 40;
    int8_t xShow = 75, speedShow = 0;
    bool beginShow = false;
    int lastTick = 0, framepaint = 0;

    // Layout.
    void setPosTouch();
    void loadPosTower();
    void setPosSkill();
    void setYTouch();
    static void loadImageTOWER();

    // Paint.
    void paintInGame(mGraphics& g);
    void paintVecEffKickAn(mGraphics& g);
    void paintHotKey(mGraphics& g, const std::shared_ptr<Hotkey>& hot, int x, int y, int w, bool isPaintGiaotiep);
    static bool isPaintIconGiaotiep();
    // Whether buff button i is drawn, and so answers a tap: an empty slot shows nothing.
    static bool isBuffButtonShown(int i);
    void paintMoveTouch(mGraphics& g, int i);
    void paintChangTab(mGraphics& g);
    void paintComboSkill(mGraphics& g);
    void paintVecBuffCurrent(mGraphics& g);
    void paintInfoClanDam(mGraphics& g);
    static void paintInfoFocus(mGraphics& g);
    void paintIconFocus(mGraphics& g);
    static void loadImgPvPNew();
    void paintPvPNew(mGraphics& g, const std::shared_ptr<MainObject>& objLeft,
                     const std::shared_ptr<MainObject>& objRight);
    void paintViewGame(mGraphics& g);
    static void paintEffShowMoney(mGraphics& g, int x, int y, bool isShow, int type);
    static void updateEffShowMoney();
    static bool checkPaintWatch();
    // The hotkey slot i of the tab in use; null when the bars are not made.
    static std::shared_ptr<Hotkey> hotkeyAt(int i);

    // Touch input.
    void updateInGame();
    void updateViewKhanGia();
    void TouchMoveIngame();
    void updateTouchVecNear();
    void updateShowTime();
    void selectPointer(int select);
    static void startQuickMenu();
    void checkChangeMapPoint();
    void moveTypeTouch();
    void moveTypeKeypad();
    std::shared_ptr<MainObject> setObjectNear(int x, int y);
    static void setMoveTo(int x, int y);
    void updateMoveCamera();
    // Performs a game-screen command by id in place of the game screen's commandPointer; null:
    // the game screen itself.
    static void (*performGameCommand)(int id, int subIndex);
    // Ids of the game-screen commands the HUD buttons perform.
    static constexpr int CMD_NEXT_FOCUS = 0;
    static constexpr int CMD_INFO_ME = 6;
    static constexpr int CMD_CHAT_POPUP = 17;
    // The inbox (the event list) over the game screen.
    static constexpr int CMD_EVENT = 23;
    static constexpr int CMD_CLAN = 40;

    // Value bars and number texts.
    static void paintHP_Thong_Thao(mGraphics& g, int x, int y, int maxpaint, int cur, int max, bool isFocus);
    static void PaintLoadData(mGraphics& g, int cur, int max, int xp, int yp, int w, int h, int hNum);
    static std::string ConvertNumToStr(int num);
    static std::string ConvertTimeToStr(int seconds);
    // The bar's fill of value out of max over wRect pixels; 64-bit, clamped to [1, wRect].
    static int barFill(int64_t value, int64_t max, int wRect);
    // The short text of a bar's maximum and of its current value.
    static std::string barMaxText(int max);
    static std::string barCurText(int cur);
    // Start values of the HUD block above; part of resetStatics.
    static void resetHudStatics();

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
    static std::shared_ptr<InfoShowNotify> setUpdateInfoServer(const std::shared_ptr<InfoShowNotify>& cur, int8_t kind);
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
    // The crew window (social/): its counter bounces while the window has news.
    struct CrewNews {
        virtual ~CrewNews() = default;
        virtual bool hasNews() = 0;
        // The game screen became current: the mark is cleared, then set again while a crew
        // tab still carries its own new mark.
        virtual void recount() = 0;
    };
    static Hook<CrewNews> crewNews;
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

public:
    // ---- The crew-damage pull tab the world paint calls; empty until it is built ----
    void paintShowtime(mGraphics& g);

    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
