#include "events/InfoArchi.h"

#include <algorithm>

#include "engine/MotherCanvas.h"
#include "engine/mFont.h"

InfoArchi::InfoArchi(const std::string& name_, const std::string& info_, int valueCur_, int valueMax_, int16_t idIcon_,
                     int8_t typeReward_)
    : name(name_), info(info_), valueMax(valueMax_), valueCur(valueCur_), idIcon(idIcon_), typeReward(typeReward_) {
    const int textW = mFont::tahoma_7_black ? mFont::tahoma_7_black->getWidth(info) : 0;
    const int d = textW - std::min(MotherCanvas::w, 260);
    // A description wider than its line scrolls with a pause of 30 pixels after each pass.
    maxLechInfo = d + 130 > 0 ? d + 160 : d + 130;
}
