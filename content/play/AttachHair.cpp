#include "content/play/PlayHooks.h"

namespace ms::content {

void attachPlayHair(int) {}

} // namespace ms::content
