#include "social/MainEvent.h"

#include "engine/FrameImage.h"
#include "engine/mFont.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "social/InfoMemList.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"

std::shared_ptr<mImage> MainEvent::imgNew;
std::shared_ptr<FrameImage> MainEvent::fraEvent;

MainEvent::MainEvent(int type, const mVector<std::shared_ptr<InfoMemList>>& entries) : type(type) { (void)entries; }

void MainEvent::paintShort(mGraphics& g, int x, int y, const std::shared_ptr<InfoMemList>& mem) {
    if (!mem) return;
    const int left = x - wShort / 2;
    AvMain::paintRect(g, left, y, wShort, hShort, 1, 2);
    if (fraEvent) fraEvent->drawFrame(mem->indexIconEvent, left + 15, y + hShort / 2, 0, mGraphics::VCENTER | mGraphics::HCENTER, g);
    const int ht = GameCanvas::hText;
    if (mFont::tahoma_7b_black) mFont::tahoma_7b_black->drawString(g, mem->name, left + 30, y + ht / 2, mFont::LEFT);
    if (mFont::tahoma_7_black) mFont::tahoma_7_black->drawString(g, mem->info, left + 35, y + ht * 3 / 2, mFont::LEFT);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainEvent::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    imgNew = {};
    fraEvent = {};
}

CORVESSA_STATIC_RESET(MainEvent);
