#pragma once
#include "engine/scene/Component.h"

// Counts the app's visits to the background for the rating prompt's schedule: the platform layer sends
// Count when the app goes to the background and ResumeScene when it comes back (as named messages to the
// object that carries this component). Back in the menu, a return asks the menu's camera for ShowRating.
class AppBgCount : public eng::Component {
    ENG_COMPONENT(AppBgCount)
  public:
    static void bindMessages(eng::MessageTable<AppBgCount>& t);

    void Count();
    void ResumeScene();

    /// Sends Count (or ResumeScene) to every counter of the active scene; the platform layer's way in.
    static void CountAll();
    static void ResumeAll();

    /// The last counter value computed outside the menu in this run.
    static inline int countTimes = 0;
    /// Counting is active only when true.
    bool doCount = false;
};
