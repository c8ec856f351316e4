#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AppLifecycle.h"

namespace {

// Records the trips it hears about as "B" (background) and "F" (foreground).
class AppLifecycleTrips : public ::testing::Test {
  protected:
    void SetUp() override { eng::AppLifecycle::reset(); }
    void TearDown() override { eng::AppLifecycle::reset(); }

    std::string heard;
    eng::Connection away = eng::AppLifecycle::onEnterBackground().connect([this] { heard += "B"; });
    eng::Connection back = eng::AppLifecycle::onEnterForeground().connect([this] { heard += "F"; });
};

} // namespace

TEST_F(AppLifecycleTrips, EachTripIsReportedOnceHoweverManyEventsTheSystemSends) {
    struct Case {
        const char* events; // b = the backend saw the app go, f = come back
        const char* heard;
    };
    const Case cases[] = {
        {"bf", "BF"},      // one trip
        {"bbf", "BF"},     // a minimise that also sends the app event
        {"bff", "BF"},     // a restore after the app event's return
        {"f", ""},         // a restore after an un-maximise: the app never left
        {"bfbf", "BFBF"},  // two trips
        {"fbbffb", "BFB"}, // and the app stays away at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        eng::AppLifecycle::reset();
        heard.clear();
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'b')
                eng::AppLifecycle::enterBackground();
            else
                eng::AppLifecycle::enterForeground();
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(eng::AppLifecycle::inBackground(), heard.ends_with("B"));
    }
}

TEST_F(AppLifecycleTrips, ASubscriberGoneIsNotCalled) {
    away.reset();
    eng::AppLifecycle::enterBackground();
    eng::AppLifecycle::enterForeground();
    EXPECT_EQ(heard, "F");
}
