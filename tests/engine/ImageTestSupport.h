/*
 * Gives the image tests a common fixture and helpers to place pictures, draw them and look at the
 * result. Pictures enter either as packed files or as stored records, each in a temporary folder
 * of its own, and are judged by drawing them into a headless frame and reading a pixel back.
 * Requests to the server are observed through the captured log. The roots, the clock and the
 * caches are global state, which is why the fixture sets and resets them around a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Rms.h"
#include "engine/Image.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "engine/mImage.h"
#include "platform/DataFolder.h"
#include "platform/Resources.h"
#include "ui/GameCanvas.h"
#include "base/InstanceConfig.h"
#include "support/HeadlessFrame.h"
#include "support/LogCapture.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

namespace imagetest {

using Level = platform::EngineLog::Level;

// Holds the addresses of the real tables, so clearCaches empties what ObjectData itself uses. A
// table missing from this list would keep its entries through a clear.
inline ObjectData::ImageTable* const allTables[] = {
    &ObjectData::HashImageItemMap,  &ObjectData::HashImageMonster,     &ObjectData::hashImagePotion,
    &ObjectData::hashImageItem,     &ObjectData::hashImageSkill,       &ObjectData::hashImageSkillSmall,
    &ObjectData::hashImageNPC,      &ObjectData::hashImageQuestPotion, &ObjectData::hashImageMaterialPotion,
    &ObjectData::hashImageIconClan, &ObjectData::hashImageBoat,        &ObjectData::hashImageItemOther,
    &ObjectData::HashImageCharPart, &ObjectData::HashImageFashion,     &ObjectData::hashImageIconClanBig,
    &ObjectData::HashImageOtherNew, &ObjectData::HashImageEffClient,   &ObjectData::HashImageEffClientLow,
};

// Packed resources and records in temporary folders, a headless frame as the current
// renderer, the canvas clock at a fixed second and every image cache empty.
class ImageFixture : public ::testing::Test {
protected:
    static constexpr int64_t kStartSecond = 1'700'000'000;

    void SetUp() override {
        platform::Resources::setRootForTests(res.path());
        platform::DataFolder::setOverride(data.path());
        setSecond(kStartSecond);
    }
    void TearDown() override {
        platform::Resources::setRootForTests("");
        platform::DataFolder::clearOverride();
    }

    static void clearCaches() {
        for (auto* t : allTables) t->clear();
    }
    // Sets the last millisecond of the second: 1700000000 becomes 1700000000999, which still
    // divides down to 1700000000. Code that rounded up would land one second late.
    static void setSecond(int64_t s) { MotherCanvas::timeNow = s * 1000 + 999; }

    // A packed file under the resource root, e.g. "x2/interface/abc".
    void packed(const std::string& rel, const std::vector<uint8_t>& bytes) {
        testsupport::writeBytes(res.file(rel), bytes);
    }
    void packed(const std::string& rel, int w, int h, uint32_t argb) {
        packed(rel, testsupport::encodePng(w, h, argb));
    }
    static void record(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Goes through the real store, so the bytes end up in the data folder chosen in SetUp.
        Rms::saveRMS(name, testsupport::toArray(bytes));
    }
    static bool recordExists(const std::string& name) { return Rms::loadRMS(name) != nullptr; }

    int requests() const { return log.count(Level::Info, "REQUEST LOAD_IMAGE"); }
    bool requested(int globalId) const {
        return log.has(Level::Info, "REQUEST LOAD_IMAGE " + std::to_string(globalId));
    }

    // The colour the picture shows at its top-left, drawn 1:1 at the frame's origin.
    uint32_t drawnColour(const std::shared_ptr<mImage>& img) {
        // Clearing first keeps an earlier picture from showing through when this one draws
        // nothing. The pixels can be read only after grab().
        frame.clear();
        g.drawImage(img, 0, 0, mGraphics::TOP | mGraphics::LEFT);
        frame.grab();
        return frame.at(0, 0);
    }

    // Members are destroyed in reverse order, so the log capture, declared first, outlives the
    // folders and the frame.
    testsupport::LogCapture log;
    testsupport::TempDir res;
    testsupport::TempDir data;
    testsupport::HeadlessFrame frame{160, 120};
    mGraphics g;
};

}  // namespace imagetest
