/*
 * Shows a ranked list of players or crews and, for the LIST_MEM_FIGHT_CLAN kind, lets its order be
 * edited. The list's type steers nearly everything: which commands exist, what the menu offers and
 * how a row is laid out. Paging only asks the server for a neighbouring page. Reordering works
 * locally on the rank stored in each row, and nothing of it leaves the client until the send
 * command turns the ranks into an ordered list of ids.
 */
#include "social/PlayerListServer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/StaticState.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "items/Potion.h"
#include "social/InfoMemList.h"
#include "social/SocialPictures.h"
#include "social/SocialRequests.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/Menu.h"
#include "ui/iCommand.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

namespace {

// Numbers not handled in commandPointer go on to the base class, so a new one here must not equal
// a number the base handles, or it would hide it.
enum Index {
    CMD_NEXT = 12,
    CMD_PRE = 13,
    CMD_POS_FIGHT_CLAN = 15,
    CMD_SET_POS = 16,
    CMD_SEND_LIST_MEM = 17,
};

constexpr int kCellOuter = 0xB4956A;
constexpr int kCellInner = 0x8F7C5C;
constexpr int kSelect = 0xB62222;
// Ranks below this show a medal frame; the rest their number.
constexpr int kMedalRanks = 10;
constexpr int kCentre = mGraphics::HCENTER | mGraphics::VCENTER;

}  // namespace

std::shared_ptr<PlayerListServer> PlayerListServer::instance;

PlayerListServer::PlayerListServer(int8_t type_, std::shared_ptr<Rows> rows, const std::string& title, int page_)
    : PaintListScreen(type_, std::move(rows), title, 200, 180), page(page_) {
    cmdNext = std::make_shared<iCommand>(T::nextpage, CMD_NEXT, this);
    cmdPre = std::make_shared<iCommand>(T::prepage, CMD_PRE, this);
    cmdPosFightClan = std::make_shared<iCommand>(T::sapxep, CMD_POS_FIGHT_CLAN, this);
    cmdSendListMem = std::make_shared<iCommand>(T::xong, CMD_SEND_LIST_MEM, this);
    if (CanvasDisplay::isTouch) {
        cmdClose->setPos(xSub + wSub - 14, ySub - 10, cmdClose->fraImageCmd, "");
        right = cmdClose;
    }
    if (type == LIST_MEM_FIGHT_CLAN) {
        center = cmdPosFightClan;
        left = cmdSendListMem;
        // This kind replaces the inherited entries instead of adding to them. idCommand goes back
        // to 0 below so that it points at an entry of the new, shorter menu.
        vecMenu.removeAllElements();
        // On touch devices close is the button at the box's corner.
        if (!CanvasDisplay::isTouch) {
            vecMenu.addElement(cmdClose);
            vecMenu.addElement(cmdPosFightClan);
        }
        vecMenu.addElement(cmdSendListMem);
        idCommand = 0;
    }
    // Comes last because it is given vecMenu, whose entries are final only after the branch above.
    setPosCmdNew(CanvasDisplay::hCommand + 12, vecMenu);
}

// The second half is a range test, so it holds only while every kind numbered between the two
// constants is a crew ranking. A new kind placed between them would be drawn with a crew icon.
bool PlayerListServer::typeClan(int kind) {
    return kind == CLAN_LIST || (kind >= TOP_CLAN_LEVEL_PLAYER && kind <= TOP_CLAN_THANH_TICH);
}

bool PlayerListServer::isPaged(int kind) {
    switch (kind) {
        case PLAYER_LIST_LV:
        case CLAN_LIST:
        case PLAYER_LIST_PVP:
        case TOP_CLAN_LEVEL_PLAYER:
        case TOP_CLAN_PVP:
        case TOP_CLAN_TRUY_NA:
        case TOP_CLAN_THANH_TICH:
        case LIST_MEM_TOP_PHAO:
        case LIST_MEM_FIGHT_SUPER_BOSS: return true;
        default: return false;
    }
}

void PlayerListServer::commandPointer(int index, int subIndex) {
    switch (index) {
        // page itself is not changed here; the request names the wanted page. From page 2, shown
        // as 3, this asks for 3.
        case CMD_NEXT: SocialRequests::ListFromServer(3, type, page + 1); break;
        // The server decides what lies before the first page.
        case CMD_PRE: SocialRequests::ListFromServer(3, type, page - 1); break;
        case CMD_POS_FIGHT_CLAN: menuPosition(); break;
        // Swaps two ranks instead of shifting the rows between them. subIndex is the wanted rank
        // counted from 0. With ranks 0, 1, 2, moving the last row to 0 gives 2, 1, 0, so ranks
        // that were distinct stay distinct. The rows keep their places in vecPlayer; only the
        // numbers change.
        case CMD_SET_POS: {
            if (idSelect < 0 || idSelect >= rowCount()) break;
            const auto selected = vecPlayer->elementAt(idSelect);
            if (!selected) break;
            // Read before the loop and before the new rank is written, since the row that gives up
            // its place takes this value.
            const int old = selected->rank;
            for (const auto& row : *vecPlayer) {
                if (row && row != selected && row->rank == subIndex) row->rank = old;
            }
            selected->rank = subIndex;
            break;
        }
        case CMD_SEND_LIST_MEM: {
            // Sorting works on a copy of the row pointers, so the list on screen keeps its order
            // while the request is built.
            std::vector<std::shared_ptr<InfoMemList>> rows;
            for (const auto& row : *vecPlayer) {
                if (row) rows.push_back(row);
            }
            // Stable, so rows of equal rank go out in list order. Ids 7, 8, 9 with ranks 2, 0, 1
            // are sent as 8, 9, 7.
            std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->rank < b->rank; });
            std::vector<int> ids;
            for (const auto& row : rows) ids.push_back(row->id);
            SocialRequests::Clan_Fight_List_Mem(6, ids);
            PaintListScreen::commandPointer(2, 0);
            break;
        }
        default: PaintListScreen::commandPointer(index, subIndex); break;
    }
}

// Offers one position for each row. Labels count from 1 and the sub-index from 0, so the entry
// labelled 3 sends 2 to CMD_SET_POS, matching the ranks kept in the rows.
void PlayerListServer::menuPosition() {
    if (type != LIST_MEM_FIGHT_CLAN || idSelect < 0 || idSelect >= rowCount()) return;
    auto items = std::make_shared<Menu::CommandList>();
    for (int i = 1; i <= rowCount(); ++i) {
        items->addElement(std::make_shared<iCommand>(T::viTri + " " + std::to_string(i), CMD_SET_POS, i - 1, this));
    }
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, T::sapxep);
}

void PlayerListServer::doMenuTouchPlayer() {
    if (type == LIST_MEM_FIGHT_CLAN) {
        menuPosition();
        return;
    }
    if (idSelect < 0 || idSelect >= rowCount()) return;
    const auto mem = vecPlayer->elementAt(idSelect);
    // The own row and rows whose typeOnline is not 1 open no menu, and memCur keeps its earlier
    // value.
    if (!mem || mem->isMe || mem->typeOnline != 1) return;
    memCur = mem;
    auto items = std::make_shared<Menu::CommandList>();
    items->addElement(cmdInfoPlayer);
    if (CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, mem->name);
}

void PlayerListServer::doMenu() {
    auto items = std::make_shared<Menu::CommandList>();
    std::string title = T::menu;
    // A selection is not required here: an empty page can still offer next and previous, under the
    // general title. The test also covers a null row, so the name below can be read.
    const bool selected = idSelect >= 0 && idSelect < rowCount() && vecPlayer->elementAt(idSelect);
    if (selected) {
        memCur = vecPlayer->elementAt(idSelect);
        title = memCur->name;
        if (!CanvasDisplay::isTouch) items->addElement(cmdInfoPlayer);
    }
    if (isPaged(type)) {
        items->addElement(cmdNext);
        items->addElement(cmdPre);
    }
    if (type == LIST_MEM_FIGHT_CLAN) items->addElement(cmdPosFightClan);
    // On touch devices a kind that neither pages nor reorders collects no entries, and then no
    // menu opens.
    if (items->size() > 0 && CanvasScreens::menuCur) CanvasScreens::menuCur->startAt(items, 2, title);
}

void PlayerListServer::paintBg(mGraphics& g) {
    paintPaper_UpDown(g, xSub, ySub - 20, wSub, hSub + 20, hSub + 20);
    if (mFont::tahoma_7b_brown) {
        mFont::tahoma_7b_brown->drawString(g, nameList, xSub + wSub / 2, ySub + CanvasDisplay::hCommand / 2 + 3,
                                           mFont::CENTER);
    }
    if (type != LIST_MEM_FIGHT_CLAN && mFont::tahoma_7b_black) {
        mFont::tahoma_7b_black->drawString(g, T::page + " " + std::to_string(page + 1), xSub + wSub / 2,
                                           ySub + hSub - CanvasDisplay::hCommand / 2 - 20, mFont::CENTER);
    }
}

// Highlights the selected row in two pieces that follow the two cells of paintInfo and leave the
// gap between them open. For a wSub of 200 the second piece spans offsets 31 to 140, against 32 to
// 140 for the name cell, so a change to the cell sizes has to be made in both methods.
void PlayerListServer::paintSelect(mGraphics& g, int xbegin, int ybegin, int wFocus) {
    (void)wFocus;
    const int y = ybegin + idSelect * hItem;
    // The box's width, as for the rows' cells.
    const int W = wSub;
    g.setColor(kSelect);
    g.fillRect(xbegin, y, 29, 30);
    g.fillRect(xbegin + 31, y, W - 91, 30);
}

void PlayerListServer::paintIconClan(mGraphics& g, int16_t icon, int cx, int cy) {
    const auto image = Potion::getIconClan(icon);
    if (!image || !image->img || image->w <= 0) return;
    // Frames are square and stacked downwards, so the count is height over width: 16 by 64 gives
    // 4. The width test above also keeps this from dividing by zero.
    const int frames = image->h / image->w;
    if (frames < 2) {
        g.drawImage(image->img, cx, cy, kCentre);
        return;
    }
    // One frame counter serves the icons of all rows, and their strips can differ in length. A
    // value left by a longer strip would point below the end of this one.
    if (framepaint >= frames) framepaint = 0;
    // Each frame holds 3 ticks, the last one 15.
    if (MotherCanvas::ticksSince(lastTick) > (framepaint == frames - 1 ? 15 : 3)) {
        framepaint = (framepaint + 1) % frames;
        // Resetting the shared timer means that several icons painted in the same tick advance the
        // animation once, not once for each row.
        lastTick = MotherCanvas::gameTick;
    }
    // The source rectangle starts at frame times width: frame 2 of a strip 16 px wide begins at y
    // 32.
    g.drawRegion(image->img, 0, framepaint * image->w, image->w, image->w, mGraphics::TRANS_NONE,
                 static_cast<float>(cx), static_cast<float>(cy), kCentre);
}

// Paints the cells and the rank first, then one of three bodies: crew, roster or player. The first
// two return early, so any other kind gets the player layout with status, name, info and head.
void PlayerListServer::paintInfo(mGraphics& g, const std::shared_ptr<InfoMemList>& mem, int x, int y, int i,
                                 int wsub) {
    (void)i;
    (void)wsub;
    if (!mem) return;
    // The box's width, not the row's: the name cell then ends 30 px inside the box, as the
    // rank cell starts 30 px inside it, and holds the name and the level.
    const int W = wSub;
    g.setColor(kCellOuter);
    g.fillRect(x, y - 1, 28, 29);
    g.fillRect(x + 32, y - 1, W - 92, 29);
    g.setColor(kCellInner);
    g.fillRect(x + 1, y, 26, 27);
    g.fillRect(x + 33, y, W - 94, 27);
    const int ht = CanvasDisplay::hText;
    // The rank cell.
    if (type == LIST_MEM_FIGHT_CLAN) {
        if (mFont::tahoma_7b_white) {
            mFont::tahoma_7b_white->drawString(g, std::to_string(mem->rank + 1), x + 14, y + 8, mFont::CENTER);
        }
    } else if (mem->rank >= 0 && mem->rank < kMedalRanks) {
        SocialPictures::gI().need();
        // Ranks 0, 1 and 2 have a frame each and 3 to 9 share frame 3. Rank 10 falls to the branch
        // below and is written as 11.
        if (fraIconTop) fraIconTop->drawFrame(std::min(mem->rank, 3), x + 14, y + 14, mGraphics::TRANS_NONE, kCentre, g);
    } else if (mFont::tahoma_7b_white) {
        mFont::tahoma_7b_white->drawString(g, std::to_string(mem->rank + 1), x + 14, y + 8, mFont::CENTER);
    }
    if (typeClan(type)) {
        // In crew rows idmap carries the icon's number, where the party list uses the same field
        // as a map index.
        paintIconClan(g, mem->idmap, x + 42, y + 8);
        if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, mem->name, x + 52, y + 2, mFont::LEFT);
        if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, mem->info, x + 34, y + ht + 1, mFont::LEFT);
        return;
    }
    if (type == LIST_MEM_FIGHT_CLAN) {
        const auto& nameFont = mem->isMe ? mFont::tahoma_7_white_Border : mFont::tahoma_7b_black;
        if (nameFont) nameFont->drawString(g, mem->name, x + 82, y, mFont::CENTER);
        if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, mem->info, x + 82, y + ht, mFont::CENTER);
        return;
    }
    SocialPictures::gI().need();
    // typeOnline is used directly as the frame number, so a negative value has to be kept out and
    // draws no status mark.
    if (fraStatusOnline && mem->typeOnline >= 0) {
        fraStatusOnline->drawFrame(mem->typeOnline, x + 57, y + 5, mGraphics::TRANS_NONE, kCentre, g);
    }
    if (mem->isMe) {
        if (mFont::tahoma_7_white_Border) mFont::tahoma_7_white_Border->drawString(g, mem->name, x + 63, y, mFont::LEFT);
    } else if (mFont::tahoma_7b_black) {
        mFont::tahoma_7b_black->drawString(g, mem->name, x + 62, y, mFont::LEFT);
    }
    if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, mem->info, x + 57, y + ht, mFont::LEFT);
    MainObject::paintHeadEveryWhere(g, mem->head, mem->hair, mem->hat, x + 42, y + hItem / 2 + 32, 0);
}

void PlayerListServer::resetStatics() { instance = nullptr; }

CORVESSA_STATIC_RESET(PlayerListServer);
