/*
 * Polls the chosen tool and the pointer each frame: a hair dryer press at or above the toolbar's
 * top edge sends the foam away, and a held shampoo adds blobs to the holders near the pointer. No
 * list of blobs is kept; the children of each locator and of the eye are the only record, so their
 * count sets the limit and child 0 stands for the oldest.
 */
#include "game/washing/Shampoo_Body.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/animation_audio/ToolAudio.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/core/ToolbarLayout.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kReach = 0.5f; // a locator or the eye this close to the pointer takes foam
constexpr int kMaxFoam = 4;    // blobs one locator or the eye keeps
constexpr float kJitter = 0.22f;
constexpr float kFoamInFront = 0.02f; // foam sits just in front of what it lies on

// Dirt and stickers hang on the locators beside the foam, so a first child with either tag must
// not be removed as if it were a blob.
bool keepsFirstChild(const eng::Object& child) {
    return child.compareTag(tags::dirt_tag) || child.compareTag(tags::sticker);
}

} // namespace

void Shampoo_Body::start() {
    if (eng::Object* a = eng::Object::find(names::goToolAudio))
        m_ToolAudio = a->getComponent<ToolAudio>();
}

void Shampoo_Body::update() {
    if (NewPub::toolnum == tools::HairDryer && eng::Input::pointerDown() &&
        play::pointerWorldPoint().y >= toolbarlayout::kToolbarTop) {
        // The call starts at the locators' parent, so it also reaches foam that hangs elsewhere
        // under the pony.
        if (eng::Object* locators = bodyLocators.get())
            if (eng::Object* pony = locators->parent())
                pony->broadcastMessage(msg::HideShampoo, {}, eng::SendOptions::DontRequireReceiver);
    }

    if (NewPub::toolnum != tools::Shampoo || !eng::Input::pointerHeld())
        return;
    const eng::Vec3 p = play::pointerWorldPoint();

    if (eng::Object* locators = bodyLocators.get()) {
        for (int i = 0; i < locators->childCount(); ++i) {
            eng::Object* loc = locators->child(i);
            const float d = play::distanceXY(loc->position(), p);
            const int n = loc->childCount();
            // A near locator gains one blob per frame up to four children. Once the pointer is
            // farther off, a locator with exactly four loses its first and then rests at three.
            if (d < kReach) {
                if (n <= kMaxFoam - 1)
                    addFoam(*loc, p);
            } else if (n == kMaxFoam && !keepsFirstChild(*loc->child(0))) {
                eng::Object::destroy(loc->child(0));
            }
        }
    }

    if (eng::Object* e = eye.get()) {
        if (play::distanceXY(e->position(), p) < kReach) {
            // Unlike a locator, a full eye gives up its first child while the pointer is still on
            // it, making room for new foam.
            if (e->childCount() < kMaxFoam)
                addFoam(*e, p);
            else
                eng::Object::destroy(e->child(0));
        }
    }
}

void Shampoo_Body::addFoam(eng::Object& holder, eng::Vec3 pointer) {
    // The upper bound is exclusive, so k is a valid index from 0 to 3.
    const int k = eng::Random::range(0, 4);
    // One offset serves both axes, so blobs scatter along a diagonal through the pointer.
    const float r = eng::Random::range(-kJitter, kJitter);
    const eng::Object* foam = shampooprefabs[static_cast<std::size_t>(k)].get();
    if (!foam)
        return;
    const eng::Vec3 at{pointer.x + r, pointer.y + r, holder.position().z - kFoamInFront};
    eng::Object::instantiate(*foam, at, foam->localRotation(), &holder);
    if (ToolAudio* a = m_ToolAudio.get())
        a->playAudio("12");
}
