#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/MyHashTable.h"
#include "base/WeakRef.h"
#include "base/mVector.h"
#include "ui/AvMain.h"
#include "world/CategoryIds.h"

class MainQuest;

class BigBossPrimeval;
class Boat;
class CatalogyMonster;
class DataHairServer;
class mPart;
class DataSkillEff;
class Effect_Spec;
class FrameImage;
class Item_Drop;
class MainBuff;
class MainClan;
class MainEffect;
class MainImage;
class MainItem;
class MainSkill;
class MainSudo;
class Object_Effect_Skill;
class Plash;
class PopupChat;
class Start_Skill;
class iCommand;

// The base of everything that stands on a map: players, monsters, pets, NPCs, drops, map
// items and boats. It holds identity, position, motion, action state, look, statistics and
// the attached lists, the constant groups every object is classified with, and the virtual
// operations the game screen, the effects and the message handlers call.
class MainObject : public AvMain {
public:
    // Direction of movement.
    // Names longer than this many characters are cut to it when their width is measured.
    static constexpr size_t MAX_NAME_CHARS = 40;
    static constexpr int DIR_LEFT = 0;
    static constexpr int DIR_UP = 1;
    static constexpr int DIR_RIGHT = 2;
    static constexpr int DIR_DOWN = 3;
    // Action states.
    static constexpr int AC_STAND = 0;
    static constexpr int AC_MOVE = 1;
    static constexpr int AC_FIRE = 2;
    static constexpr int AC_AVA = 3;
    static constexpr int AC_DIE = 4;
    static constexpr int AC_UP_BOAT = 5;
    // Kinds of objects and catalogue entries (world/CategoryIds.h).
#define CORVESSA_CATEGORY_CONSTANT(name, number) static constexpr int8_t name = number;
    CORVESSA_CATEGORIES(CORVESSA_CATEGORY_CONSTANT)
#undef CORVESSA_CATEGORY_CONSTANT
    // Kinds of player.
    static constexpr int8_t PLAYER_NORMAL = 0;
    static constexpr int8_t PLAYER_SUPPORT = 1;
    static constexpr int8_t PLAYER_SHIPER = 2;
    static constexpr int8_t PLAYER_NPC_EVENT = 3;
    // PK modes.
    static constexpr int8_t PK_DOSAT = 0;
    static constexpr int8_t PK_SATNHAN = 1;
    static constexpr int8_t PK_DAUTRUONG = 2;
    static constexpr int8_t PK_CHIENDAU = 3;
    static constexpr int8_t PK_COLOR = 4;
    // Classes.
    static constexpr int8_t CLASS_ALL = 0;
    static constexpr int8_t CLASS_FIGHTER = 1;
    static constexpr int8_t CLASS_SWORDMAN = 2;
    static constexpr int8_t CLASS_CHEF = 3;
    static constexpr int8_t CLASS_NAVIGATOR = 4;
    static constexpr int8_t CLASS_GUNNER = 5;
    static constexpr int8_t CLASS_MONSTER = 6;
    // Equipment slots.
    static constexpr int WEAR_WEAPON = 0;
    static constexpr int WEAR_HAT = 1;
    static constexpr int WEAR_DAY = 2;
    static constexpr int WEAR_BODY = 3;
    static constexpr int WEAR_RING = 4;
    static constexpr int WEAR_LEG = 5;
    static constexpr int WEAR_HEAD = 6;
    static constexpr int WEAR_HAIR = 7;
    // One-part heads.
    static constexpr int ONE_PART_HEAD = 0;
    static constexpr int ONE_PART_HAIR = 5;
    // Boarding states.
    static constexpr int8_t ACTIONBOAT_NORMAL = 0;
    static constexpr int8_t ACTIONBOAT_UP = 1;
    static constexpr int8_t ACTIONBOAT_DOWN = 2;
    static constexpr int8_t ACTIONBOAT_UP_2 = 3;
    static constexpr int8_t ACTIONBOAT_DOWN_2 = 4;
    // Pirate flags.
    static constexpr int8_t PIRATE_NORMAL = -1;
    static constexpr int8_t PIRATE_GOLD = 0;
    static constexpr int8_t PIRATE_WHITE = 1;
    static constexpr int8_t PIRATE_BLACK = 2;
    // Boss kind.
    static constexpr int8_t BOSS_SUPER_BOSS = 1;
    // Fashion effects.
    static constexpr int8_t EFASHION_LINNET = 1;
    static constexpr int8_t EFASHION_WB_WOMEN = 2;
    static constexpr int8_t EFASHION_WB_MEN = 3;
    static constexpr int8_t EFASHION_DRAGON = 4;
    static constexpr int8_t EFASHION_HAC_AM = 5;

    MainObject();
    ~MainObject() override;

    // Greeting of an NPC, display name, chat text waiting to become a bubble (empty: none),
    // the player a drop is reserved for, and the caption of an NPC's main menu entry.
    std::string chatNPC;
    std::string name;
    std::string strChatPopup;
    std::string namePlayer;
    bool isDrop42 = false;
    std::string nameGiaotiep;
    // Help pages an NPC sent, and the page being shown.
    static std::vector<std::string> strHelp;
    static int StepHelp;

    // Object id, unique within its kind; image or template id; a pet's owner; the demo
    // walker's skill effect.
    int16_t ID = 0;
    int16_t IdIcon = 0;
    int16_t IDMainShiper = 0;
    int16_t IdEffShow = 0;
    // Strip frame sequence per action (rows stand, move, fire, hurt, die) and a pet's idle.
    std::vector<std::vector<int>> mActionMonSter;
    std::vector<int> mActionStandMonSter;
    // The own player's boat parts and arena values.
    std::vector<int16_t> myBoat;
    std::vector<int> mValuePvP;
    // Items spilled when a chest is opened.
    std::vector<std::shared_ptr<Item_Drop>> mItemDrop;
    int8_t typeMoveMonster = 0;
    // Worn part ids, -1 none, and the look saved when the equipment is set.
    int16_t head = -1, body = -1, leg = -1, weapon = -1, hair = -1, hat = -1, weaponFashion = -1;
    int16_t headMain = -1, bodyMain = -1, legMain = -1, hairMain = -1;

    // Map position in pixels; y is the line of the feet.
    int x = 0, y = 0;
    // A deferred move record's point to snap to, -1 none.
    int xLast = 0, yLast = 0;
    // Paint offsets; for characters dy is the height of a hop.
    int dx = 0, dy = 0;
    int dyMain = 0, dyMovePet = 0;
    // Sea bobbing offset and speed, in tenths of a pixel.
    int dySea = 0, vySea = 0;
    int vx = 0, vy = 0;
    // Body size, for culling, bubbles and bars.
    int wOne = 0, hOne = 0;
    // Walking speed and the vertical speed on water.
    int vMax = 0, vMaxYSea = 0;
    // Painting depth and its offsets.
    int ySort = 0, ysai = 0, xsai = 0;
    int frame = 0;
    // Body frame shown in place of the action frame for the next two paints, -1 none.
    int frameOneStep = -1;
    // Movement target, and the latest one the server sent for an object this client does not steer.
    int toX = 0, toY = 0, toXNew = 0, toYNew = 0;
    int weapon_frame = 0;
    int xStand = 0, yStand = 0;
    // Home of a wandering monster; the demo walker's walking side.
    int xAnchor = 0, yAnchor = 0;
    int xSeaAnchor = 0, ySeaAnchor = 0;
    int nFrame = 0;
    int wAvatar = 0, hAvatar = 0;
    int hIconFocus = 0;
    // Horizontal knock-back, halved every frame.
    int vXEffAva = 0;
    int xUpBoat = 0, yUpBoat = 0;
    int wNameFocus = 60;
    int wNameNPC = 0;
    // Frames before a received target is applied; rests at -1.
    int timeBeginUpdateMove = 0;
    int tickSoundMove = 0;
    int xpArena = 0;
    int timeItemDropEvent = 0;
    int checkWW = 0, killWW = 0, deadWW = 0;
    int dyShadow = 0;
    int tickEffHead = 0;
    int indexBodySkill = 0;
    int tickAfterSkill = 50;
    // The fly-off death: position, height and speed.
    int xDie = 0, yDie = 0, dyDie = 0, vxDie = 0, vyDie = 0;
    // Hit points and the shown hit points that ease down to them.
    int Hp = 0, HpEff = 0;
    int Mp = 0, maxHp = 0, maxMp = 0;
    int Lv = 0;
    int pointPk = 0;
    int percentLv = 0;
    int wanted = 0;
    int PointPvP = 0;
    int LvThongThao = 0, percentThongThao = 0;
    int rankWanted = -1;
    int Action = AC_STAND;
    int Dir = DIR_LEFT;
    // Facing of the picture: 0 left, 2 right.
    int type_left_right = 0;
    int DirSpec = 0;
    int timeFreeMove = 0;
    int timeRevice = 0;
    int timeBeFire = 0;
    int tickMapTrain = 0;
    int timeFreeFire = 0;
    int timeEffRemoveChar = 0;
    int timeDragon = 0;
    int timeFullSet = 0;
    int timeOutScreen = 0;
    int f = 0;
    int dhCharPopup = 30;
    int timeInviMove = 0;
    // Seconds of protection after a revive, from timeBeginSafe (ms).
    int timeSafe = 0;
    int64_t timeBeginSafe = 0;
    int64_t timeBeginItemDropEvent = 0;
    int timeRemove = 60;
    // Seconds of an event countdown shown with the name, -1 none, counted from timeBegin.
    int timeLeft = -1;
    int8_t state = 0;
    std::shared_ptr<MainSkill> Skilldefault;
    // The object this one follows or fights (a monster's target, a pet's owner, a drop's
    // picker). Held weakly: two monsters fighting each other would otherwise keep each other
    // alive once the map lets them go.
    WeakRef<MainObject> objMainFocus;
    std::shared_ptr<BigBossPrimeval> bossLittle;
    // Shadow images.
    static std::shared_ptr<mImage> imgShadow;
    static std::shared_ptr<mImage> imgShadow2;
    static std::shared_ptr<mImage> imgShadow3;
    MyHashTable<std::shared_ptr<MainItem>> hashEquip;
    // The current chat bubble.
    std::shared_ptr<PopupChat> chat;
    std::shared_ptr<Start_Skill> skillCurrent;
    // The running cast pose.
    std::shared_ptr<Plash> plashNow;
    int8_t downSpeedWater = 0;
    int8_t maxEffShip = 0, indexShip = 0;
    int8_t stepLeg = 0;
    int8_t colorXPArena = 0;
    int8_t levelPerfect = 0;
    int8_t typeShadow = -1;
    int8_t lechYHead = 0;
    int8_t lvHeart = 0;
    int8_t clazz = 0;
    int8_t typeObject = 0;
    int8_t typeSpecMonSter = 0;
    int8_t colorName = 0;
    int8_t typePK = -1;
    int8_t typePirate = -1;
    int8_t DirNew = 0;
    int8_t typeQuest = 0;
    int8_t typeSpecCharList = 0;
    int8_t typePlayer = 0;
    int8_t indexTeam = 0, indexPaintView = 0;
    int8_t typeActionBoat = 0;
    int8_t isHumanMonster = 0;
    int8_t typeIconNPC = 0;
    int8_t isDonotShowHat = 0, isDonotShowWeaponF = 0;
    int8_t typeBossMonster = 0;
    int8_t typePet = 0;
    int8_t typeColor7 = 0;
    int8_t typeNpcEvent = 0;
    int8_t indexEff_1 = 0;
    int8_t isCritter = 0;
    int8_t dxEye = 0, dyEye = 0, indexEye = 0;
    int8_t demDonotPaint = 0;
    // Pieces of an item set worn; 5 also leaves a running trail.
    int8_t indexFullSet = 0;
    int8_t thanhtichPvP = -1, thanhtichLv = -1;
    int8_t typeEfffashion = -1;
    int64_t timeLoadInfo = 0;
    int64_t timeDie = 0;
    // Which axis the two-axis step moves first.
    bool isDirMove = false;
    bool isTanHinh = false;
    bool isPaintWeapon = true, isPaintSpec = false, isPaintLeg = true;
    bool isPlayStand = false;
    bool isPet = false;
    bool isFlyDie = false;
    bool isDragon = false;
    // The death motion has ended.
    bool isDie = false;
    bool isRemove = false;
    // Hidden from lookups without being removed.
    bool isStop = false;
    // The server's information has arrived; otherwise a placeholder.
    bool isInfo = false;
    bool isLoadTemplate = false;
    bool isSend = false;
    // Walking a path: keep the running pose between steps.
    bool isMoveNor = false;
    // The path being walked (column high byte, row low byte per entry); empty for none.
    std::vector<int16_t> posTransRoad;
    std::vector<int16_t> mSkillMapTrain;
    mVector<std::shared_ptr<Start_Skill>> vecSkillFires{"Mainobject.vecSkillFires"};
    // Buffs of buff messages, and those of the client's own effects.
    mVector<std::shared_ptr<MainBuff>> vecBuffCur{"Mainobject.vecEffBuff"};
    mVector<std::shared_ptr<MainBuff>> vecBuffCurNew{"Mainobject.vecEffBuffNew"};
    mVector<std::shared_ptr<Effect_Spec>> vecEffspec{"Mainobject.vecEffspec"};
    mVector<std::shared_ptr<MainItem>> vecTrade{"Mainobject.vecTrade"};
    mVector<std::shared_ptr<MainEffect>> vecEffFashion{"Mainobject.veceffFas"};
    static std::vector<std::shared_ptr<DataHairServer>> dataEffHair;
    static std::vector<std::shared_ptr<DataHairServer>> dataInfoHair;
    // Money of the own player.
    int gem = 0;
    int vnd = 0;
    int64_t coin = 0;
    int bua = 0;
    int diemNap = 0;
    // Positions of the training map.
    static std::vector<std::vector<int>> mPosMapTrain;
    // The character's crew and master-and-disciple group; null without one.
    std::shared_ptr<MainClan> clan;
    std::shared_ptr<MainSudo> sudo;
    // The boat this object sails.
    std::shared_ptr<Boat> boatSea;
    // Server-driven sprite effects carried by the object; at most one per effect id.
    mVector<std::shared_ptr<DataSkillEff>> vecDataEff;
    int lastTick = 0, framepaint = 0;
    int left_right_Sea = 0;
    int tickJoinSea = 0;
    int64_t timeBegin = 0;
    int tickEffFashion = 0;
    int vDy = 0;
    // Frame sequences of standing, running and knock-back.
    std::vector<int> feStand{0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    std::vector<int> feRun{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7};
    std::vector<int> feAva{8, 8, 10, 10, 10, 10};
    // Animated body sequences and the part paint orders facing left and right.
    std::vector<std::vector<int>> mPlayframeBody;
    std::vector<int> mSortPaint{1, 2, 0, 5, 4, 3, 6};
    std::vector<int> mSortPaintRight{1, 2, 3, 6, 0, 5, 4};
    int16_t idparP = -1, FramePP = 0, fPP = 0;
    int16_t idHairbay = -1, idBodybay = -1, idLegBay = -1, idWeaponBay = -1;
    bool isKoLechHead = false;
    // The transformation look of a buff is applied.
    bool isBuffFruit = false;
    // Paints the one-off frame has been shown.
    int ntickFrameOneStep = 0;
    // Animated strips of hair, head, body, leg and weapon, fetched on first use; their frame
    // counts and frame sizes, 0 until measured.
    std::shared_ptr<MainImage> imgEffHair, imgEffHead, imgEffPlayBody, imgEffPlayLeg, imgEffPlayWeapon;
    int nFrameEffHair = 0, nFrameEffHead = 0, nFrameEffBody = 0, nFrameEffLeg = 0, nFrameEffWeapon = 0;
    int wEffHair = 0, hEffHair = 0, wEffHead = 0, hEffHead = 0, wEffBody = 0, hEffBody = 0;
    int wEffLeg = 0, hEffLeg = 0, wEffWeapon = 0, hEffWeapon = 0;
    // Current row and position in mPlayframeBody of the body and leg strips and of the weapon strip.
    int indexPlayMBody = 0, tickPlayframeBody = 0, indexPlayWeapon = 0, tickPlayframeWeapon = 0;
    // State of the animated head: 0 rest, 1 and 2 the two strip rows.
    int framePlayHead = 0;
    // The body effect of a few bodies.
    std::shared_ptr<FrameImage> fraEffBody;
    int xEffBody = 0, yEffBody = 0, frameEffBody = 0, framePlayEB = 0;
    int8_t typeActionEffBody = 0;
    // Finished cast poses of the own player since its last position report.
    int demFire = 0;
    // Frames of the running cast pose.
    int tickfire = 0;
    int endEye = 0, eye = 2, timeEye = 0;
    int8_t stepUpboat = 0, tickTypeActionBoat = 0;
    // Easing of the shown hit points.
    int speedHpEff = 0, tickHpEff = 0;

    // Appearance lists the server may replace. Big bodies (head, hat and hair sit higher).
    static std::vector<int16_t> ListLechHEAD;
    // Heads that stay in place on a big body.
    static std::vector<int16_t> ListKoLechHEAD;
    // Heads with an animated strip.
    static std::vector<int16_t> idPlayFrameHead;
    // Fashion weapons that replace the plain weapon.
    static std::vector<int16_t> idWeaponF;
    // Bodies with the body effect.
    static std::vector<int16_t> idEffBody;
    // Head, hair, hat: the order of the head painters.
    static constexpr int mSortPaintHead[3] = {0, 5, 4};
    static constexpr int EBODY_RANDOM_NORMAL = 0;
    static constexpr int NUM_BODY_FRAMES = 62;
    // Per body frame and part column: picture index in the part, dx, dy from the ground point.
    static const int CharInfo[NUM_BODY_FRAMES][7][3];
    // Extra weapon offset of a big body per class 2 to 5: dx, dy for each body frame.
    static const int8_t fLechWeaponBigBody[4][2 * NUM_BODY_FRAMES];

    // ---- parts and body compositing ----
    // The part slot s shows: the plain stand-in of low-graphics play, else getpaint; null for none.
    std::shared_ptr<mPart> partLow(int s);
    std::shared_ptr<mPart> getpaint(int s);
    bool ischeckWeaponF() const;
    int checkEffHair() const;
    int checkPlayFrameHead();
    bool checkCFBody(int fr);
    bool checkCFWeapon(int fr);
    int checkEffBody();
    static std::shared_ptr<mPart> getOnePart(int value);
    // The parts of body frame fr facing dirr (2: right, mirrored), with eyes when isEye.
    void paintBody(mGraphics& g, int x, int y, int fr, int dirr, bool isEye);
    void paintCharShow(mGraphics& g, int x, int y, int Dirr, bool isNhip);
    void paintCharSelect(mGraphics& g, int x, int y, int Dirr, int fr);
    virtual void paintHead(mGraphics& g, int x, int y, int trans);
    // The whole character at its map position: shadow or boat, buff layers, body; typeSha is a
    // monster's shadow kind.
    void paintCharAllPart(mGraphics& g, int typeSha);
    // The shadow (or the boat) alone, without the body.
    void paintCharNoPart(mGraphics& g, int typeSha);
    void paintChar(mGraphics& g, int x, int y);
    void paintWhenBoatOther(mGraphics& g, int x, int y) { paintChar(g, x, y); }
    virtual void paintShadow(mGraphics& g, int xpaint) { paintShadow(g, xpaint, y); }
    virtual void paintShadow(mGraphics& g, int xpaint, int ypaint);
    // Shadow kinds: 0 plain, 1 small, 2 and 3 the larger ones, 4 wide (two mirrored halves).
    virtual void paintShadowMonster(mGraphics& g, int xpaint, int dyS, int type);
    void paintBuffFirst(mGraphics& g, int xp, int yp);
    void paintBuffLast(mGraphics& g, int xp, int yp);
    void paintBuffLastNew(mGraphics& g, int xp, int yp);
    // Glows of a complete equipment set: slots 0 to 4 the back glows of levels 1 to 5, 5 to 9
    // the front ones; each filled on first use.
    static std::vector<std::shared_ptr<FrameImage>> mfraImgFullSet;
    // Back and front glow of the set level; the last argument is not used.
    void paintEffFullSet(mGraphics& g, int xp, int yp, int typeLeftRight);
    void paintEffFullSet_Last(mGraphics& g, int xp, int yp, int typeLeftRight);

    // ---- marks above the head ----
    // The row of pirate, fighting-mode and shield marks with the title ribbons above it.
    void paintIconPk_ThanhTich(mGraphics& g);
    void paintThanhTich(mGraphics& g, int yBegin, int xBegin);
    void paintIconWanted(mGraphics& g, int xp, int yp);
    void paintIconPerfect(mGraphics& g, int xp, int yp);
    void paintIconQuest(mGraphics& g, int xp);
    void paintIconNPC(mGraphics& g, int xp);
    // An attached data effect of move kind 2 takes the place of the body.
    bool checPaintByDataEff() const;
    static void paintHeadEveryWhere(mGraphics& g, int head, int hair, int hat, int x, int y, int trans);
    static void paintHeadListWhere(mGraphics& g, int head, int hair, int hat, int x, int y, int trans);
    static void paintOnePart(mGraphics& g, int value, int index, int x, int y, int valueDy);

    // ---- names, crew emblem, level label and focus panel; layers around the body ----
    // The name with its emblems and the mark row; color is the colour id to start from,
    // isFocus 1 when the game screen paints the focused object's label.
    virtual void paintName(mGraphics& g, int color, int isFocus);
    // False on the island-siege map (kind 11) for another player outside the own crew.
    bool checkMapChiemDao() const;
    void paintIconClan(mGraphics& g, int xp, int yp);
    void paintLV(mGraphics& g, int color);
    // The panel of the focused object at the top right of the screen.
    virtual void paintInfoFocus(mGraphics& g, int xp, int yp);
    // The ring under the focused object.
    void paintshadowFocus(mGraphics& g, int ylech);
    // The stand-in silhouette, with the name when this object is focused.
    virtual void paintOnlyShadown(mGraphics& g);
    // Fashion effects of one layer: -1 behind the body, 0 in front.
    void paintEffFashion(mGraphics& g, int levelpaint);
    void paintEffSpecFirst(mGraphics& g);
    void paintEffSpecLast(mGraphics& g);
    // Attached data effects: type 1 behind the body, 0 in front.
    void paintDataEff(mGraphics& g, int xp, int yp, int type);

    static void resetStatics();

    // ---- virtual operations ----
    void paint(mGraphics& /*g*/) override {}
    void paintHideAvatar(mGraphics& /*g*/) override {}
    // The common per-frame tail.
    void update() override;
    virtual void updateTimeSafe();
    virtual void updateDySea();
    // The fly-off death; objFire may be null.
    virtual void beginDie(const std::shared_ptr<MainObject>& objFire);
    // Stops and stands; on the own player every opening menu and dialog calls it.
    virtual void resetAction();
    virtual void addSkillFire(const std::shared_ptr<MainSkill>& /*skill*/,
                              const mVector<std::shared_ptr<Object_Effect_Skill>>& /*targets*/) {}
    virtual void setDataBeginSkill(const std::shared_ptr<MainSkill>& /*skill*/,
                                   const mVector<std::shared_ptr<Object_Effect_Skill>>& /*targets*/) {}
    virtual void Reveive();
    virtual void Giaotiep() {}
    virtual std::shared_ptr<iCommand> getCenterCmd() { return nullptr; }
    virtual void setTouchPoint() {}
    virtual void setFireObject(int /*value*/) {}
    virtual void setImgMonSterforOtherPlayer(int8_t /*typeMove*/) {}
    virtual void actionStand();
    virtual void updateActionFire();
    virtual void updateAva();
    virtual void AddBuff(const std::shared_ptr<MainBuff>& buff);
    virtual void AddBuffNew2(const std::shared_ptr<MainBuff>& buff);
    virtual int isNPC_Area() { return 1; }
    virtual void updateActionUpBoat() {}
    virtual void setActionSea(int8_t /*type*/, int /*xSea*/, int /*ySea*/) {}
    virtual void updateActionDown_2() {}
    virtual void updateActionUp_2() {}
    virtual void updateActionDown() {}
    virtual void updateActionUp() {}
    virtual int getTypeMoveMonster() { return -1; }
    virtual void addEffBuff(int8_t typeBuff, int16_t effBuff, int16_t time);
    // The buff skill addEffBuff starts, and its one hit record: this object at its own HP.
    std::shared_ptr<MainSkill> buffSkill(int8_t typeBuff, int16_t effBuff, int16_t time,
                                         mVector<std::shared_ptr<Object_Effect_Skill>>& targets) const;
    virtual void setDataPet(int16_t /*id*/, int16_t /*idImage*/, int8_t /*type*/) {}
    virtual void setPetActionFire() {}
    virtual void setNextSea() {}
    virtual void setPosEvent() {}
    virtual void loadInfoAgain(const std::shared_ptr<CatalogyMonster>& /*monsterTemplate*/) {}
    virtual bool isTru() { return false; }

    // ---- lookup and culling ----
    // The live object of that kind and id, searched from the end of the world list; a pet is
    // found by its owner's id. The last match decides: removed or stopped gives none.
    static std::shared_ptr<MainObject> get_Object(int ID, int8_t tem);
    // The first pet of that owner.
    static std::shared_ptr<MainObject> getPet(int16_t IDMain);
    // The object overlaps the main camera's view, with a margin of its size.
    static bool isInScreen(const MainObject& obj);
    static bool setIsInScreen(int x, int y, int wOne, int hOne);
    static int getDistance(int x, int y, int x2, int y2);
    int getDistance(int x2, int y2) const;
    // Not a valid target: removed, stopped, or a player whose information has not come.
    bool returnAction() const;
    bool isHuman() const;
    // Measures the name plates, first cutting a name of more than MAX_NAME_CHARS characters
    // to that many (with a log line).
    void setWName();

    // ---- actions and movement ----
    // The sea test: the object moves as on water.
    bool checkBoatSea() const;
    void updateActionPerson();
    void updateActionMonSter(bool isPet);
    void setSpeed(int vM, int vySeaM);
    void move_to_XY();
    void move_to_XY_Normal();
    void moveX();
    void moveY();
    void getSpeedforRun(int max);
    void Move_to_Focus_Person();
    void setMove(int MonWater, int t);
    void updateDirPaint();
    void updateDy();
    void updatevXEffAva();
    void getPosLast();
    void moveToLastPos();
    void setXYPet(int x, int y);
    void setDirNew(int8_t typeEff);
    void setInfoMapTrain();
    void resetXY();
    void resetBeginFire();
    // One frame of the fly-off death.
    void setEffDie();
    // The strip frame to draw for the current action, or -1 when the server's tables do not
    // hold it (logged once).
    int getFrameMonster() const;

    // ---- per-frame steps ----
    void updateChatPopup(int dh);
    void addChat(const std::string& str, bool isStop);
    void addChatItem(int16_t idIconChat, int8_t cat, int16_t num);
    void updateEffSpec();
    void addEffSpec(int16_t type, int16_t time);
    void updateEffFashion();
    void updateDataEff();
    void setHpEff();
    void paintHPFocus(mGraphics& g);
    void updateLoginShow();

    // ---- buffs ----
    void updateBuff();
    void setResetWearing();
    void checkBuffFruit();
    // Paints every buff of both lists on this object, the back layer (levelPaint -1) or the front.
    void paintBuffs(mGraphics& g, int xp, int yp, bool behind);

    // ---- look (the composer sets the rest) ----
    // ---- look setters ----
    void sethead(int headset);
    void sethair(int hairset);
    void setbody();
    void setLeg();
    void setWeapon();
    // The worn equipment (indexed by WEAR_*); a missing entry counts as none.
    virtual void setWearing(const std::vector<int16_t>& mWear);
    // A shop try-on: only the entries given (>= 0) change the look.
    void setWearingIsNull(const std::vector<int16_t>& mWear);
    virtual void setWearingMon(const std::vector<int16_t>& mWear);
    void setBodyBay(int id);
    void setLegBay(int id);
    void setWeaponBay(int id);
    void setHairBay(int id);
    // Head shift, height and dragon flag of the body; run after every change of body.
    void setHeadBigBody();
    // Copies the own player's look for a try-on preview.
    void resetPart();
    void checkEffWeapon();
    void setEye();
    // The blink cycle, one step per update.
    void updateEye();

    // Server-driven sprite effects: replaces the carried effect of that id by a new one.
    void addDataEff(int id, int time);
    void addDataEff(int id, int time, int typemove, int loop);
    void removeDataEff(int id);

    // ---- talk menus of NPCs and other players ----
    // The NPC talk box: its talk caption (command 2), and the quest entry (0) when it holds quests.
    void GiaotiepNPC();
    // The other-player menu; its entries are the game screen's commands.
    void GiaotiepOtherPlayer();
    // Asks for this NPC's shop, after the own character's position when there is one.
    void askShopNPC() const;
    // Entries of the NPC talk box: 0 the quest list, 1 begins the quest whose id is subIndex,
    // 2 and 3 ask for the NPC's shop, 4 and 5 the moon-event gift.
    void commandPointer(int index, int subIndex) override;
    // The own player's quests that this NPC gives, takes or helps with, in list order.
    std::vector<std::shared_ptr<MainQuest>> getListQuestNPC() const;
    // The quest mark over the NPC: 3 a finished quest to hand in, 1 one to take, 2 one running
    // or one it helps with, 0 none.
    void setTypeQuest();

    // Writes "what" to the log the first time it is seen; later calls are silent. For
    // indexes from server data that fall outside their tables.
    static void logOnce(const std::string& what);

private:
    static std::set<std::string> loggedOnce;
    // The larger shadows are loaded on first use, once.
    static bool triedShadow2, triedShadow3;
    void setXlechEffectBongToi();
    void stepBuffList(mVector<std::shared_ptr<MainBuff>>& list);
};
