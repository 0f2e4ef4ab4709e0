#include "effects/Effect_End.h"

#include <utility>

Effect_End::Effect_End(int type, int subType, int x, int y, int dir, std::shared_ptr<MainObject> obj)
    : subType(subType), dir(dir), objEff(std::move(obj)) {
    typeEffect = static_cast<int16_t>(type);
    this->x = x;
    this->y = y;
}
