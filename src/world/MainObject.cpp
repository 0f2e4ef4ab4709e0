/*
 * Holds the state all map objects share and the basic questions asked about them. Lookups walk the
 * world list in GameScreenState, culling compares positions with the main camera, and distances
 * feed the monsters' wandering and attacks. The appearance lists start from constant defaults and
 * can be replaced while playing, so resetStatics copies the defaults back and drops images, help
 * pages and logged messages. setWName must run again after a name changes, because the plate
 * widths are stored, not computed when painting.
 */
#include "world/MainObject.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/CRes.h"
#include "base/ClientDiagnostics.h"
#include "base/StaticState.h"
#include "base/TextUtil.h"
#include "engine/MotherCanvas.h"
#include "engine/mFont.h"
#include "platform/EngineLog.h"
#include "scene/GameScreenState.h"
#include "ui/MainScreen.h"
#include "world/Camera.h"

std::vector<std::string> MainObject::strHelp;
int MainObject::StepHelp = 0;
std::shared_ptr<mImage> MainObject::imgShadow;
std::shared_ptr<mImage> MainObject::imgShadow2;
std::shared_ptr<mImage> MainObject::imgShadow3;
bool MainObject::triedShadow2 = false;
bool MainObject::triedShadow3 = false;
std::vector<std::shared_ptr<DataHairServer>> MainObject::dataEffHair;
std::vector<std::shared_ptr<DataHairServer>> MainObject::dataInfoHair;
std::vector<std::vector<int>> MainObject::mPosMapTrain = {{5, 10}, {18, 9}, {24, 12}};
std::set<std::string> MainObject::loggedOnce;
std::vector<std::shared_ptr<FrameImage>> MainObject::mfraImgFullSet(10);

namespace {

// These constants are kept apart from the public lists so that resetStatics still has the original
// values after a list was replaced.
const std::vector<int16_t> kListLechHEAD = {719, 748, 751, 756, 798, 799, 801, 802, 849, 851, 894, 896, 950, 963, 972};
const std::vector<int16_t> kListKoLechHEAD = {893, 889};
const std::vector<int16_t> kIdPlayFrameHead = {815};
const std::vector<int16_t> kIdWeaponF = {803, 804, 805, 806};
const std::vector<int16_t> kIdEffBody = {798, 799, 801, 802};

}  // namespace

std::vector<int16_t> MainObject::ListLechHEAD = kListLechHEAD;
std::vector<int16_t> MainObject::ListKoLechHEAD = kListKoLechHEAD;
std::vector<int16_t> MainObject::idPlayFrameHead = kIdPlayFrameHead;
std::vector<int16_t> MainObject::idWeaponF = kIdWeaponF;
std::vector<int16_t> MainObject::idEffBody = kIdEffBody;

CORVESSA_STATIC_RESET(MainObject);

void MainObject::resetStatics() {
    strHelp.clear();
    StepHelp = 0;
    imgShadow = nullptr;
    imgShadow2 = nullptr;
    imgShadow3 = nullptr;
    triedShadow2 = false;
    triedShadow3 = false;
    dataEffHair.clear();
    dataInfoHair.clear();
    // Repeats the values of the definition above; a change to one must be made in the other too.
    mPosMapTrain = {{5, 10}, {18, 9}, {24, 12}};
    loggedOnce.clear();
    // Keeps ten empty slots instead of clearing the list, since the set glows are reached by slot
    // number.
    mfraImgFullSet.assign(10, nullptr);
    ListLechHEAD = kListLechHEAD;
    ListKoLechHEAD = kListKoLechHEAD;
    idPlayFrameHead = kIdPlayFrameHead;
    idWeaponF = kIdWeaponF;
    idEffBody = kIdEffBody;
}

MainObject::MainObject()
    : mPlayframeBody{{0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
                     {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
                     {0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0},
                     {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
                     {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0}} {}

MainObject::~MainObject() = default;

void MainObject::logOnce(const std::string& what) {
    // insert reports false for a text already in the set, so only its first use reaches the log. A
    // text with changing numbers in it counts as new each time.
    if (!loggedOnce.insert(what).second) return;
    platform::EngineLog::warning(what);
}

// ---------------------------------------------------------------- lookup and culling

std::shared_ptr<MainObject> MainObject::get_Object(int ID, int8_t tem) {
    const auto& objects = GameScreenState::vecPlayers;
    // Searching from the end means that, of two entries with the same kind and id, the one added
    // last is found.
    for (int i = objects.size() - 1; i >= 0; --i) {
        auto obj = objects.elementAt(i);
        if (!obj || obj->typeObject != tem) continue;
        const int key = tem == CAT_PET ? obj->IDMainShiper : obj->ID;
        if (key != ID) continue;
        if (obj->isRemove || obj->isStop) return nullptr;
        return obj;
    }
    return nullptr;
}

std::shared_ptr<MainObject> MainObject::getPet(int16_t IDMain) {
    // Unlike get_Object, this searches from the front and also returns a pet that is removed or
    // stopped, so callers must check that themselves.
    for (const auto& obj : GameScreenState::vecPlayers) {
        if (obj && obj->typeObject == CAT_PET && obj->IDMainShiper == IDMain) return obj;
    }
    return nullptr;
}

namespace {

// Without a camera the view is taken to start at the map's corner (0, 0).
void cameraCorner(int& xCam, int& yCam) {
    const auto& cam = MainScreen::cameraMain;
    xCam = cam ? cam->xCam : 0;
    yCam = cam ? cam->yCam : 0;
}

}  // namespace

bool MainObject::isInScreen(const MainObject& obj) {
    int xCam = 0, yCam = 0;
    cameraCorner(xCam, yCam);
    // y is the line of the feet, so the margin below the view is larger: an object 40 high still
    // counts with its feet 60 px under the lower edge, but only 40 px above the upper one.
    return xCam - obj.wOne <= obj.x && obj.x <= xCam + obj.wOne + MotherCanvas::w && yCam - obj.hOne <= obj.y &&
           obj.y <= yCam + MotherCanvas::h + (3 * obj.hOne) / 2;
}

bool MainObject::setIsInScreen(int px, int py, int w, int h) {
    int xCam = 0, yCam = 0;
    cameraCorner(xCam, yCam);
    // Takes a bare point and size, so it can test a place where no object stands. The margin above
    // is half the height here, 20 px for a height of 40, where isInScreen allows the full 40.
    return xCam - w <= px && px <= xCam + w + MotherCanvas::w && yCam - h / 2 <= py &&
           py <= yCam + MotherCanvas::h + (3 * h) / 2;
}

int MainObject::getDistance(int x1, int y1, int x2, int y2) {
    // Differences and squares are formed in 64 bits, so distant points cannot overflow. The sum is
    // capped at INT32_MAX, so distances above about 46340 all come out the same.
    const int64_t ddx = static_cast<int64_t>(x1) - x2;
    const int64_t ddy = static_cast<int64_t>(y1) - y2;
    const int64_t sq = std::min<int64_t>(ddx * ddx + ddy * ddy, INT32_MAX);
    return CRes::sqrt(static_cast<int>(sq));
}

int MainObject::getDistance(int x2, int y2) const { return getDistance(x, y, x2, y2); }

bool MainObject::returnAction() const { return isRemove || isStop || (typeObject == CAT_PLAYER && !isInfo); }

bool MainObject::isHuman() const { return typePlayer != PLAYER_SHIPER && typePlayer != PLAYER_NPC_EVENT; }

void MainObject::setWName() {
    // A name is drawn over its object and on plates sized to it: a server's endless name would
    // cover the screen and the heads-up display.
    if (TextUtil::utf8Count(name) > MAX_NAME_CHARS) {
        // Logged before the cut, so the byte count is that of the full name.
        ClientDiagnostics::LogDropped("Name of object " + std::to_string(ID) + " (" + std::to_string(name.size()) +
                                      " bytes) cut to its first " + std::to_string(MAX_NAME_CHARS) + " characters");
        name = TextUtil::utf8Head(name, MAX_NAME_CHARS);
    }
    // Without the font the width counts as 0, and both plates get their smallest sizes, 8 and 74.
    int w = mFont::tahoma_7b_white ? mFont::tahoma_7b_white->getWidth(name) : 0;
    // An odd width is rounded up so that the plate can be halved evenly around its centre. A text
    // 61 wide gives 62, a name plate of 70 and a focus plate of 76.
    if (w % 2 != 0) ++w;
    wNameNPC = w + 8;
    wNameFocus = std::max(wNameNPC + 6, 74);
}
