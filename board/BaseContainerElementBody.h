#pragma once
// The picture body of something attached to a container; the kinds of body derive from it.
#include "engine/Component.h"

namespace game {

class BaseContainerElementBody : public engine::Behaviour {};

}  // namespace game
