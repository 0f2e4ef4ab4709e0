/*
 * Runs a table of line kinds through ChatLines::addLine, with a new chat window for each case, and
 * compares the tab that results with the one expected. A second test takes the window away and
 * checks that the same calls leave the current screen alone.
 */
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "ui/ChatLines.h"

// The lines the folders below the chat window write through the toolkit, as the window takes
// them: the kind decides the tab's kind, its selection and whether the window opens.
namespace {

using socialtest::SocialFixture;

class ChatLinesTest : public SocialFixture {};

TEST_F(ChatLinesTest, EachKindReachesItsTabAsTheWindowShowsIt) {
    struct Case {
        const char* name;
        ChatLines::Kind kind;
        int8_t tabKind;
        std::string line;
        bool selected;
        bool windowShown;
    };
    const Case cases[] = {
        {"a chat line", ChatLines::Kind::Chat, ChatDetail::TYPE_CHAT, "ahoy", false, false},
        {"a notice", ChatLines::Kind::Notice, ChatDetail::TYPE_SERVER, "ahoy", false, false},
        {"an own line", ChatLines::Kind::OwnSaid, ChatDetail::TYPE_SERVER, "Ysolde: ahoy", false, false},
        {"a conversation", ChatLines::Kind::Conversation, ChatDetail::TYPE_CHAT, "", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so "Quill" has no tab or lines left from the case before.
        remake();
        // Gives the window another tab to stay on, so a case can tell whether the new tab took the
        // selection.
        chat().addNewChat(T::tabServer, "", "welcome", 1, false);
        CanvasScreens::gameScr->Show();
        ASSERT_TRUE(ChatLines::canOpen());
        ChatLines::addLine("Quill", c.kind == ChatLines::Kind::Conversation ? "" : "ahoy", c.kind);
        const auto t = tab("Quill");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->typeChat, c.tabKind);
        // The conversation case writes no text, so there is no line to compare.
        if (!c.line.empty()) {
            EXPECT_EQ(textOf("Quill"), c.line);
        }
        EXPECT_EQ(chat().tabCur == t, c.selected);
        const bool shown =
            CanvasScreens::currentScreen == std::static_pointer_cast<MainScreen>(CanvasScreens::chatTabScr);
        EXPECT_EQ(shown, c.windowShown);
        // Over itself the window does not open again.
        EXPECT_EQ(ChatLines::canOpen(), !c.windowShown);
    }
}

TEST_F(ChatLinesTest, WithoutAWindowNothingIsWrittenOrOpened) {
    CanvasScreens::gameScr->Show();
    CanvasScreens::chatTabScr = nullptr;
    EXPECT_FALSE(ChatLines::canOpen());
    ChatLines::addLine("Quill", "ahoy", ChatLines::Kind::Notice);
    // Of the kinds tested, this is the one that would open the window, so it must also hold back
    // when there is none.
    ChatLines::addLine("Quill", "", ChatLines::Kind::Conversation);
    EXPECT_EQ(CanvasScreens::currentScreen, std::static_pointer_cast<MainScreen>(CanvasScreens::gameScr));
    // Puts a window back in place of the pointer cleared above.
    remake();
}

}  // namespace
