#include "effects/DataSkillEff.h"

#include <stdexcept>
#include <string>

#include "base/CRes.h"
#include "base/mSystem.h"
#include "base/myReader.h"
#include "engine/EffectData.h"
#include "engine/mImage.h"
#include "account/AccountRequests.h"
#include "platform/EngineLog.h"
#include "ui/GameCanvas.h"

ObjectData::EffectDataTable DataSkillEff::ALL_EFF_DATA;

DataSkillEff::DataSkillEff(int id, int time) : idEff(static_cast<int16_t>(id)) {
    if (time == -1) {
        typeupdate = NO_REMOVE;
    } else if (time == 0) {
        typeupdate = REMOVE_BY_FRAME;
    } else {
        typeupdate = REMOVE_BY_TIME;
        timelive = mSystem::currentTimeMillis() + time;
    }
    load();
}

DataSkillEff::DataSkillEff(int id, int time, int typemove, int loop) : DataSkillEff(id, time) {
    typeMove = static_cast<int8_t>(typemove);
    waitLoop = static_cast<int8_t>(loop);
}

void DataSkillEff::load() {
    const std::string key = std::to_string(idEff);
    std::shared_ptr<EffectData> entry = ALL_EFF_DATA.get(key);
    if (!entry) {
        ALL_EFF_DATA.put(key, std::make_shared<EffectData>());
        AccountRequests::getDataSkillEFf(0, idEff);
        return;
    }
    if (entry->data) entry->count = GameCanvas::timeNow / 1000;
}

std::shared_ptr<EffectData> DataSkillEff::readData(const sbyteArray& package, bool isSave) {
    try {
        myReader r(package);
        const int16_t id = r.readShort();
        const int n = r.checkCount(r.readShort(), 1, "frame data bytes");
        auto frames = newSbyteArray(static_cast<size_t>(n));
        r.read(frames);
        const sbyteArray png = r.readRest();
        auto picture = mImage::createImage(png, 0, 0);
        if (!picture->image) {
            platform::EngineLog::warning("Effect package " + std::to_string(id) + ": picture does not decode; dropped");
            return nullptr;
        }
        std::shared_ptr<EffectData> entry = ALL_EFF_DATA.get(std::to_string(id));
        if (entry) {
            entry->setData(frames, picture);
            entry->count = GameCanvas::timeNow / 1000;
        }
        if (isSave) CRes::saveRMS("DataSkillEff" + std::to_string(id), package);
        return entry;
    } catch (const std::exception& e) {
        platform::EngineLog::warning(std::string("Effect package unreadable (") + e.what() + "); dropped");
        return nullptr;
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void DataSkillEff::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    ALL_EFF_DATA.clear();
}

CORVESSA_STATIC_RESET(DataSkillEff);
