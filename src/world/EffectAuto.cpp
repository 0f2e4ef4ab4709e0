#include "world/EffectAuto.h"

#include <stdexcept>
#include <string>

#include "base/CRes.h"
#include "base/myReader.h"
#include "effects/MainEffectAuto.h"
#include "engine/mImage.h"
#include "platform/EngineLog.h"
#include "ui/GameMidlet.h"

std::shared_ptr<MainEffectAuto> EffectAuto::readData(const sbyteArray& blob, bool isSave) {
    try {
        myReader r(blob);
        const int16_t id = r.readShort();
        r.posRead += r.checkCount(r.readShort(), 1, "template bytes");
        auto eff = std::make_shared<MainEffectAuto>(r.readRest());
        if (!eff->img->image) {
            platform::EngineLog::warning("Decoration template " + std::to_string(id) +
                                         ": picture does not decode; dropped");
            return nullptr;
        }
        MainEffectAuto::hashTemEffAuto.put(std::to_string(id), eff);
        if (isSave && GameMidlet::DEVICE != GameMidlet::JAVA) saveDataEffAuto(blob, id);
        return eff;
    } catch (const std::exception& e) {
        platform::EngineLog::warning(std::string("Decoration template unreadable (") + e.what() + "); dropped");
        return nullptr;
    }
}

void EffectAuto::saveDataEffAuto(const sbyteArray& blob, int16_t id) {
    CRes::saveRMS("SUB_dataeffauto" + std::to_string(id), blob);
}
