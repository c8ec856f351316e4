/*
 * On waking, moves its object once to the pony's position plus (0.5, 10, -1.2); when no pony is
 * found, it stays where it is.
 */
#include "game/washing/SparkleOverPony.h"

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/Pub_FindName.h"

namespace {

constexpr float kFront = 1.2f; // in front of the pony's nearest parts
const eng::Vec3 kOverBody{0.5f, 10.0f, 0.0f};

} // namespace

void SparkleOverPony::awake() {
    if (eng::Object* pony = eng::Object::find(Pub_FindName::ponyname))
        transform().setPosition(pony->position() + kOverBody + eng::Vec3{0, 0, -kFront});
}
