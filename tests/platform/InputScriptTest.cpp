/*
 * Feeds event scripts to InputScript and checks the parsed events, the key names, the error
 * messages and the file loading. A script is text with one event per line, each beginning with its
 * tick; parse() returns the events ordered by tick, or false with a message that starts with the
 * line number. load() brings the same events in from a file. A refused script leaves the caller's
 * events as they were, so the tests look at the list after failures too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/InputScript.h"
#include "platform/KeyCodes.h"
#include "support/TempDir.h"

namespace {

using platform::InputScript;
using platform::KeyCodes;
using Kind = InputScript::Event::Kind;

// The lines are out of order on purpose and include a CR LF ending, extra blanks, an indented
// comment and a last line without a line break.
TEST(InputScriptTest, ReadsEveryKindInTickOrder) {
    const std::string text =
        "# a comment\n"
        "\n"
        "12 tap 100 200\r\n"
        "10 key a\n"
        "  11   keyup   Left Shift  \n"
        "10 down 0 16383\n"
        "13 text Xin chào #1 \n"
        "14 screenshot out dir/frame.png\n"
        "15 await file gate dir/map shown\n"
        "15 await colour 12 34 F7e7Bf\n"
        "   # indented comment\n"
        "10 up 5 6";
    std::vector<InputScript::Event> ev;
    std::string error;
    ASSERT_TRUE(InputScript::parse(text, ev, error)) << error;
    // Twelve lines less two comments and one empty line leave nine events.
    ASSERT_EQ(ev.size(), 9u);
    EXPECT_EQ(ev[0].tick, 10);
    EXPECT_EQ(ev[0].kind, Kind::Key);
    EXPECT_EQ(ev[0].keyCode, 'a');
    EXPECT_EQ(ev[0].line, 4);
    EXPECT_EQ(ev[1].kind, Kind::Down) << "one tick keeps the order of its lines";
    // 16383 is the largest coordinate accepted; 16384 is among the bad lines below.
    EXPECT_EQ(ev[1].y, 16383);
    EXPECT_EQ(ev[2].kind, Kind::Up);
    EXPECT_EQ(ev[2].x, 5);
    EXPECT_EQ(ev[2].y, 6);
    EXPECT_EQ(ev[3].tick, 11);
    EXPECT_EQ(ev[3].kind, Kind::KeyUp);
    // The blank inside the key name belongs to it, while the two blanks after it are trimmed.
    EXPECT_EQ(ev[3].keyCode, KeyCodes::LeftShift);
    EXPECT_EQ(ev[4].kind, Kind::Tap);
    EXPECT_EQ(ev[4].x, 100);
    EXPECT_EQ(ev[4].y, 200);
    EXPECT_EQ(ev[5].kind, Kind::Text);
    // The '#' here does not start a comment, and the blank at the end survives, unlike the one
    // after a key name.
    EXPECT_EQ(ev[5].text, "Xin chào #1 ") << "text is kept as written";
    EXPECT_EQ(ev[6].kind, Kind::Screenshot);
    EXPECT_EQ(ev[6].text, "out dir/frame.png");
    EXPECT_EQ(ev[7].kind, Kind::AwaitFile);
    EXPECT_EQ(ev[7].text, "gate dir/map shown");
    EXPECT_EQ(ev[8].kind, Kind::AwaitColour);
    EXPECT_EQ(ev[8].x, 12);
    EXPECT_EQ(ev[8].y, 34);
    EXPECT_EQ(ev[8].colour, 0xF7E7BFu);
    // Red, green and blue each differ by 8 here (FF against F7, EF against E7, C7 against BF),
    // which still matches. On the next line blue alone differs by 9 (B6 against BF), which does
    // not.
    EXPECT_TRUE(InputScript::showsColour(0xFFFFEFC7, 0xF7E7BF)) << "within the tolerance";
    EXPECT_FALSE(InputScript::showsColour(0xFFF7E7B6, 0xF7E7BF));
}

// Names are matched without regard to case. A single digit means the key with that character, so
// "0" is '0', but a longer number is the code itself, so "13" is 13. Anything unknown, negative or
// empty gives 0.
TEST(InputScriptTest, KeyNamesAndNumbers) {
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"a", 'a'},
        {"A", 'a'},
        {"2", '2'},
        {"-", KeyCodes::Minus},
        {"Return", KeyCodes::Return},
        {"escape", KeyCodes::Escape},
        {"Space", KeyCodes::Space},
        {"Backspace", KeyCodes::Backspace},
        {"Tab", KeyCodes::Tab},
        {"Left Shift", KeyCodes::LeftShift},
        {"F1", KeyCodes::F1},
        {"Up", KeyCodes::Up},
        {"13", 13},
        {"1073741882", KeyCodes::F1},
        {"no such key", 0},
        {"0", '0'},
        {"-5", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(InputScript::keyCode(c.name), c.code) << c.name;
}

TEST(InputScriptTest, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each expected text is only the beginning of the message. Ticks below 1, above the limit or
    // too long for 64 bits get the same message as one that is no number.
    const Case cases[] = {
        {"10 key a\n\nx key a", "line 3: the tick must be"},
        {"0 key a", "line 1: the tick must be"},
        {"-1 key a", "line 1: the tick must be"},
        {"10000001 key a", "line 1: the tick must be"},
        {"99999999999999999999 key a", "line 1: the tick must be"},
        {"5", "line 1: an event is missing"},
        {"5 jump", "line 1: unknown event \"jump\""},
        {"5 key", "line 1: key needs a key name"},
        {"# c\n5 keyup Hyper Key", "line 2: unknown key"},
        {"5 tap 1", "line 1: tap needs two coordinates"},
        {"5 tap 1 2 3", "line 1: tap needs two coordinates"},
        {"5 down -1 2", "line 1: down needs two coordinates"},
        {"5 up 1 16384", "line 1: up needs two coordinates"},
        {"5 tap 1.5 2", "line 1: tap needs two coordinates"},
        {"5 text", "line 1: text needs some text"},
        {"5 text \xC3", "line 1: text is not UTF-8"},
        {"5 text \xC0\xAF", "line 1: text is not UTF-8"},
        {"5 screenshot   ", "line 1: screenshot needs a file name"},
        {"5 TAP 1 2", "line 1: unknown event \"TAP\""},
        {"5 await", "line 1: await needs \"file"},
        {"5 await screen", "line 1: await needs \"file"},
        {"5 await file  ", "line 1: await file needs a file name"},
        {"5 await colour 1 2", "line 1: await colour needs two coordinates"},
        {"5 await colour 1 2 12345", "line 1: await colour needs two coordinates"},
        {"5 await colour 1 2 12345G", "line 1: await colour needs two coordinates"},
        {"5 await colour -1 2 123456", "line 1: await colour needs two coordinates"},
        {"5 await colour 1 2 123456 7", "line 1: await colour needs two coordinates"},
    };
    for (const Case& c : cases) {
        // The list starts with one event, so clearing it or appending to it during a failed parse
        // would show in its size.
        std::vector<InputScript::Event> ev(1);
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, ev, error)) << c.text;
        // rfind with position 0 returns 0 only when the message begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
        EXPECT_EQ(ev.size(), 1u) << "a failed parse leaves the events alone";
    }
    std::vector<InputScript::Event> ev;
    std::string error;
    // The limit counts the text alone, without "5 text ": MaxTextBytes characters pass and one
    // more is refused.
    EXPECT_FALSE(InputScript::parse("5 text " + std::string(InputScript::MaxTextBytes + 1, 'x'), ev, error));
    EXPECT_TRUE(InputScript::parse("5 text " + std::string(InputScript::MaxTextBytes, 'x'), ev, error)) << error;
    // An empty script is valid and replaces the list, which still held the event of the line
    // above.
    EXPECT_TRUE(InputScript::parse("", ev, error));
    EXPECT_TRUE(ev.empty());
}

TEST(InputScriptTest, LoadReadsAFileAndRefusesAMissingOrHugeOne) {
    testsupport::TempDir dir;
    std::vector<InputScript::Event> ev;
    std::string error;
    testsupport::writeFile(dir.file("s.txt"), "3 tap 1 2\n4 key b\n");
    ASSERT_TRUE(InputScript::load(dir.file("s.txt"), ev, error)) << error;
    EXPECT_EQ(ev.size(), 2u);
    EXPECT_FALSE(InputScript::load(dir.file("missing.txt"), ev, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    // The content is one long comment that would parse, so only its size, one byte over the limit,
    // can cause the refusal.
    testsupport::writeFile(dir.file("big.txt"), std::string(InputScript::MaxFileBytes + 1, '#'));
    EXPECT_FALSE(InputScript::load(dir.file("big.txt"), ev, error));
    EXPECT_NE(error.find("larger than"), std::string::npos);
}

}  // namespace
