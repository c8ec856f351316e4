/*
 * Swaps the eye's pictures between its own and the red ones, driven by foam and sponge. No
 * separate flag is kept: isRed() compares the picture shown on the first eye part with the first
 * red one. update() turns the eye red and schedules ChangeBack() once it is red without foam.
 */
#include "game/washing/RedEye.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/ToolNumbers.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kClearAfter = 6.0f;
constexpr float kSpongeReach = 0.9f; // the sponge this close to the eye makes it red

eng::Renderer* rendererOf(const eng::Handle<eng::Object>& h) {
    eng::Object* o = h.get();
    return o ? o->getComponent<eng::Renderer>() : nullptr;
}

eng::Ref<eng::Texture> pictureOf(const eng::Handle<eng::Object>& h) {
    eng::Renderer* r = rendererOf(h);
    if (!r)
        return nullptr;
    const eng::Ref<eng::Material>& m = r->sharedMaterial();
    return m ? m->mainTexture() : nullptr;
}

void showPicture(const eng::Handle<eng::Object>& h, const eng::Ref<eng::Texture>& t) {
    if (eng::Renderer* r = rendererOf(h))
        r->material()->setMainTexture(t);
}

} // namespace

void RedEye::bindMessages(eng::MessageTable<RedEye>& t) { t.on(msg::ChangeBack, &RedEye::ChangeBack); }

void RedEye::start() {
    tempwhite.clear();
    // Taken before any swap, so these are the original pictures. A missing one is stored as null,
    // which keeps the indices in step with `whiteeye`.
    for (const auto& w : whiteeye)
        tempwhite.push_back(pictureOf(w));
}

void RedEye::update() {
    const bool red = isRed();
    const bool foam = object().childCount() > 0;
    // The isInvoking() test keeps one countdown running; without it a new call would be added
    // every frame.
    if (!foam && red && !isInvoking(msg::ChangeBack))
        invoke(msg::ChangeBack, kClearAfter);
    if (foam && !red) {
        turnRed();
        cancelInvoke(msg::ChangeBack);
    }
    // isRed() is asked again because the foam step above may have just changed the picture.
    if (NewPub::toolnum == tools::Sponge && eng::Input::pointerHeld() && !isRed() &&
        play::distanceXY(play::pointerWorldPoint(), transform().position()) < kSpongeReach) {
        turnRed();
        cancelInvoke(msg::ChangeBack);
    }
}

bool RedEye::isRed() const {
    if (whiteeye.empty() || redeye.empty())
        return false;
    const eng::Ref<eng::Texture> shown = pictureOf(whiteeye[0]);
    // A missing picture counts as not red, so two nulls do not pass as a match.
    return shown && shown == pictureOf(redeye[0]);
}

void RedEye::turnRed() {
    for (std::size_t j = 0; j < whiteeye.size() && j < redeye.size(); ++j)
        showPicture(whiteeye[j], pictureOf(redeye[j]));
}

void RedEye::ChangeBack() {
    for (std::size_t j = 0; j < whiteeye.size() && j < tempwhite.size(); ++j)
        showPicture(whiteeye[j], tempwhite[j]);
}
