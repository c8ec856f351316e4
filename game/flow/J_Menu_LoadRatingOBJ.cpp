/*
 * Counts openings of the menu and shows the rating prompt at two of the counts. start() and the
 * ShowRating message run the same check, which stops early once the app is rated, the prompt is
 * switched off or this return was already counted. Otherwise it advances the stored count by one,
 * with or without a prompt.
 */
#include "game/flow/J_Menu_LoadRatingOBJ.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"
#include "game/core/Pub_FindName.h"
#include "game/flow/FlowMessages.h"
#include "game/flow/RatingCounters.h"
#include "game/flow/RatingNames.h"

void J_Menu_LoadRatingOBJ::bindMessages(eng::MessageTable<J_Menu_LoadRatingOBJ>& t) {
    t.on(msg::ShowRating, &J_Menu_LoadRatingOBJ::ShowRating);
}

void J_Menu_LoadRatingOBJ::start() { ShowRating(); }

void J_Menu_LoadRatingOBJ::ShowRating() {
    if (rating_counters::read(rating::HaveRatedKey) == 1)
        return;
    if (!shouldShowRating || !openAppKey)
        return;
    // Static, so entering the menu again in the same run does not count as another opening.
    openAppKey = false;
    const int n = rating_counters::read(rating::OpenTimesKey);
    if (n == rating::LaterShow) {
        ShowPrompt();
        rating_counters::write(rating::OpenTimesKey, rating::LaterShow + 1);
    } else if (n == rating::FirstShow && rating_counters::read(rating::FirstTimeShowKey) == 0) {
        // With count 2 and this flag still 0 the prompt shows and 3 is stored; with the flag at 1,
        // count 2 just becomes 3.
        rating_counters::write(rating::FirstTimeShowKey, 1);
        ShowPrompt();
        rating_counters::write(rating::OpenTimesKey, rating::FirstShow + 1);
    } else {
        rating_counters::write(rating::OpenTimesKey, n + 1);
    }
}

eng::Object* J_Menu_LoadRatingOBJ::ShowPrompt() {
    const std::string path =
        std::string(rating::PromptPrefix) + Pub_FindName::syslanguage + std::string(rating::PromptSuffix);
    eng::Object* prompt = eng::Resources::instantiate(path);
    if (!prompt)
        prompt = eng::Resources::instantiate(rating::PromptFallback);
    if (!prompt) {
        eng::logError("[J_Menu_LoadRatingOBJ] No rating prompt \"" + std::string(rating::PromptFallback) + "\"");
        return nullptr;
    }
    // Read before reparenting, so the prompt keeps its own depth.
    const float z = prompt->localPosition().z;
    prompt->setParent(&object(), false);
    prompt->setLocalPosition({kPromptX, kPromptY, z});
    return prompt;
}
