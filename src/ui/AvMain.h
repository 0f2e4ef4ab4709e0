#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"

class FrameImage;
class iCommand;
class mFont;
class mGraphics;
class mImage;

// The base of everything that paints or takes input: screens, dialogs, tab pages, menus,
// the chat line and the world objects. It carries the soft keys along the bottom edge, the
// key-only shortcut commands, the interface colour tables and the shared painters.
//
// Objects of this class are always owned by std::shared_ptr: a screen makes itself current
// through shared_from_this.
class AvMain : public std::enable_shared_from_this<AvMain> {
public:
    // Text colour ids.
    static constexpr int COLOR_WHITE = 0;
    static constexpr int COLOR_GREEN = 1;
    static constexpr int COLOR_VIOLET = 2;
    static constexpr int COLOR_ORANGE = 3;
    static constexpr int COLOR_BLUE = 4;
    static constexpr int COLOR_YELLOW = 5;
    static constexpr int COLOR_RED = 6;
    static constexpr int COLOR_BLACK = 7;
    static constexpr int COLOR_BROWN = 8;
    static constexpr int COLOR_RAINBOW = 9;

    // Title band, focus fill and the title band of the cardinal style.
    static constexpr int LOR_NEN_TIEU_DE = 0xF3B74E;
    static constexpr int LOR_FOCUS = 0xFFF666;
    static constexpr int LOR_NEN_TIEU_DE_CARDINAL = 0x5286C4;

    // Panel border styles.
    static constexpr int BOR_NO = 0;
    static constexpr int BOR_WHITE = 1;
    static constexpr int BOR_MENU = 2;
    static constexpr int BOR_YELLOW = 3;

    // Framed-background types.
    static constexpr int TYPE_ARCHI = 0;
    static constexpr int TYPE_TOP = 1;
    static constexpr int TYPE_PVP = 2;

    // Poster types.
    static constexpr int TYPE_LEFT_WANTED = 0;
    static constexpr int TYPE_RIGHT_WANTED = 1;
    static constexpr int TYPE_CENTER_WANTED = 2;
    static constexpr int TYPE_CENTER_ONLY = 3;

    // Soft-key docks of setPosCMD.
    static constexpr int POS_CENTER = 0;
    static constexpr int POS_LEFT = 1;
    static constexpr int POS_RIGHT = 2;

    // Paper styles.
    static const int8_t PAPER_NORMAL;
    static const int8_t PAPER_CARDINAL;
    // Size of a bounty poster.
    static const int wWanted;
    static const int hWanted;

    // Panel colours {fill, edge} by row.
    static const int colorRect[7][2];
    // Button shades {light edge, dark edge, upper face, lower face, outline} by row.
    static const int colorButton[3][5];
    // Fills of the low-graphics panels.
    static const int colorLow[6];
    // Menu colours; menus and tab pages fill their background with the last.
    static const int colorMenu[5];
    // Colour ids cycled by rainbow text: red, orange, yellow, green, blue, white, violet.
    static const int mValue7Color[7];

    using ImageArray = std::vector<std::shared_ptr<mImage>>;

    // The age-rating band's picture; the canvas loads it on first use.
    static std::shared_ptr<mImage> imgPlus12_2;
    // Button art: 0 the 5×5 corners, four per shade row; 1 the 15×6 gloss pieces, two per row.
    static ImageArray imgButton;

    // Art of the shared painters. An empty array is one not loaded; a null element is a
    // picture that is missing and draws nothing.
    // Short-row focus highlight, at least 76 × 36.
    static inline std::shared_ptr<mImage> imgNenfocus;
    // 6×6 rounded corners, four per colorRect row (top-left, bottom-left, top-right, bottom-right).
    static inline std::shared_ptr<FrameImage> fratf;
    // Corners of the bordered panels: 0..3 white border, 4..7 yellow border.
    static inline std::shared_ptr<FrameImage> fratf1;
    // Tiles of the framed backgrounds (26), of the 36-pixel frame (9) and of the 46-pixel frame (9).
    static inline ImageArray mimgBgA;
    static inline ImageArray mimgBgB;
    static inline ImageArray mimgBgC;
    // The tall focus highlight, loaded on first use; the heads-up display shares it
    // (Interface_Game::imgInfoNew).
    static inline std::shared_ptr<mImage> imgInfoNew;
    // Paper scroll pieces: 0 top roll end, 1 roll side, 2 bottom roll end, 3 upper rail end,
    // 4 lower rail end, 5 top strip, 6 bottom strip, 7 rail.
    static inline ImageArray imgPaper;
    // The cardinal paper (same layout) and the effect frames drawn with it.
    static inline ImageArray imgPaper_Cardinal;
    static inline ImageArray imgEff_Cardinal;
    // Rolled-scroll pieces: 1 roll, 2 roll end, 4 corner, 6 side, 7 edge.
    static inline ImageArray imgPaperDoc;
    // 0 the 79×22 command plate, 1 the 20×20 corner.
    static inline ImageArray imgKhung;
    // A 10×10 rounded corner.
    static inline std::shared_ptr<mImage> imgKhungMem;
    // Pieces of the tiled wanted paper: corners, top, bottom, left, right and middle.
    static inline ImageArray imgGoc;
    static inline ImageArray imgTren;
    static inline ImageArray imgDuoi;
    static inline ImageArray imgTrai;
    static inline ImageArray imgPhai;
    static inline ImageArray imgGiua;
    // The 17 tiles of the decorated dialog frame.
    static inline ImageArray imgDialogTrangTri;
    // A whole bounty poster (not on device kind 0).
    static inline std::shared_ptr<mImage> imgWanted;
    // The poster as pieces, a second set of 29 empty pieces, and the bounty currency mark:
    // nothing draws them, so nothing loads them.
    static inline ImageArray mimgWanted;
    static inline ImageArray mimgWanted2;
    static inline std::shared_ptr<mImage> imgGold;

    // Art that other parts of the client draw. Nothing draws imgEffCur, imgBgnum2, imgTrangTri,
    // imgDemoWanted and fraIconServer, so nothing loads them; nor imgBorderNum, imgUpgrade,
    // imgTrade, imgTrade2, imgPlus12, fraStatusArea and fraIconMoon, which nothing ever loaded.
    static inline std::shared_ptr<mImage> imgSelect, imgHotKey, imgIconDel, imgDieChar, imgDelay, imgLg, imgEffCur,
        imgBorderNum, imgMess, imgEye, imgXp, imgUpgrade, imgJoin, imgTrade, imgTrade2, imgcheck, imgShadowSmall,
        imgChat, imgCombo, imgBorderCombo, imgHand, imgPvpVs, imgPvpOk, imgPvpObjdef, imgPlus12, imgBgnum, imgBgnum2,
        imgDaKham, imgSafe, imgTabClan, imgChatClan, imgDonateClan, imgLvClan, imgBannerClan, imgPlusClan, imgTimePvp,
        imgTimePvpSmall, imgBorderIcon, imgReward, imgStarMatch, imgFightMatch, imgLock, imgHinhnhan, imgLvFruitSkill,
        imgArrowListServer, imgInfoLock, imgInfoClass, imgInfoStar, imgBannerRuong, imgTrangTri, imgDemoWanted,
        imgComplete, imgKhungItem;
    static inline ImageArray mImgRoomW, mImgDialogVongQuay, mImgThanhTich;
    static inline std::shared_ptr<FrameImage> fraPk, fraPk2, fraPirate, fraQuest, fraMoveTo, fraBorder, fraCheck,
        fraStatusArea, imgLoadImage, fraIconfocus, fraStatusOnline, fraButtonTiemNang, fraTwoTab, fraMoney, fraLevelUp,
        fraImgEffOnMap0, fraDelay, fraDelay2, fraDiePlayer, fraComboSkill, fraEquip, fraIconNpc, fraShadowFocus,
        fraEffBoss, fraIconClan, fraBorderClan, fraBorderClan2, fraAutoFire, fraClanLevelUp, fraEffItem, fraEffItem2,
        fraMatch, fraEventMoon, fraIconMoon, fraIconTop, fraBorderSkill, fraThongThao, fraNenThongThao, fraBanhLai,
        fraBorderWanted, fraIconWanted, fraIconMenu, fraIconServer, fraUniform, fraBtLogin, fraBtBanhlai, fraNew,
        fraIconHome, fraEffOpen, fraEffDasieucap, fraPlus, fraCmdNhanNapThe, fraNauBanh, fraTrongCay;

    // Soft keys: performed by tap on their dock or by the held slots 12, 13 and 5.
    std::shared_ptr<iCommand> left;
    std::shared_ptr<iCommand> right;
    std::shared_ptr<iCommand> center;
    // Shortcuts reached by keys only: back (41, or 13 on touch), menu (40, or 12 on touch), ok (5).
    std::shared_ptr<iCommand> backCMD;
    std::shared_ptr<iCommand> menuCMD;
    std::shared_ptr<iCommand> okCMD;

    AvMain() = default;
    virtual ~AvMain() = default;
    AvMain(const AvMain&) = delete;
    AvMain& operator=(const AvMain&) = delete;

    // Resets the transform and, unless a dialog or the menu is showing, paints the soft keys.
    virtual void paint(mGraphics& g);
    // Painted instead of paint while other characters are hidden.
    virtual void paintHideAvatar(mGraphics& g);
    virtual void update() {}
    // A command without listener ends here when this is the topmost receiver.
    virtual void commandTab(int index, int subIndex) {
        (void)index;
        (void)subIndex;
    }
    virtual void commandMenu(int index, int subIndex) {
        (void)index;
        (void)subIndex;
    }
    // A command with this as listener was performed.
    virtual void commandPointer(int index, int subIndex) {
        (void)index;
        (void)subIndex;
    }
    // Held soft-key slots perform center, left or right; at most one per call.
    virtual void updatekey();
    // Shortcut slots perform okCMD, menuCMD or backCMD; subclasses call it from updatekey.
    virtual void updatekeyPC();
    // As updatekeyPC, leaving the desktop soft keys 40 and 41 to a text field.
    virtual void updatekeyPCForTField();
    // Taps on the soft keys.
    virtual void updatePointer();
    // The highlight behind a focused entry.
    virtual void paintSelect(mGraphics& g, int x, int y, int w, int h);

    // The three soft keys at their docks; a key placed by its owner where it was put.
    void paintCmd(mGraphics& g);
    void paintDockedKeys(mGraphics& g);
    // Only the captions of the three soft keys.
    void paintOnlyCaption(mGraphics& g);
    // Places the command at a soft-key dock (POS_CENTER, POS_LEFT, POS_RIGHT) and returns it;
    // any other pos leaves it untouched.
    static std::shared_ptr<iCommand> setPosCMD(std::shared_ptr<iCommand> cmd, int pos);
    // Keeps a selection in 0..max, wrapping round when isreset is set.
    static int resetSelect(int select, int max, bool isreset);
    // The left and right keys step the selection over a row of buttons (touch-less and desktop
    // input only); the selected button is marked.
    static void stepButtonKeys(const mVector<std::shared_ptr<iCommand>>& buttons, int& selected);

    // The y of the soft-key dock line.
    static int dockY();

    // Painters shared by every screen. Missing art draws nothing; the flat parts are still drawn.

    // Rounded panel in a colorRect row (beyond the table: the last row), with a white or yellow
    // halo for BOR_WHITE and BOR_YELLOW and a bottom and right edge for BOR_MENU.
    static void paintRect(mGraphics& g, int x, int y, int w, int h, int border, int index);
    // A 1-pixel rounded outline.
    static void paintDrawRect(mGraphics& g, int x, int y, int w, int h);
    // The flat panel of low graphics in a colorLow fill.
    static void paintRectLowGraphic(mGraphics& g, int x, int y, int w, int h, int index);
    static void paintBgMemListPhatLenh(mGraphics& g, int x, int y, int w, int h);
    // Highlight behind a focused row; rows above 36 use the tall picture, loaded on first use.
    static void paintnenFocus(mGraphics& g, int x, int y, int w, int h);
    static void paintnenFocusSmall(mGraphics& g, int x, int y, int w, int h);
    static void paintRectButton(mGraphics& g, int x, int y, int w, int h, int row);
    static void paintImgButton(mGraphics& g, int x, int y, int w, int h, int row);

    // Paper scroll (maxw is not used). The cardinal style loads its art on its first call and
    // paints nothing then; low graphics paints a flat panel.
    void paintPaper(mGraphics& g, int x, int y, int w, int h, int maxw, int8_t style);
    // Scroll rolled at top and bottom; the plain paper when its pieces are not loaded.
    void paintPaper_UpDown(mGraphics& g, int x, int y, int w, int h, int maxw);
    // Loads the cardinal paper and its effect frames.
    void load_Img_Cardinal();
    // The 36- and 46-pixel frame tiles "/interface/bgb0..8" and "/interface/bgc0..8"; nothing
    // in low graphics.
    static void loadImageBgB();
    static void loadImageBgC();

    // Framed backgrounds of TYPE_ARCHI, TYPE_TOP and TYPE_PVP; flat panels without the tiles.
    static void paintBG_AChi(mGraphics& g, int x, int y, int w, int h, int type);
    static void paintBG_AChi_Low(mGraphics& g, int x, int y, int w, int h, int type);
    // 36- and 46-pixel frames; their tiles are loaded on first use.
    static void paintThongThao(mGraphics& g, int x, int y, int w, int h);
    static void paintRuongVip(mGraphics& g, int x, int y, int w, int h);
    static void paintBG_Wanted_Room(mGraphics& g, int x, int y, int w, int h);
    // A framed list with a command column wCmd wide on its left.
    static void paintBg_WantedList(mGraphics& g, int x, int y, int w, int h, int type, int wCmd);
    void paintBgDialogTrangTri(mGraphics& g, int x, int y, int width, int height);
    void paintWantedPaper(mGraphics& g, int x, int y, int width, int height);
    // A bounty poster with, by type, posters peeking from behind it.
    static void paintBG_Wanted(mGraphics& g, int x, int y, int w, int h, int type);
    // A peeking poster; side 0 left, 1 right.
    static void paintBG_Left_Right_Wanted(mGraphics& g, int x, int y, int w, int h, int side);
    static void paintBG_WantedFull(mGraphics& g, int x, int y);

    // Bold and regular font of a colour id.
    static std::shared_ptr<mFont> setTextColorName(int color);
    static std::shared_ptr<mFont> setTextColor(int color);
    // Text with a black shadow, or with a shadow in a second colour.
    static void Font3dColor(mGraphics& g, const std::string& text, int x, int y, int ar, int color);
    static void Font3dColor(mGraphics& g, const std::string& text, int x, int y, int ar, int shadowColor,
                            int textColor);
    static void Font3dWhite(mGraphics& g, const std::string& text, int x, int y, int ar);
    // Regular font with a black shadow, and with a black outline.
    static void Font3dSmall(mGraphics& g, const std::string& text, int x, int y, int ar, int color);
    static void FontBorderSmall(mGraphics& g, const std::string& text, int x, int y, int ar, int color);
    // Bold text outlined on all eight sides.
    static void FontBorderColor(mGraphics& g, const std::string& text, int x, int y, int ar, int color,
                                int borderColor);
    // Text whose colour steps through mValue7Color every 7 game ticks; borderColor -1 gives a
    // shadow, 0 and up an outline, below -1 nothing.
    static void FontSevenColor(mGraphics& g, const std::string& text, int x, int y, int ar, int borderColor);
    // Outlined text beside the skill icon of iconId; the text alone when there is no icon.
    static void PaintName_Image(mGraphics& g, int16_t iconId, const std::string& text, int x, int y, int ar, int color,
                                int borderColor);

    // 1234567 → "1.234.567"; negatives get "-" in front.
    static std::string getDotNumber(int64_t m);
    // Billions as "1,2B" and millions above 1000000 as "2,5M"; the dotted number otherwise.
    static std::string getMoneyShortText(int64_t m);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
