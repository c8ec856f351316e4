#include "content/play/PlayHooks.h"

namespace ms::content {

void attachPlayCore(int) {}

} // namespace ms::content
