/*
 * Checks how command line words become AppOptions and how bad input is refused. Each test hands
 * parseAppOptions a list of words and looks at the optional result, the error text, or both.
 * Several also search the usage text, so an option and its help have to change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

using ms::AppOptions;
using ms::parseAppOptions;

TEST(AppOptions, FixedDtMustLieInTheSaneRange) {
    struct Case {
        const char* value;
        bool ok;
    };
    // Both ends of the range are accepted. The refused values cover numbers just outside it, zero
    // and negatives, non-finite values, a trailing unit and an empty word.
    const Case cases[] = {
        {"0.001", true}, {"0.02", true},   {"0.1", true},  {"1e6", false}, {"0.5", false},   {"0.0005", false},
        {"0", false},    {"-0.02", false}, {"nan", false}, {"inf", false}, {"0.02s", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error;
        auto o = parseAppOptions({"--fixed-dt", c.value}, error);
        EXPECT_EQ(o.has_value(), c.ok);
        if (c.ok) {
            EXPECT_FLOAT_EQ(o->fixedDt, std::stof(c.value));
            EXPECT_TRUE(error.empty());
        } else {
            // One line that says what is wanted.
            EXPECT_NE(error.find("--fixed-dt wants seconds between 0.001 and 0.1"), std::string::npos) << error;
            // A caller can print the error as a single log line.
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
    }
}

TEST(AppOptions, UsageShowsTheFixedDtRange) {
    // Matches the column spacing too, so realigning the help text fails here.
    EXPECT_NE(ms::appUsage().find("--fixed-dt S         advance every frame by S seconds (0.001 to 0.1)"),
              std::string::npos);
}

TEST(AppOptions, LookNamesTheLookAPlaySceneOpensWith) {
    std::string error;
    auto o =
        parseAppOptions({"--scene", "s_girly", "--look", "10001girly.jpg", "--keep-look", "10002girly.jpg"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->scene, "s_girly");
    EXPECT_EQ(o->look, "10001girly.jpg");
    EXPECT_EQ(o->keepLook, "10002girly.jpg");
    EXPECT_TRUE(parseAppOptions({}, error)->look.empty()) << "no look unless asked";
    // An option that ends the list without its value is refused, and the error names that option.
    EXPECT_FALSE(parseAppOptions({"--look"}, error));
    EXPECT_EQ(error, "--look needs a value");
}

TEST(AppOptions, StartupClockIsOffUnlessAskedFor) {
    std::string error;
    EXPECT_FALSE(parseAppOptions({}, error)->startupClock);
    auto o = parseAppOptions({"--startup-clock", "--frames", "1"}, error);
    // Stops the test here on a failed parse, because the lines below read through the optional.
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->startupClock);
    EXPECT_EQ(o->frames, 1);
    EXPECT_NE(ms::appUsage().find("--startup-clock"), std::string::npos);
}

TEST(AppOptions, NoPictureCopySwitchesTheBoothCopiesOff) {
    std::string error;
    EXPECT_FALSE(parseAppOptions({}, error)->noPictureCopy) << "copies are on unless switched off";
    auto o = parseAppOptions({"--no-picture-copy", "--scene", "s_kid"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->noPictureCopy);
    EXPECT_EQ(o->scene, "s_kid");
    // The switch takes no value, so the form with an equals sign is refused.
    EXPECT_FALSE(parseAppOptions({"--no-picture-copy=1"}, error));
    EXPECT_NE(ms::appUsage().find("--no-picture-copy"), std::string::npos);
}
