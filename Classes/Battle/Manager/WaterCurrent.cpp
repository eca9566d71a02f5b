/*
 * Turns a map's flow settings into the water current of a round and applies that current to a
 * shot. CurrentPlan copies the settings and table entries, draw picks an entry by round or at
 * random, and the resulting WaterCurrent bends a flight or changes its sample count. Where nothing
 * fits, the result is the default current, which changes nothing.
 */
#include "Battle/Manager/WaterCurrent.h"

#include "Battle/BattleRules.h"

#include <algorithm>

namespace {

/// 1 when the water flows the way the shot goes, -1 when against it, and 0 when it flows up, down or not at all.
float following(int kind, Facing facing)
{
    if (kind == CurrentKind::Rightward)
        return facingSign(facing);
    return kind == CurrentKind::Leftward ? -facingSign(facing) : 0;
}

} // namespace

WaterCurrent WaterCurrent::of(const __FLOW_GROUPINFO__& entry)
{
    // The order must match the columns of strengths, and the first positive one wins: {0, 0, 30,
    // 50} gives Rightward 30.
    constexpr std::array kColumnKinds{CurrentKind::Upward, CurrentKind::Downward, CurrentKind::Rightward,
                                      CurrentKind::Leftward};
    for (std::size_t i = 0; i < kColumnKinds.size(); ++i) {
        if (entry.strengths[i] > 0)
            return {kColumnKinds[i], entry.strengths[i]};
    }
    return {};
}

void WaterCurrent::bend(Facing facing, float& distance, float& y2, float& y3, float& y4) const
{
    const float share = static_cast<float>(strength) / 100;
    // A following current of 50 turns a distance of 400 into 600, an opposing one into 200.
    distance *= 1 + following(kind, facing) * share;

    const float lift = kind == CurrentKind::Upward ? share : kind == CurrentKind::Downward ? -share : 0;
    y2 += 48 * lift;
    y3 += 160 * lift;
    y4 += 320 * lift;
}

// Only the direction counts here, not the strength: 30 samples become 18 with the current and 42
// against it.
int WaterCurrent::adjustSamples(Facing facing, int samples) const
{
    // Fewer samples make a faster shot.
    return static_cast<int>(samples - 0.4 * following(kind, facing) * samples);
}

CurrentPlan CurrentPlan::of(const __mapTemp__& instance)
{
    const FlowSettings& settings = instance.flowSettings;
    return {settings.groupId > 0,
            settings.mode,
            {{{settings.roundA, settings.currentA}, {settings.roundB, settings.currentB}}},
            instance.flows};
}

WaterCurrent CurrentPlan::draw(int round) const
{
    if (!enabled)
        return {};
    if (mode == Random)
        return getRandflowinfo();
    const auto due = std::ranges::find(appointments, round, &Appointment::round);
    return mode == ByRound && due != appointments.end() ? getflowinfo(due->entryId) : WaterCurrent();
}

WaterCurrent CurrentPlan::getflowinfo(int entryId) const
{
    const auto entry = std::ranges::find(entries, entryId, &__FLOW_GROUPINFO__::id);
    return entry != entries.end() ? WaterCurrent::of(*entry) : WaterCurrent();
}

WaterCurrent CurrentPlan::getRandflowinfo() const
{
    return entries.empty() ? WaterCurrent() : WaterCurrent::of(entries[randomBelow(static_cast<int>(entries.size()))]);
}
