#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

/// The root of what the director shows. It has the window's size.
class Scene : public Node {
public:
    Scene();
};

} // namespace engine
