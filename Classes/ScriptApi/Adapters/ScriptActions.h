/*
 * Builds the engine's sequence and spawn actions from the loose arguments of a script call, cut at
 * the first null.
 */
#pragma once

#include "Armature/Actions/ImgeRect.h"
#include "Armature/Actions/KXImageTransparent.h"
#include "Armature/Actions/LuaCallFus.h"
#include "Engine/Actions/Actions.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

/// A script's list of actions ends at its first nil.
inline std::vector<engine::FiniteTimeAction*> actionsUpToNil(std::initializer_list<engine::FiniteTimeAction*> actions)
{
    // Without a null, find returns the end and the whole list is kept; a leading null gives an
    // empty vector.
    return {actions.begin(), std::ranges::find(actions, nullptr)};
}

struct LuaSequenceFus : engine::SequenceAction {
    // Arguments a, b, null, c give a sequence of a and b.
    static engine::FiniteTimeAction* create(auto*... parts)
    {
        return engine::act::sequence(actionsUpToNil({parts...}));
    }
};

struct LuaSpawnFus : engine::SpawnAction {
    static engine::FiniteTimeAction* create(auto*... parts) { return engine::act::spawn(actionsUpToNil({parts...})); }
};
