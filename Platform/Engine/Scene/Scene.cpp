#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Director.h"

namespace engine {

Scene::Scene()
{
    Node::setContentSize(director().winSize());
    Node::setAnchorPoint({0.5f, 0.5f});
    setPositionIgnoresAnchor(true);
}

} // namespace engine
