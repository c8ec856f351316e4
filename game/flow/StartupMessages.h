#pragma once
#include "engine/messaging/Message.h"

// Delayed-call names of the start-up and loading components.
namespace msg {

ENG_MESSAGE(ActiveLoad);
ENG_MESSAGE(ToDark);
ENG_MESSAGE(ChangeScene);
ENG_MESSAGE(PlayLoadingAn);

} // namespace msg
