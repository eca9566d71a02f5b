#pragma once

#include "Engine/Input/Touch.h"

#include <cstdint>
#include <vector>

namespace engine {

class Layer;

/// Hands touches to layers: first to the targeted delegates, one touch at a time, then what they did not swallow to
/// the standard delegates, as one shared set. Standard delegates are still called after one of them emptied the set.
///
/// Lower priorities are served first, and among equals the one refreshed last. Delegates are not kept alive, except
/// during an event; one that is removed during an event is not called again, and a new one waits for the next.
class TouchDispatcher {
public:
    /// Adding a registered layer again only changes its terms.
    void addStandardDelegate(Layer* layer, int priority);
    void addTargetedDelegate(Layer* layer, int priority, bool swallows);
    void removeDelegate(Layer* layer);

    /// Puts a layer ahead of its equals, in constant time. It never registers the layer.
    void refreshDelegate(Layer* layer);

    void dispatch(TouchPhase phase, std::vector<Touch> touches);

private:
    void add(Layer& layer, int priority, bool targeted, bool swallows);
    static bool offerTouch(Layer& layer, TouchPhase phase, const Touch& touch);

    std::vector<Layer*> m_layers;
    std::uint64_t m_lastStamp = 0;
};

} // namespace engine
