#include "content/play/PlayHooks.h"

namespace ms::content {

void attachPlayAudio(int) {}

} // namespace ms::content
