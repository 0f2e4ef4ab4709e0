#include "Manifest.h"

namespace artgen {

std::vector<Sound> sounds() {
    std::vector<Sound> out;
    for (int m = 0; m < 7; ++m) out.push_back(Sound{"m" + std::to_string(m), true, Clip::Click, m});
    // Effects 0..53 in clip-id order.
    const Clip effects[54] = {
        Clip::Click,   Clip::Menu,     Clip::Punch,   Clip::PunchFast, Clip::Combo,     Clip::Heavy,   Clip::Charge,
        Clip::Slash,   Clip::Charge,   Clip::SlashHeavy, Clip::Spin,   Clip::Finish,    Clip::Finish,  Clip::Kick,
        Clip::Kick,    Clip::Fire,     Clip::Charge,  Clip::Zap,       Clip::Whirl,     Clip::Hit,     Clip::Bullet,
        Clip::Shot,    Clip::Charge,   Clip::Wing,    Clip::Cannon,    Clip::Burst,     Clip::Open,    Clip::Upgrade,
        Clip::Success, Clip::Fail,     Clip::Step,    Clip::Splash,    Clip::Release,   Clip::Reel,    Clip::Charge,
        Clip::Death,   Clip::Death,    Clip::Thunder, Clip::Zap,       Clip::Roar,      Clip::Glass,   Clip::Boom,
        Clip::Teleport, Clip::Boom,    Clip::Charge,  Clip::Charge,    Clip::Charge,    Clip::Appear,  Clip::Coin,
        Clip::Wheel,   Clip::Coins,    Clip::Vanish,  Clip::Chest,     Clip::Thunder,
    };
    for (int e = 0; e < 54; ++e) out.push_back(Sound{"s" + std::to_string(e), false, effects[e], e});
    return out;
}

}  // namespace artgen
