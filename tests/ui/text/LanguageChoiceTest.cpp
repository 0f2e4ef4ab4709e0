/*
 * Checks how the first byte of a stored record picks the interface language and its text table.
 * The fixture sends storage to a temporary folder; a test stores or deletes the record, then calls
 * T::chooseLanguage, which sets MotherCanvas::language and loads the T texts, or
 * T::storedLanguage, which returns the value. A value outside the list of server groups becomes 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Rms.h"
#include "base/ServerList.h"
#include "engine/mGraphics.h"
#include "platform/DataFolder.h"
#include "ui/GameCanvas.h"
#include "base/InstanceConfig.h"
#include "support/TempDir.h"
#include "ui/text/T.h"

namespace {

class LanguageChoice : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        mGraphics::zoomLevel = 2;
    }
    void TearDown() override { platform::DataFolder::clearOverride(); }
    static void store(const std::vector<int8_t>& bytes) {
        Rms::saveShared("Main_IPWORLD", std::make_shared<std::vector<int8_t>>(bytes));
    }

    testsupport::TempDir dir;
};

struct Case {
    const char* what;
    // nullopt means no record at all, as opposed to a record of zero bytes.
    std::optional<std::vector<int8_t>> record;
    int8_t language;
    const char* close;
};

TEST_F(LanguageChoice, RecordChoosesTheTable) {
    const std::vector<Case> cases = {
        {"no record", std::nullopt, 0, "Đóng"},
        {"empty record", std::vector<int8_t>{}, 0, "Đóng"},
        {"English", std::vector<int8_t>{1}, 1, "Close"},
        {"Vietnamese", std::vector<int8_t>{0}, 0, "Đóng"},
        {"past the last group", std::vector<int8_t>{2}, 0, "Đóng"},
        {"far past the last group", std::vector<int8_t>{5}, 0, "Đóng"},
        {"negative", std::vector<int8_t>{-1}, 0, "Đóng"},
        {"most negative", std::vector<int8_t>{-128}, 0, "Đóng"},
        {"only the first byte counts", std::vector<int8_t>{1, 0, 0}, 1, "Close"},
    };
    for (const Case& c : cases) {
        // The previous case's record has to go, or the case without one would read it.
        Rms::DeleteStorage("Main_IPWORLD");
        if (c.record) store(*c.record);
        MotherCanvas::language = 0;
        T::chooseLanguage();
        EXPECT_EQ(MotherCanvas::language, c.language) << c.what;
        EXPECT_EQ(T::close, c.close) << c.what;
    }
}

TEST_F(LanguageChoice, RecordIsSharedByEveryZoomLevel) {
    mGraphics::zoomLevel = 3;
    store({1});
    // Saved at zoom 3 and read at 1, 2 and 4, so a record kept per zoom level would not be found.
    for (int zoom : {1, 2, 4}) {
        mGraphics::zoomLevel = zoom;
        MotherCanvas::language = 0;
        T::chooseLanguage();
        EXPECT_EQ(MotherCanvas::language, 1) << zoom;
    }
}

TEST_F(LanguageChoice, ValueIsKeptWithinTheServerGroups) {
    // A third server group makes 2 a valid choice; it is not English, so the Vietnamese table loads.
    ServerList::strListServer = {{"Corvessa"}, {"Global"}, {"Third"}};
    store({2});
    T::chooseLanguage();
    EXPECT_EQ(MotherCanvas::language, 2);
    EXPECT_EQ(T::close, "Đóng");

    // Without a record the value the canvas already holds is checked the same way.
    Rms::DeleteStorage("Main_IPWORLD");
    // With one group the highest valid index is 0, so the held 1 becomes 0.
    ServerList::strListServer = {{"Corvessa"}};
    MotherCanvas::language = 1;
    EXPECT_EQ(T::storedLanguage(), 0);
}

TEST_F(LanguageChoice, StoredLanguageOnlyReads) {
    store({1});
    // An emptied text reveals a table load, since either loader would fill it again.
    T::close.clear();
    EXPECT_EQ(T::storedLanguage(), 1);
    EXPECT_EQ(MotherCanvas::language, 0);
    EXPECT_TRUE(T::close.empty());
}

}  // namespace
