/*
 * Keeps the registered layers in an unordered array and works out the serving order anew for each
 * event. Each layer carries its own registration record, whose slot is its index in that array, so
 * adding and removing need no search. An event passes touch by touch through the targeted layers,
 * and whatever nobody swallowed then goes to the standard layers as one set.
 */
#include "Engine/Input/TouchDispatcher.h"

#include "Engine/Scene/Layer.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::addStandardDelegate(Layer* layer, int priority)
{
    add(*layer, priority, false, false);
}

void TouchDispatcher::addTargetedDelegate(Layer* layer, int priority, bool swallows)
{
    add(*layer, priority, true, swallows);
}

void TouchDispatcher::add(Layer& layer, int priority, bool targeted, bool swallows)
{
    Layer::Registration& registration = layer.m_registration;
    registration.priority = priority;
    registration.targeted = targeted;
    registration.swallows = swallows;
    // A layer that comes back keeps its place: buttons leave and return on every release.
    if (registration.stamp == 0)
        refreshDelegate(&layer);
    if (registration.slot == Layer::Registration::kNoSlot) {
        registration.slot = m_layers.size();
        m_layers.push_back(&layer);
    }
}

void TouchDispatcher::removeDelegate(Layer* layer)
{
    const std::size_t slot = layer->m_registration.slot;
    if (slot == Layer::Registration::kNoSlot)
        return;
    // The last layer fills the gap, so its slot must be rewritten. If the removed layer is itself
    // the last, these lines rewrite its own slot, which is why kNoSlot is set only afterwards.
    m_layers[slot] = m_layers.back();
    m_layers[slot]->m_registration.slot = slot;
    m_layers.pop_back();
    layer->m_registration.slot = Layer::Registration::kNoSlot;
    layer->m_registration.claimedTouches.clear();
}

void TouchDispatcher::refreshDelegate(Layer* layer)
{
    layer->m_registration.stamp = ++m_lastStamp;
}

/// Whether a targeted delegate swallows the touch.
bool TouchDispatcher::offerTouch(Layer& layer, TouchPhase phase, const Touch& touch)
{
    std::vector<int>& claimed = layer.m_registration.claimedTouches;
    if (phase == TouchPhase::Began) {
        if (!layer.claimTouch(touch))
            return false;
        claimed.push_back(touch.finger);
    } else {
        if (std::ranges::find(claimed, touch.finger) == claimed.end())
            return false;
        // The claim is gone before the layer hears of the end, so its callback finds no stale
        // finger.
        if (phase != TouchPhase::Moved)
            std::erase(claimed, touch.finger);
        layer.claimedTouchChanged(phase, touch);
    }
    return layer.m_registration.swallows;
}

void TouchDispatcher::dispatch(TouchPhase phase, std::vector<Touch> touches)
{
    std::vector<Ref<Layer>> order(m_layers.begin(), m_layers.end());
    std::ranges::sort(order, {}, [](const Ref<Layer>& layer) {
        // Complementing the stamp puts the newest first: at equal priority, stamp 5 precedes stamp
        // 3, since ~5 is less than ~3.
        return std::pair(layer->m_registration.priority, ~layer->m_registration.stamp);
    });
    // Asked again before each call, because an earlier handler may have removed the layer or
    // changed its kind.
    const auto isRegistered = [](const Layer& layer, bool targeted) {
        return layer.m_registration.slot != Layer::Registration::kNoSlot && layer.m_registration.targeted == targeted;
    };

    // The search stops at the first layer that swallows. A claim without swallowing lets the touch
    // go on to later layers.
    std::erase_if(touches, [&](const Touch& touch) {
        return std::ranges::any_of(
            order, [&](Layer* layer) { return isRegistered(*layer, true) && offerTouch(*layer, phase, touch); });
    });
    if (touches.empty())
        return;

    // Indexed by the phase, so the order must match TouchPhase.
    static constexpr void (Layer::*kHandlers[])(TouchSet&) = {&Layer::touchesBegan, &Layer::touchesMoved,
                                                              &Layer::touchesEnded, &Layer::touchesCancelled};
    TouchSet set(std::move(touches));
    for (Layer* layer : order) {
        if (isRegistered(*layer, false))
            (layer->*kHandlers[static_cast<int>(phase)])(set);
    }
}

} // namespace engine
