#include "effects/MainEffectAuto.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/myReader.h"
#include "engine/mImage.h"

MyHashTable<std::shared_ptr<MainEffectAuto>> MainEffectAuto::hashTemEffAuto;

MainEffectAuto::MainEffectAuto(const sbyteArray& png) : img(mImage::createImage(png, 0, 0)) {}

MainEffectAuto::MainEffectAuto(const sbyteArray& data, const sbyteArray& png) {
    readTemplate(data);
    // The picture is decoded even when the template was cut short.
    img = mImage::createImage(png, 0, 0);
}

void MainEffectAuto::readTemplate(const sbyteArray& data) {
    if (!data) return;
    myReader r(data);
    setEffAuto(r);
}

void MainEffectAuto::setEffAuto(myReader& r) {
    try {
        // A count of 0 or less has no part images; the frames still follow.
        const int p = r.readByte();
        if (p > MAX_PARTS || p * 5 > r.available()) return;
        for (int i = 0; i < p; ++i) {
            auto part = std::make_shared<MainPartImage>();
            part->ID = r.readByte();
            part->x = r.readByte();
            part->y = r.readByte();
            part->w = r.readByte();
            part->h = r.readByte();
            hashImage.put(std::to_string(part->ID), part);
        }
        const int k = r.readShort();
        if (k < 0 || k > MAX_FRAMES || k > r.available()) return;
        for (int i = 0; i < k; ++i) {
            // A negative part count is a frame without parts.
            const int q = std::max(0, static_cast<int>(r.readByte()));
            if (q * 5 > r.available()) return;
            MainFrameEff frame;
            for (int j = 0; j < q; ++j) {
                Part part;
                part.x = r.readShort();
                part.y = r.readShort();
                part.idPartImage = r.readByte();
                frame.mpart.push_back(part);
            }
            mFrame.push_back(std::move(frame));
        }
        const int n = r.readShort();
        if (n < 0 || n > MAX_RUN || n * 2 > r.available()) return;
        for (int i = 0; i < n; ++i) mRunFrame.push_back(r.readShort());
        r.readByte();
        r.readByte();
    } catch (const std::exception&) {
        // What was read before the short field stays.
    }
}

const MainFrameEff* MainEffectAuto::frameAt(int f) const {
    if (f < 0 || f >= static_cast<int>(mRunFrame.size())) return nullptr;
    const int index = mRunFrame[static_cast<size_t>(f)];
    if (index < 0 || index >= static_cast<int>(mFrame.size())) return nullptr;
    return &mFrame[static_cast<size_t>(index)];
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainEffectAuto::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    hashTemEffAuto.clear();
}

CORVESSA_STATIC_RESET(MainEffectAuto);
