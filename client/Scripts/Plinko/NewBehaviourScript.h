// An empty component type left in the board's folder; it has no settings and does nothing.
#pragma once

#include "platform/core/Component.h"

class NewBehaviourScript : public platform::Component {};
