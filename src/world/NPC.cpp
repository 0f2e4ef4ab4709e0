/*
 * Places, animates and draws the characters that stand on the map and starts the talk with them.
 * The constructor blocks walk cells around the position, and setDataFrame then supplies the strip
 * image and frame count that drawing depends on. paint chooses between strip and character parts
 * by typeNPC and adds the overlays for the kind; the frame size hOne and wOne is measured from the
 * strip when first needed and then shared by the name plate, the cake timer and the head picture.
 * A touch goes through setTouchPoint and setFireObject to Giaotiep, which picks the dialog or shop
 * request.
 */
#include "world/NPC.h"

#include <algorithm>
#include <string>

#include "base/CRes.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/Potion.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "scene/LoadMap.h"
#include "social/MainClan.h"
#include "ui/CanvasScreens.h"
#include "ui/MsgDialog.h"
#include "world/Player.h"
#include "world/WorldRequests.h"

// setPosEvent matches the first column against IdIcon, and paintNpcEvent reads the rest of the
// row. Rows of frame group 2 have a bob height of 0, so their marks stand still.
const std::array<std::array<int, 5>, 31> NPC::hardCodeEventMoon{{
    {1, 8, -19, 0, 1},    {2, 2, -24, 1, 1},   {3, 8, -21, 1, 1},   {36, 10, -22, 3, 1}, {35, -10, -23, 4, 1},
    {34, 5, -20, 0, 1},   {33, -1, -22, 1, 1}, {32, -7, -25, 1, 1}, {29, 6, -19, 3, 1},  {28, 8, -24, 4, 1},
    {27, -8, -17, 2, 0},  {22, 4, -25, 0, 1},  {21, 10, -20, 1, 1}, {20, 8, -22, 1, 1},  {19, -8, -12, 2, 0},
    {18, 8, -20, 0, 1},   {17, 0, -10, 2, 0},  {16, 8, -24, 3, 1},  {15, -8, -17, 2, 0}, {14, 10, -21, 4, 1},
    {13, -12, -17, 2, 0}, {12, 10, -25, 1, 1}, {11, -2, -23, 1, 1}, {10, -8, -17, 2, 0}, {9, -2, -19, 1, 1},
    {37, 7, -27, 3, 1},   {38, 4, -25, 4, 1},  {39, 6, -27, 1, 1},  {60, 16, -10, 2, 0}, {59, 6, -22, 0, 1},
    {58, 6, -22, 3, 1},
}};

NPC::NPC(const std::string& nameSet, const std::string& nameTalk, int16_t id, int16_t xSet, int16_t ySet, int8_t wBlock,
         int8_t hBlock, int8_t type)
    : typeNPC(type) {
    name = nameSet;
    nameGiaotiep = nameTalk;
    ID = id;
    ysai = 0;
    x = xSet;
    y = ySet;
    typeObject = CAT_NPC;
    Hp = maxHp = 100;
    Action = AC_STAND;
    // x and y are set by now because the blocked cells are worked out from them. The returned hold
    // is kept so that freeFootprint can give the same cells back.
    footprint = LoadMap::setBlockNPC(x, y, wBlock, hBlock);
    fMyRandom = static_cast<int8_t>(CRes::random(7));
    colorName = 5;
    vySea = 4;
    setWName();
}

void NPC::setFootprint(int8_t wBlock, int8_t hBlock) {
    // This comes before the assignment, which replaces the hold that records the old cells.
    freeFootprint();
    footprint = LoadMap::setBlockNPC(x, y, wBlock, hBlock);
}

void NPC::freeFootprint() { LoadMap::freeBlockNPC(footprint); }

void NPC::setDataFrame(int8_t idImage, int8_t frames) {
    IdIcon = idImage;
    nFrame = frames;
    // The number of ticks each strip frame stays: 7, or 12 for image 66.
    numnextframe = 7;
    // hardcodehead is the top row of the head inside the frame and hardcodexlechhead shifts the
    // cut sideways; paintHead uses both. They are tied to the artwork of the listed images.
    switch (idImage) {
        case 18: hardcodehead = 18; break;
        case 30:
            hardcodehead = 3;
            hardcodexlechhead = -8;
            break;
        case 31:
            hardcodehead = 13;
            hardcodexlechhead = -10;
            break;
        case 36: hardcodehead = 12; break;
        case 66:
            dyShadow = 3;
            numnextframe = 12;
            break;
        case 68: hardcodehead = 6; break;
        default: break;
    }
}

void NPC::setPosEvent() {
    // Only event types 1 and 2 have a mark to place. An image that is not in the table leaves
    // indexEventMoon alone; it starts at 0, the first row.
    if (typeNpcEvent != 1 && typeNpcEvent != 2) return;
    for (size_t i = 0; i < hardCodeEventMoon.size(); ++i) {
        if (hardCodeEventMoon[i][0] == IdIcon) {
            indexEventMoon = static_cast<int>(i);
            return;
        }
    }
}

int NPC::stripFrame() const {
    if (nFrame <= 0 || numnextframe <= 0) return 0;
    // The random phase keeps characters from animating in step. With phase 3, tick 70, 7 ticks a
    // frame and 4 frames, the step is 3 + 10 = 13 and the frame 13 % 4 = 1. The check above
    // prevents a division by zero while no frames are set.
    const int step = fMyRandom + MotherCanvas::gameTick / numnextframe;
    return step % nFrame;
}

void NPC::paint(mGraphics& g) {
    if (isPerson == NPC_PERSON || isPerson == NPC_CLAN_DAO) {
        if (imgShadow) {
            g.drawImage(imgShadow, x + 1, y + dyShadow - dySea / 10 - 3, mGraphics::VCENTER | mGraphics::HCENTER);
        }
    }
    if (typeNPC == 0) {
        const auto strip = ObjectData::getImageAll(IdIcon, ObjectData::hashImageNPC, 5000);
        if (strip && strip->img && nFrame > 0) {
            // Frames are stacked downwards in the strip, so a strip 160 high with 4 frames gives
            // 40 each. This waits until the image is there.
            if (hOne <= 0) {
                hOne = strip->h / nFrame;
                wOne = strip->w;
            }
            if (hOne > 0 && hOne + dySea / 10 > 0) {
                // A negative dySea cuts rows off the bottom of the frame, and the bottom anchor
                // keeps the lower edge at y, so the figure seems to sink: -50 draws it 5 rows
                // shorter.
                g.drawRegion(strip->img, 0, stripFrame() * hOne, wOne, hOne + dySea / 10, 0, static_cast<float>(x),
                             static_cast<float>(y), mGraphics::BOTTOM | mGraphics::HCENTER);
            }
        }
        if (isPerson == NPC_CLAN_DAO && GameScreen::ClanDao) paintIconClanDao(g);
        if (isPerson == NPC_AREA && mFont::tahoma_7b_black) {
            const int ya = y - 22 - dySea / 10 - (LoadMap::specMap == LoadMap::MAP_SEA ? 3 : 0);
            mFont::tahoma_7b_black->drawString(g, std::to_string(LoadMap::getShowArea(LoadMap::Area)), x, ya,
                                               mFont::CENTER);
        }
        if (typeNpcEvent > 0) paintNpcEvent(g);
        if (ID == CAKE_NPC) paintCakeTimer(g);
    } else {
        paintCharAllPart(g, 0);
    }
    if (isPerson != NPC_CLAN_DAO && isPerson != NPC_AREA) paintName(g, colorName, 0);
}

void NPC::paintIconClanDao(mGraphics& g) {
    // The caller has to check GameScreen::ClanDao first, as paint does, because it is dereferenced
    // here.
    const auto icon = Potion::getIconClanBig(GameScreen::ClanDao->idIcon);
    if (!icon || !icon->img || icon->w <= 0) return;
    // The emblem bobs with the strip's steps.
    const int step = numnextframe > 0 ? fMyRandom + MotherCanvas::gameTick / numnextframe : 0;
    const int xi = x + 2 + (step % 2 != 0 ? -2 : 0);
    const int yi = y - 52;
    // Emblem frames are square and stacked downwards, so a 40 by 120 image has 3. Below two frames
    // the whole image is drawn.
    const int frames = icon->h / icon->w;
    if (frames < 2) {
        g.drawImage(icon->img, xi, yi, mGraphics::VCENTER | mGraphics::HCENTER);
        return;
    }
    // The emblem can change to one with fewer frames, so an old index is brought back into range
    // before use.
    if (framepaint >= frames) framepaint = 0;
    // The last frame holds a while before the emblem starts over.
    if (MotherCanvas::ticksSince(lastTick) > (framepaint == frames - 1 ? 15 : 3)) {
        framepaint = (framepaint + 1) % frames;
        lastTick = MotherCanvas::gameTick;
    }
    g.drawRegion(icon->img, 0, icon->w * framepaint, icon->w, icon->w, 0, static_cast<float>(xi),
                 static_cast<float>(yi), mGraphics::VCENTER | mGraphics::HCENTER);
}

void NPC::paintCakeTimer(mGraphics& g) {
    const auto me = std::dynamic_pointer_cast<Player>(GameScreenState::player);
    if (!me || !me->isNauBanh) return;
    // hOne comes from the strip drawing earlier in paint, so until the image has been measured the
    // timer is not raised by the figure's height.
    const int top = y - hOne;
    if (fraNauBanh) fraNauBanh->drawFrame(2, x, top - 30, 0, mGraphics::VCENTER | mGraphics::HCENTER, g);
    // The target the marker must reach, and the marker while the cooking runs.
    g.setColor(0x00FF72);
    g.fillRect(x + 20, top - 33, 3, 7);
    if (me->tickNauBanh <= 86) {
        g.setColor(0xFCFF00);
        // The marker runs from x - 43 at tick 0 to x + 43 at tick 86. It crosses the target, x +
        // 20 to x + 22, at ticks 63 to 65.
        g.fillRect(x + me->tickNauBanh - 43, top - 33, 1, 7);
    }
}

void NPC::paintName(mGraphics& g, int colour, int focusFlag) {
    if (GameScreen::getIsOffAdmin(0) || isPerson == NPC_CLAN_DAO || isPerson == NPC_AREA) return;
    // The focused character is skipped in the ordinary pass, because its plate is drawn by the
    // call with focusFlag 1.
    if (focusFlag == 0 && GameScreenState::objFocus.get() == this) return;
    const int a = y - dy - hOne + (Action == AC_DIE ? 5 : 0);
    const int yc = a - 12;
    const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
    const int w = wNameNPC;
    if (imgCombo) {
        // Wide plates are put together from two end caps of 4 and a middle cut from the same
        // image. For w = 100 the middle is 92: two pieces of 40 and a rest of 12, which end
        // exactly where the right cap begins. Plates up to 51 use the whole image at its fixed
        // width.
        if (w > 51) {
            g.drawRegion(imgCombo, 0, 2, 4, 13, 0, static_cast<float>(x - w / 2 + 2), static_cast<float>(yc), anchor);
            g.drawRegion(imgCombo, 47, 2, 4, 13, 0, static_cast<float>(x + w / 2 - 2), static_cast<float>(yc), anchor);
            const int pieces = (w - 8) / 40;
            for (int i = 0; i < pieces; ++i) {
                g.drawRegion(imgCombo, 4, 2, 40, 13, 0, static_cast<float>(x - w / 2 + 24 + 40 * i),
                             static_cast<float>(yc), anchor);
            }
            const int rest = (w - 8) % 40;
            if (rest > 0) {
                g.drawRegion(imgCombo, 4, 2, rest, 13, 0, static_cast<float>(x - w / 2 + 4 + 40 * pieces + rest / 2),
                             static_cast<float>(yc), anchor);
            }
        } else {
            g.drawRegion(imgCombo, 0, 2, 51, 13, 0, static_cast<float>(x), static_cast<float>(yc), anchor);
        }
    }
    int xi = x;
    if (typeIconNPC >= 0) {
        paintIconNPC(g, typeQuest > 0 ? xi - 10 : xi);
        xi += 20;
    }
    // With both icons the function icon sits at x - 10 and the quest icon at x + 10; a single one
    // is centred on x. The quest icon blinks, showing for 12 of every 14 ticks.
    if (typeQuest > 0 && MotherCanvas::gameTick % 14 <= 11) paintIconQuest(g, xi - (typeIconNPC >= 0 ? 10 : 0));
    if (focusFlag == 1) {
        FontBorderColor(g, name, x, a - 18, mFont::CENTER, colour, COLOR_BLACK);
    } else {
        Font3dColor(g, name, x, a - 18, mFont::CENTER, colour);
    }
    paintIconPk_ThanhTich(g);
}

void NPC::paintNpcEvent(mGraphics& g) {
    if (!fraEventMoon) return;
    if (indexEventMoon < 0 || indexEventMoon >= static_cast<int>(hardCodeEventMoon.size())) indexEventMoon = 0;
    const auto& r = hardCodeEventMoon[static_cast<size_t>(indexEventMoon)];
    const int bob = r[4] * ((fMyRandom + MotherCanvas::gameTick / 7) % 2);
    // Each group has three frames: the first for event type 1, the other two alternating every
    // four ticks for type 2. Group 1 thus shows frame 3, or 4 and 5 in turn.
    int frameMark = 3 * r[3];
    if (typeNpcEvent == 2)
        frameMark += 1 + (MotherCanvas::gameTick / 4) % 2;
    else if (typeNpcEvent != 1)
        return;
    fraEventMoon->drawFrame(frameMark, x + r[1], y + r[2] + bob - 3, 0, mGraphics::TOP | mGraphics::RIGHT, g);
}

void NPC::paintHead(mGraphics& g, int xp, int yp, int trans) {
    if (isPerson != NPC_PERSON) return;
    if (typeNPC != 0) {
        paintHeadEveryWhere(g, head, hair, hat, xp, yp + 38, trans);
        return;
    }
    const auto strip = ObjectData::getImageAll(IdIcon, ObjectData::hashImageNPC, 5000);
    if (!strip || !strip->img || nFrame <= 0) return;
    // The head can be asked for before paint has measured the strip, so the size is worked out
    // here too.
    if (hOne <= 0) {
        hOne = strip->h / nFrame;
        wOne = strip->w;
    }
    const int w = std::min(wOne, 18);
    const int h = std::min(hOne, 18);
    // Cuts at most 18 by 18 from the first frame, centred sideways and then shifted. A frame 40
    // wide with a shift of -8 starts at 20 - 8 - 9 = 3.
    g.drawRegion(strip->img, wOne / 2 + hardcodexlechhead - w / 2, hardcodehead, w, h, 0, static_cast<float>(xp),
                 static_cast<float>(yp), mGraphics::VCENTER | mGraphics::HCENTER);
}

void NPC::update() {
    updateActionPerson();
    updateChatPopup(dhCharPopup);
    if (LoadMap::specMap == LoadMap::MAP_SEA) updateDySea();
    // The player count is requested once every 100 ticks, and only while the zone sign has the
    // focus, which limits the requests.
    if (isNPC_Area() == NPC_AREA && MotherCanvas::gameTick % 100 == 0 && GameScreenState::objFocus.get() == this) {
        WorldRequests::Update_Num_Player_Map();
    }
}

void NPC::updateDySea() {
    if (ID == -119) return;
    if (CRes::random(40) == 0) vySea = CRes::random(2) == 0 ? -4 : 4;
    // The two turning points come after the random change of direction so that they overrule it.
    // Starting from 0, dySea stays between -52 and 4, so dySea / 10 never makes paint read below
    // the frame.
    if (dySea > 0 && vySea > 0) vySea = -4;
    if (dySea < -50 && vySea < 0) vySea = 4;
    dySea += vySea;
}

void NPC::Giaotiep() {
    if (isPerson == NPC_PERSON || isPerson == NPC_PERSON_THING) {
        GiaotiepNPC();
        return;
    }
    if (isPerson == NPC_CLAN_DAO) {
        // The crew-island keeper serves the crew that holds the island and shows the others
        // who holds it; without a holder it has nothing to say.
        const auto owner = GameScreen::ClanDao;
        if (!owner) return;
        const auto me = GameScreenState::player;
        // A player without a crew counts as an outsider and gets the holder's dialog.
        if (!me || !me->clan || me->clan->ID != owner->ID) {
            auto dialog = std::make_shared<MsgDialog>();
            dialog->setinfoClan(owner);
            CanvasScreens::currentDialog = dialog;
            return;
        }
    }
    // Reached by members of the holding crew and by the kinds not handled above.
    askShopNPC();
}

std::shared_ptr<iCommand> NPC::getCenterCmd() { return GameScreen::cmdGiaoTiep; }

void NPC::setTouchPoint() {
    // With several objects in the focus list a touch does not start the talk directly.
    if (Interface_Game::vecfocus.size() > 1) return;
    setFireObject(2);
    Interface_Game::timeShowNear = 0;
}

void NPC::setFireObject(int index) {
    if (index == 2) Giaotiep();
}
