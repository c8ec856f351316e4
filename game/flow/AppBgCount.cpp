/*
 * Keeps the background count that decides when the rating counters move on, and asks for the
 * rating display on a resume in the menu scene. CountAll() and ResumeAll() send a message to the
 * objects that hold an AppBgCount, and bindMessages() routes it to Count() or ResumeScene(). The
 * counters are shared through rating_counters, so each step reads the stored values afresh.
 */
#include "game/flow/AppBgCount.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/J_Menu_LoadRatingOBJ.h"
#include "game/flow/RatingCounters.h"
#include "game/flow/RatingNames.h"
#include "game/flow/StartupNames.h"

namespace {

constexpr int kBgCountLimit = 14;
constexpr int kBgCountSecondShowAfter = 13;

bool bgCountInMenu() {
    eng::World* w = eng::World::currentOrNull();
    return w && w->activeScene().name() == startup::MenuScene;
}

void bgCountSendToAll(const eng::Message& m) {
    eng::World* w = eng::World::currentOrNull();
    if (!w)
        return;
    // Handles are gathered before anything is sent, so a handler that adds or destroys objects
    // cannot disturb the walk; a counter destroyed meanwhile is skipped below.
    std::vector<eng::Handle<AppBgCount>> counters;
    w->forEachObject([&](eng::Object& o) {
        for (AppBgCount* c : o.getComponents<AppBgCount>())
            counters.emplace_back(c);
    });
    for (auto& c : counters)
        if (AppBgCount* counter = c.get())
            counter->object().sendMessageOptional(m);
}

} // namespace

void AppBgCount::bindMessages(eng::MessageTable<AppBgCount>& t) {
    t.on(msg::Count, &AppBgCount::Count);
    t.on(msg::ResumeScene, &AppBgCount::ResumeScene);
}

void AppBgCount::CountAll() { bgCountSendToAll(msg::Count); }

void AppBgCount::ResumeAll() { bgCountSendToAll(msg::ResumeScene); }

void AppBgCount::Count() {
    if (!doCount)
        return;
    // The limit is tested before adding, so a stored 14 still counts once more and may end above
    // it; after that the call only logs.
    if (rating_counters::read(rating::BGCountKey) <= kBgCountLimit) {
        int a = countTimes;
        if (!bgCountInMenu()) {
            // With 2 opens and a background count of 3, the new count is 2 + 3 + 1 = 6. In the
            // menu this sum is skipped and the last countTimes is stored again.
            a = rating_counters::read(rating::OpenTimesKey) + rating_counters::read(rating::BGCountKey) + 1;
            countTimes = a;
        }
        rating_counters::write(rating::BGCountKey, a);
        const int bg = rating_counters::read(rating::BGCountKey);
        // While this key reads 1, only a count of 14 or more changes the open count. Otherwise a
        // count above FirstShow and up to 13 raises it to FirstShow, and the last test keeps it
        // from being lowered.
        if (rating_counters::read(rating::FirstTimeShowKey) == 1) {
            if (bg > kBgCountSecondShowAfter)
                rating_counters::write(rating::OpenTimesKey, rating::LaterShow);
        } else if (bg > rating::FirstShow && bg <= kBgCountSecondShowAfter &&
                   rating_counters::read(rating::OpenTimesKey) < rating::FirstShow) {
            rating_counters::write(rating::OpenTimesKey, rating::FirstShow);
        }
    }
    eng::logInfo("BGCount:" + std::to_string(rating_counters::read(rating::BGCountKey)));
}

void AppBgCount::ResumeScene() {
    if (!doCount)
        return;
    eng::logInfo("Resume.......................................................");
    if (rating_counters::read(rating::HaveRatedKey) == 1)
        return;
    if (!bgCountInMenu())
        return;
    // Set before the message goes out, so a handler of ShowRating already sees it.
    J_Menu_LoadRatingOBJ::openAppKey = true;
    if (eng::Object* cam = eng::Object::find(names::MainCamera))
        cam->sendMessageOptional(msg::ShowRating);
    eng::logInfo("Show Rating by Resume.......................................................");
}
