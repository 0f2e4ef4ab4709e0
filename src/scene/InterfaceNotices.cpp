// The HUD's messaging layer: the server notice ticker, the player notice, the arena quick-chat
// expiry, the inbox pop-up, the message counter and buttons, the tap marker, the near list and
// the active-effects strip.
#include <algorithm>
#include <string>

#include "engine/CountDownTicket.h"
#include "base/ClientDiagnostics.h"
#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "items/MainItem.h"
#include "items/Potion.h"
#include "base/ServerList.h"
#include "scene/LoadMap.h"
#include "scene/GameScreen.h"
#include "scene/Interface_Game.h"
#include "social/InfoMemList.h"
#include "social/MainEvent.h"
#include "ui/AvMain.h"
#include "ui/ChatLines.h"
#include "ui/GameCanvas.h"
#include "ui/InfoShowNotify.h"
#include "ui/NumberMess.h"
#include "ui/text/T.h"
#include "world/MainObject.h"

// The three lines now running, null when a line is idle. infoSpec serves both the important and
// the special kind.
std::shared_ptr<InfoShowNotify> Interface_Game::infoSpec, Interface_Game::infoFight, Interface_Game::infoNormal;
// Animation state of the special line's icon. One pair is enough because only one such line runs
// at a time.
int Interface_Game::lastTick_2 = 0, Interface_Game::framepaint_2 = 0;
bool Interface_Game::isPaintInfoServer = true;
mVector<std::shared_ptr<InfoShowNotify>> Interface_Game::vecQuickChatTower;
mVector<std::shared_ptr<InfoMemList>> Interface_Game::vecEventShow;
std::shared_ptr<InfoMemList> Interface_Game::eventcur;
// hShowEvent is how far the pop-up has slid down, timeShowEvent counts its updates. It starts to
// leave after maxTimePaint updates and moves speedShowEvent pixels in each.
int Interface_Game::hShowEvent = 0, Interface_Game::timeShowEvent = 0, Interface_Game::speedShowEvent = 6,
    Interface_Game::maxTimePaint = 100;
int Interface_Game::xShowNear = 0, Interface_Game::speedShowNear = 0;
Hook<Interface_Game::CrewNews> Interface_Game::crewNews{"Interface_Game::crewNews"};

namespace {

// Size of the inbox pop-up box.
constexpr int kEventW = MainEvent::wShort;
constexpr int kEventH = MainEvent::hShort;
// Ticker steps a quick-chat line stays.
constexpr int kQuickChatLife = 200;
// The strip image's own width; wider strips repeat its first columns.
constexpr int kStripW = 140;

// These are exactly the kinds that updateInfoServer takes out of the queue. A new kind needs both
// a line there and an entry here.
bool isTickerKind(int8_t kind) {
    return kind == InfoShowNotify::INFO_NOR || kind == InfoShowNotify::INFO_IMP || kind == InfoShowNotify::INFO_SPE ||
           kind == InfoShowNotify::INFO_FIGHT;
}

// A notice starts showing: it goes to the chat log's server tab.
void postToServerTab(const std::string& text) { ChatLines::addLine(T::tabServer, text, ChatLines::Kind::Notice); }

// Builds a fresh line from the queued text, kind and font. Nothing else is carried over, which is
// why the special line copies iconClan itself.
std::shared_ptr<InfoShowNotify> startLine(const InfoShowNotify& queued) {
    auto line = std::make_shared<InfoShowNotify>(queued.strShow, queued.type);
    line->setValue(queued.fontpaint);
    return line;
}

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte letter counts
    // once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string utf8Prefix(const std::string& s, size_t chars) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Cuts where character number chars + 1 begins, so a multi-byte letter is never split. For
        // "aéb" and 2 the loop stops at "b" and returns three bytes. A shorter text comes back
        // whole.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == chars) return s.substr(0, i);
    }
    return s;
}

// The fallback itself has no substitute, so tahoma_7_white has to be loaded before any text is
// painted.
mFont& fontOr(const std::shared_ptr<mFont>& font) { return font ? *font : *mFont::tahoma_7_white; }

}  // namespace

// Queues a notice for updateInfoServer, which starts it when its line is idle. Specials go to the
// front and others to the back, so the newest special is shown first and the rest keep their order
// of arrival.
void Interface_Game::addInfoServer(const std::shared_ptr<InfoShowNotify>& notice) {
    if (!notice) return;
    // A kind no line takes would wait in the queue for ever.
    if (!isTickerKind(notice->type)) {
        ClientDiagnostics::LogDropped("Notify_Server: notice of unknown kind " + std::to_string(notice->type) +
                                      " dropped");
        return;
    }
    if (vecInfoServer.size() >= MAX_INFO_SERVER) {
        // The oldest notice that is not special makes room; with only special ones queued the
        // newcomer is the one dropped, unless it is special itself.
        int drop = -1;
        // With two specials followed by A and B in a full queue, a new C pushes out A.
        for (int i = 0; i < vecInfoServer.size(); ++i) {
            if (vecInfoServer.elementAt(i)->type != InfoShowNotify::INFO_SPE) {
                drop = i;
                break;
            }
        }
        if (drop < 0 && notice->type != InfoShowNotify::INFO_SPE) return;
        // When only specials are queued, the last one is the oldest, since each is inserted at the
        // front.
        vecInfoServer.removeElementAt(drop < 0 ? vecInfoServer.size() - 1 : drop);
    }
    if (notice->type == InfoShowNotify::INFO_SPE) {
        vecInfoServer.insertElementAt(notice, 0);
    } else {
        vecInfoServer.addElement(notice);
    }
}

// Advances one line by a step, or starts the next queued notice of that kind. The caller must
// store the result: a finished line comes back as null, and its successor starts on the following
// update.
std::shared_ptr<InfoShowNotify> Interface_Game::setUpdateInfoServer(const std::shared_ptr<InfoShowNotify>& cur,
                                                                    int8_t kind) {
    if (cur) {
        cur->isPaint = isPaintInfoServer;
        cur->update();
        return cur->isRemove ? nullptr : cur;
    }
    for (int i = 0; i < vecInfoServer.size(); ++i) {
        const auto queued = vecInfoServer.elementAt(i);
        if (!queued || queued->type != kind) continue;
        auto line = startLine(*queued);
        // Logged when the line starts and not when it is queued, so a notice pushed out of a full
        // queue never reaches the chat tab.
        postToServerTab(queued->strShow);
        // Removal shifts the later elements, which is harmless here because the loop ends right
        // after it.
        vecInfoServer.removeElementAt(i);
        return line;
    }
    return nullptr;
}

// One step of all the notices. The special, normal and fight lines each take their own kinds from
// the shared queue, so a long line holds up only notices of its own kind.
void Interface_Game::updateInfoServer() {
    if (infoSpec) {
        infoSpec->update();
        if (infoSpec->isRemove) infoSpec = nullptr;
    } else {
        for (int i = 0; i < vecInfoServer.size(); ++i) {
            const auto queued = vecInfoServer.elementAt(i);
            // Important and special notices compete for the same line, and the first in the queue
            // wins.
            if (!queued || (queued->type != InfoShowNotify::INFO_IMP && queued->type != InfoShowNotify::INFO_SPE))
                continue;
            // Set up before the icon is copied: the special line's width leaves no icon room.
            infoSpec = startLine(*queued);
            infoSpec->iconClan = queued->iconClan;
            // The log can't show the icon, so the text gets the clan word in front when an icon is
            // set.
            postToServerTab(queued->iconClan >= 0 ? T::Clan + " " + queued->strShow : queued->strShow);
            vecInfoServer.removeElementAt(i);
            break;
        }
    }
    infoNormal = setUpdateInfoServer(infoNormal, InfoShowNotify::INFO_NOR);
    infoFight = setUpdateInfoServer(infoFight, InfoShowNotify::INFO_FIGHT);
    if (infoPlayer && !infoPlayer->isRemove) {
        infoPlayer->update();
        // Slides the text up by two pixels a step until the offset is below 1: from 5 it goes 3,
        // 1, -1.
        if (yEffInfoPlayer >= 1) yEffInfoPlayer -= 2;
    }
    // Runs backwards because removing an element shifts those after it. A line is dropped on its
    // 200th update.
    for (int i = vecQuickChatTower.size() - 1; i >= 0; --i) {
        const auto line = vecQuickChatTower.elementAt(i);
        if (!line || ++line->time >= kQuickChatLife) vecQuickChatTower.removeElementAt(i);
    }
}

// Also empties the waiting pop-ups, but the pop-up on show, the player notice and the quick-chat
// lines run on to their own end.
void Interface_Game::clearInfoServer() {
    vecInfoServer.removeAllElements();
    vecEventShow.removeAllElements();
    infoSpec = infoFight = infoNormal = nullptr;
}

void Interface_Game::paintBackInfoServerNew(mGraphics& g, int x, int y, int kind) {
    if (imgInfoServer) {
        // A strip of 170 pixels would be the whole picture plus its first 30 columns. The widths
        // load_Image_Pointer sets, 100 to 140, take the single cut below.
        if (wInfoServer > kStripW) {
            g.drawImage(imgInfoServer, x, y, 0);
            g.drawRegion(imgInfoServer, 0, 0, wInfoServer - kStripW, 20, 0, static_cast<float>(x + kStripW),
                         static_cast<float>(y), 0);
        } else if (wInfoServer > 0) {
            g.drawRegion(imgInfoServer, 0, 0, wInfoServer, 20, 0, static_cast<float>(x), static_cast<float>(y), 0);
        }
    }
    // The badge is centred four pixels left of the strip at half its height, so it overlaps the
    // strip's left end.
    const int bx = x - 4;
    const int by = y + hInfoServer / 2;
    const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
    switch (kind) {
        case 1:
            if (imgBorderNoti) g.drawImage(imgBorderNoti, bx, by, anchor);
            break;
        case 2:
            if (imgBorderNoti2) g.drawImage(imgBorderNoti2, bx, by, anchor);
            break;
        case 3:
        case 4:
        case 5: {
            if (!fraBorderNoti) break;
            int frame = kind;
            if (kind == 3) {
                // Kinds 4 and 5 use the frames of the same number. Kind 3 picks by server, index +
                // 1; index 3 would give 4, which belongs to kind 4, and so goes to 6.
                frame = (MotherCanvas::language != 0 || CanvasDisplay::isDeviceStore())
                            ? 0
                            : (ServerList::IndexServer == 3 ? 6 : ServerList::IndexServer + 1);
            }
            fraBorderNoti->drawFrame(frame, bx, by, 0, anchor, g);
            break;
        }
        default: break;
    }
}

// Here x is the centre, unlike in paintBackInfoServerNew. At x 160 and w 200 the picture starts at
// 60 and its first 60 columns continue at 200.
void Interface_Game::paintBackInfoServer(mGraphics& g, int x, int y, int w) {
    if (!imgInfoServer || w <= 0) return;
    const int left = x - w / 2;
    if (w > kStripW && w <= 2 * kStripW) {
        g.drawImage(imgInfoServer, left, y, 0);
        g.drawRegion(imgInfoServer, 0, 0, w - kStripW, 20, 0, static_cast<float>(left + kStripW), static_cast<float>(y),
                     0);
    } else {
        g.drawRegion(imgInfoServer, 0, 0, std::min(w, kStripW), 20, 0, static_cast<float>(left), static_cast<float>(y),
                     0);
    }
}

namespace {

void paintRowText(mGraphics& g, const InfoShowNotify& line, int x, int y, const std::shared_ptr<mFont>& shadow) {
    // The shadow is one pixel right and down and must be drawn first, so that the text lies on top
    // of it.
    if (MotherCanvas::lowGraphic && shadow) shadow->drawString(g, line.strShow, x + 1, y + 1, mFont::LEFT);
    fontOr(line.fontpaint).drawString(g, line.strShow, x, y, mFont::LEFT);
}

}  // namespace

// Stacks the running lines downwards from a start that depends on what else occupies the top of
// the screen, then puts the player notice below them. Idle lines take no room, so the others close
// up.
void Interface_Game::paintInfoServer(mGraphics& g) {
    CanvasDisplay::resetTrans(g);
    const int h12 = GameScreenState::h12plus;
    int top = yInfoServer;
    // The first match wins: the tower display, then the map clock, then the inbox pop-up. The
    // pop-up's lower edge is hShowEvent + h12, so the rows move down and up with it.
    if (LoadMap::specMap == LoadMap::MAP_TOWER) {
        top += 66 + h12;
    } else if (checkPaintWatch() && watchMap && watchMap->typeTime == 4) {
        top += 50 + h12;
    } else if (eventcur && GameScreen::isShowChat) {
        top += hShowEvent + h12;
    } else {
        top += h12;
    }
    if (!eventcur) top += yEffShowMoney + 25;
    const int hText = mFont::tahoma_7_white ? mFont::tahoma_7_white->getHeight() : 10;

    struct Row {
        std::shared_ptr<InfoShowNotify> line;
        int badge;
        std::shared_ptr<mFont> shadow;
    };
    // The order here is the order on screen. The badge number selects the picture in
    // paintBackInfoServerNew, where 0 draws none. Hiding the normal line affects only painting; it
    // is still updated.
    const Row rows[] = {{infoSpec, 3, mFont::tahoma_7b_black},
                        {infoFight, 5, mFont::tahoma_7_black},
                        {isPaintInfoServer ? infoNormal : nullptr, 0, mFont::tahoma_7_black}};
    for (const auto& row : rows) {
        CanvasDisplay::resetTrans(g);
        if (!row.line) continue;
        const auto& line = *row.line;
        const int rowY = top + line.y;
        paintBackInfoServerNew(g, xInfoServer, rowY, row.badge);
        // Cuts the scrolling text at the ends of the strip. It must follow the strip's painting,
        // since the badge reaches out to the left and would be cut too.
        g.setClip(xInfoServer, rowY, wInfoServer, hInfoServer);
        // line.x is measured from the strip's right edge, so the text moves left as line.x grows.
        int textX = xInfoServer + wInfoServer - line.x;
        if (row.badge == 3 && line.iconClan >= 0) {
            paintSpecIcon(g, line, textX - 1, rowY + hInfoServer / 2 - 1);
            // Makes room for the icon, which is centred just left of the text's original start.
            textX += 8;
        }
        paintRowText(g, line, textX, rowY + hText / 4, row.shadow);
        top += hInfoServer + line.y + 2;
    }
    CanvasDisplay::resetTrans(g);
    if (infoPlayer && !infoPlayer->isRemove) {
        // On the narrow layout the notice stays four pixels from the right edge, matching the
        // ticker's position.
        const int cx = isSmallInfoServer ? MotherCanvas::w - wShowInfoPlayer / 2 - 4 : MotherCanvas::hw;
        const int rowY = top + infoPlayer->y;
        paintBackInfoServer(g, cx, rowY, wShowInfoPlayer);
        g.setClip(cx - wShowInfoPlayer / 2, rowY, wShowInfoPlayer, hInfoServer);
        const int ty = rowY + hText / 4 + yEffInfoPlayer;
        if (MotherCanvas::lowGraphic) {
            AvMain::FontBorderSmall(g, infoPlayer->strShow, cx + 1, ty, mFont::CENTER, 0);
        } else {
            fontOr(infoPlayer->fontpaint).drawString(g, infoPlayer->strShow, cx, ty, mFont::CENTER);
        }
    }
    CanvasDisplay::resetTrans(g);
}

void Interface_Game::paintSpecIcon(mGraphics& g, const InfoShowNotify& line, int x, int y) {
    const auto icon = Potion::getIconClan(line.iconClan);
    if (!icon || !icon->img) return;
    // Cached pictures carry no logical size of their own; their texture gives it.
    const int side = mImage::getImageWidth(icon->img->image);
    // Frames are square and stacked downwards, so a 16 by 64 picture has four. A width of zero
    // gives no frames and takes the still picture path, avoiding a division by zero.
    const int frames = side > 0 ? mImage::getImageHeight(icon->img->image) / side : 0;
    const int anchor = mGraphics::VCENTER | mGraphics::HCENTER;
    if (frames <= 1) {
        g.drawImage(icon->img, x, y, anchor);
        return;
    }
    // The counter may remain from an icon with more frames; without this the source area would lie
    // below the picture.
    if (framepaint_2 >= frames) framepaint_2 = 0;
    // The last frame rests longer than the others. The test is "more than", so a frame changes on
    // the 4th tick after the last change, and the final one on the 16th. The animation advances
    // only while the icon is being painted.
    const int wait = framepaint_2 == frames - 1 ? 15 : 3;
    if (MotherCanvas::ticksSince(lastTick_2) > wait) {
        lastTick_2 = MotherCanvas::gameTick;
        framepaint_2 = (framepaint_2 + 1) % frames;
    }
    g.drawRegion(icon->img, 0, framepaint_2 * side, side, side, 0, static_cast<float>(x), static_cast<float>(y),
                 anchor);
}

// The newest line is at index 0, so trimming from the end drops the oldest.
void Interface_Game::addQuickChatTower(const std::shared_ptr<InfoShowNotify>& line) {
    if (!line) return;
    vecQuickChatTower.insertElementAt(line, 0);
    while (vecQuickChatTower.size() > MAX_QUICK_CHAT_TOWER)
        vecQuickChatTower.removeElementAt(vecQuickChatTower.size() - 1);
}

// ---- Inbox pop-up ----

void Interface_Game::addShowEvent(const std::shared_ptr<InfoMemList>& entry) {
    if (!entry) return;
    // Pop-ups beyond the cap would only play long after the fact: the oldest waiting one goes.
    if (vecEventShow.size() >= MAX_EVENT_SHOW) vecEventShow.removeElementAt(0);
    vecEventShow.addElement(entry);
}

// Runs one pop-up at a time: it slides in, rests, slides out from update maxTimePaint on, and is
// then replaced by the next one waiting. A tap ends it early.
void Interface_Game::updateShowEvent() {
    if (eventcur) {
        ++timeShowEvent;
        if (timeShowEvent >= maxTimePaint) {
            if (hShowEvent <= 0) {
                eventcur = nullptr;
            } else {
                hShowEvent -= speedShowEvent;
            }
        } else if (hShowEvent < kEventH + 3) {
            // The last step is cut short so the box stops exactly three pixels below the top
            // margin.
            hShowEvent = std::min(kEventH + 3, hShowEvent + speedShowEvent);
        }
        // This rectangle has to match the position used in paintShowEvent, so the tap area follows
        // the box as it slides.
        if (eventcur && CanvasDisplay::isTouch &&
            GameCanvas::isPointSelect(MotherCanvas::hw - kEventW / 2, hShowEvent + GameScreenState::h12plus - kEventH,
                                      kEventW, kEventH)) {
            // Uses up the tap, so that code checking the flag later in the same step doesn't react
            // to it as well.
            GameCanvas::isPointerSelect = false;
            // The inbox may have dropped or replaced the entry since it was queued.
            if (const auto entry = InfoMemList::getEvent(eventcur->name, eventcur->typeEvent)) {
                if (CanvasScreens::eventScr) CanvasScreens::eventScr->memCur = entry;
                entry->setAction();
            }
            // The pop-up closes even when the entry was not found.
            eventcur = nullptr;
        }
    }
    // Tested after the part above, so the next pop-up starts in the same update in which the last
    // one ended. Height and time must restart at 0, or it would inherit the old one's progress.
    if (!eventcur && vecEventShow.size() > 0) {
        eventcur = vecEventShow.elementAt(0);
        vecEventShow.removeElementAt(0);
        hShowEvent = 0;
        timeShowEvent = 0;
    }
}

void Interface_Game::paintShowEvent(mGraphics& g) {
    // Only painting stops while isShowChat is off; the pop-up's time runs on.
    if (!eventcur || !GameScreen::isShowChat) return;
    MainEvent::paintShort(g, MotherCanvas::hw, hShowEvent + GameScreenState::h12plus - kEventH, eventcur);
}

// ---- Message counter, chat key and automatic-attack button ----

std::string Interface_Game::numMessText(int count) { return count >= 10 ? "9+" : std::to_string(count); }

void Interface_Game::updateNumMess() {
    if (numMess) {
        if (GameScreenState::numMess <= 0) {
            // Without messages the icon returns to its resting height and doesn't stay frozen in
            // mid-bounce.
            numMess->yNum = 0;
        } else {
            numMess->update();
        }
    }
    if (numClan && crewNews.get() && crewNews->hasNews()) numClan->update();
}

// The envelope is painted wherever this is called, but the chat key and the automatic-attack
// button appear only on the game screen. xlech and ylech shift the envelope and its count, not
// those two.
void Interface_Game::paintNumMess(mGraphics& g, int xlech, int ylech) {
    const int x = xNumMess + xlech;
    const int y = yNumMess + ylech;
    const int bounce = numMess ? numMess->yNum : 0;
    if (AvMain::imgMess) {
        if (CanvasDisplay::isTouch) {
            // The touch picture has two states of 22 by 16 pixels, one above the other; the lower
            // shows while key 106 is held as pressed by timePointer.
            const int srcY = (timePointer > 0 && keyPoint == 106) ? 16 : 0;
            g.drawRegion(AvMain::imgMess, 0, srcY, 22, 16, 0, static_cast<float>(x), static_cast<float>(y + bounce), 0);
        } else {
            g.drawImage(AvMain::imgMess, x, y + bounce, 0);
        }
    }
    const bool gameShown = CanvasScreens::currentScreen && CanvasScreens::currentScreen == CanvasScreens::gameScr;
    if (!CanvasDisplay::isTouch && gameShown && AvMain::imgChat)
        g.drawImage(AvMain::imgChat, xChat, yChat + GameScreenState::h12plus, 0);
    if (GameScreenState::numMess > 0) {
        // The count moves with the bouncing envelope. From 10 on it reads "9+", which keeps it
        // within two characters.
        fontOr(mFont::tahoma_7_black)
            .drawString(g, numMessText(GameScreenState::numMess), CanvasDisplay::isTouch ? x : x - 3, y + bounce + 2,
                        mFont::CENTER);
    }
    if (CanvasDisplay::isTouch && gameShown && AvMain::fraAutoFire) {
        // Frame 0 means off. When on, frames 1 and 2 alternate over 12 ticks, shown for 7 and 5.
        const int frame = !isAutoFireInterface ? 0 : (MotherCanvas::gameTick % 12 < 7 ? 1 : 2);
        AvMain::fraAutoFire->drawFrame(frame, xAutoFire, yAutoFire, 0, 0, g);
    }
}

// ---- Tap marker ----

void Interface_Game::updateMoveTo() {
    // Stops at 10, the first value paintMoveTo doesn't draw, so the marker stays hidden until the
    // counter is set back.
    if (timeMoveTo < 10) ++timeMoveTo;
}

void Interface_Game::paintMoveTo(mGraphics& g) {
    if (timeMoveTo > 9 || !AvMain::fraMoveTo) return;
    // Each frame lasts two updates: counts 0 to 9 give frames 0 to 4.
    AvMain::fraMoveTo->drawFrame(timeMoveTo / 2, xMoveTo, yMoveto, 0, mGraphics::VCENTER | mGraphics::HCENTER, g);
}

// ---- Near list ----

void Interface_Game::createShowNear() {
    // Starts just beyond the right edge, so the list slides in from outside the screen.
    xShowNear = MotherCanvas::w;
    speedShowNear = 0;
    timeShowNear = 80;
}

void Interface_Game::updateShowNear() {
    --timeShowNear;
    const int stop = MotherCanvas::w - 70;
    if (timeShowNear > 0) {
        if (xShowNear > stop) {
            // The speed grows by 10 each update, so the list covers 10, 30, 60 and would then
            // reach 100 pixels, where it is stopped at 70. It is in place after four updates.
            speedShowNear += 10;
            xShowNear -= speedShowNear;
            if (xShowNear <= stop) {
                xShowNear = stop;
                // The speed must return to zero, because sliding out uses the same field and would
                // otherwise start fast.
                speedShowNear = 0;
            }
        }
    } else if (xShowNear < MotherCanvas::w) {
        speedShowNear += 10;
        xShowNear += speedShowNear;
    }
}

// A name of 11 characters stays whole, while one of 12 is cut to its first 10.
std::string Interface_Game::nearLabel(MainObject& obj) {
    std::string label = obj.isNPC_Area() == 99 ? T::Area : obj.name;
    // Counted in characters, not bytes: Vietnamese names are mostly multi-byte.
    if (utf8Length(label) > 11) label = utf8Prefix(obj.name, 10);
    return label;
}

void Interface_Game::paintShowNear(mGraphics& g) {
    // The slide out begins at count 0 and has left the screen by -3, so nothing visible is lost by
    // stopping here.
    if (timeShowNear < -4) return;
    const int hText = mFont::tahoma_7_white ? mFont::tahoma_7_white->getHeight() : 10;
    int y = 60;
    for (const auto& obj : vecfocus) {
        if (!obj) continue;
        const int x = xShowNear;
        AvMain::paintRect(g, x, y, 68, hText + 4, obj->typeObject == 2 ? 3 : 1, 4);
        const std::string label = nearLabel(*obj);
        // These entries have a head at the left, so the label starts beside it. For the others it
        // is centred in the 68 pixel box.
        if (obj->isNPC_Area() == 1 && obj->typePlayer != 2 && obj->typePlayer != 3) {
            obj->paintHead(g, x + 10, y + hText / 2, 2);
            fontOr(mFont::tahoma_7_white).drawString(g, label, x + 21, y + hText / 4, mFont::LEFT);
        } else {
            fontOr(mFont::tahoma_7_white).drawString(g, label, x + 35, y + hText / 4, mFont::CENTER);
        }
        // The box is hText + 4 high, which leaves a gap of 4. Null entries are skipped before this
        // and take no row.
        y += hText + 8;
    }
}

// ---- Active effects ----

void Interface_Game::addEffCurrent(const std::shared_ptr<MainItem>& item) {
    if (!item) return;
    // An effect with the same typeObject and indexHotKey is replaced, not doubled. The loop runs
    // backwards so that removals don't skip an element.
    for (int i = vecEffCurrent.size() - 1; i >= 0; --i) {
        const auto other = vecEffCurrent.elementAt(i);
        if (other && other->typeObject == item->typeObject && other->indexHotKey == item->indexHotKey)
            vecEffCurrent.removeElementAt(i);
    }
    // Type 4 goes to the front of the strip. Any other type joins at the end, so renewing an
    // effect moves it behind the rest.
    if (item->typeObject == 4) {
        vecEffCurrent.insertElementAt(item, 0);
    } else {
        vecEffCurrent.addElement(item);
    }
}
