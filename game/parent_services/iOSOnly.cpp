/*
 * Switches off the whole object that carries it, not just itself.
 */
#include "game/parent_services/iOSOnly.h"

#include "engine/scene/Object.h"

namespace LarkhollowUtils {

void iOSOnly::awake() { object().setActive(false); }

} // namespace LarkhollowUtils
