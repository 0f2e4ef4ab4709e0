/*
 * Hands argument lists to LaunchOptions::parse and checks the filled-in options, the defaults and
 * the refusals. Every parse starts with a fresh LaunchOptions, so nothing carries over from one
 * list to the next. A refusal has to come with an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/LaunchOptions.h"

namespace {

using platform::LaunchOptions;
using Args = std::vector<std::string>;

// Options with a value take the next argument, whereas -inst carries its value after the '='.
TEST(LaunchOptionsTest, ReadsEveryOption) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(LaunchOptions::parse(
        {"--headless", "--size", "800x480", "--data-dir", "/tmp/d", "--frames", "30", "--fast", "--screenshot",
         "out.png", "--script", "s.txt", "--set", "notice_url_en=http://x", "-inst=two", "--set", "a=b"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.frames, 30);
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.script, "s.txt");
}

TEST(LaunchOptionsTest, HelpAndTheKeysOfTheSettings) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(LaunchOptions::parse({"--set", "a=b", "--help", "--set", "server_list=x=y"}, o, error)) << error;
    // Asking for help does not stop the parsing: the setting after it is still collected below.
    EXPECT_TRUE(o.help);
    // The key ends at the first '=', so "server_list=x=y" gives "server_list", and the keys keep
    // the order of the arguments.
    EXPECT_EQ(o.setKeys, (std::vector<std::string>{"a", "server_list"}));
    LaunchOptions plain;
    ASSERT_TRUE(LaunchOptions::parse({}, plain, error));
    EXPECT_FALSE(plain.help);
    EXPECT_NE(LaunchOptions::usage().find("--help"), std::string::npos);
}

TEST(LaunchOptionsTest, DefaultsWithNoArguments) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(LaunchOptions::parse({}, o, error));
    EXPECT_FALSE(o.headless);
    // Zero stands for "not given". It cannot be confused with a given value, as "--size 0x10" and
    // "--frames 0" are refused.
    EXPECT_EQ(o.width, 0);
    EXPECT_EQ(o.frames, 0);
    EXPECT_FALSE(o.fast);
}

TEST(LaunchOptionsTest, RefusesBadArguments) {
    // Numbers must be whole, positive and in range: "1e3", "80 0x480" and a frame count too big
    // for an int all fail. Instance names may not hold separators, control characters or a leading
    // blank, nor be "." or "..", as each names one folder.
    const std::vector<Args> bad = {
        // clang-format off
        {"--frames"},           {"--frames", "0"},         {"--frames", "-3"},      {"--frames", "ten"},
        {"--frames", "1e3"},    {"--size", "800"},          {"--size", "0x10"},      {"--size", "800x"},
        {"--size", "x480"},     {"--size", "16385x10"},     {"--size", "80 0x480"},  {"--data-dir"},
        {"--data-dir", ""},     {"--screenshot"},           {"--script"},            {"--set"},
        {"--set", "novalue"},   {"--set", "=v"},            {"--bogus"},             {"headless"},
        {"-headless"},          {"--frames", "99999999999"},
        // clang-format on
        // A forgotten value: the next option is not taken as the value.
        {"--data-dir", "--headless"},
        {"--screenshot", "--headless"},
        {"--script", "--fast"},
        {"--set", "--headless"},
        {"--size", "-1x2"},
        // Instance names that cannot be one folder inside the data folder.
        {"-inst="},
        {"-inst=../x"},
        {"-inst=a/b"},
        {"-inst=a\\b"},
        {"-inst=.."},
        {"-inst=."},
        {"-inst=" + std::string(65, 'n')},
        {"-inst= padded"},
        {"-inst=tab\there"},
    };
    for (const Args& a : bad) {
        LaunchOptions o;
        std::string error;
        EXPECT_FALSE(LaunchOptions::parse(a, o, error)) << a.front();
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(LaunchOptions::usage().find("--script FILE"), std::string::npos);
}

// These lie just inside the rules: 64 letters pass where 65 are refused, and names may hold
// letters beyond ASCII. A file whose name begins with '-' can be given as "./-shot.png", which
// does not look like an option.
TEST(LaunchOptionsTest, AcceptsPlainInstanceNamesAndValuesThatOnlyLookOdd) {
    const std::vector<Args> good = {
        {"-inst=second"},
        {"-inst=" + std::string(64, 'n')},
        {"-inst=Bến_Sỏi-2"},
        {"--screenshot", "./-shot.png"},
        {"--data-dir", "/tmp/with space"},
    };
    for (const Args& a : good) {
        LaunchOptions o;
        std::string error;
        EXPECT_TRUE(LaunchOptions::parse(a, o, error)) << a.back() << ": " << error;
    }
}

}  // namespace
