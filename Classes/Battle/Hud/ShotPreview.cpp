/*
 * Draws the expected path of a shot as dots and runs the animations along it. KxDrawCubicBezier
 * fills m_previewPoints, which the rest of the code reads, and buildPreview makes two rows from
 * it: the dots themselves and a hidden trail. While aiming, updateBzDrawNode lights the dots up to
 * the power and starts moveBzDrawNode, which repeats until stopBz. For the trail, drawD sets the
 * length that statBz uses again later. Dots are found by tag, and the tag of a dot is its index in
 * m_previewPoints.
 */
#include "Battle/Hud/BattleUIMge.h"

#include "Armature/KXArmatureNode.h"
#include "Battle/Fighter/CFighter.h"
#include "Battle/Hud/HudContext.h"
#include "Battle/Shot/ShotPath.h"
#include "UI/Widgets/KXDragNode.h"
#include "UI/Widgets/KXImage.h"
#include "World/CMapMgr.h"

#include <algorithm>

using namespace engine;
using namespace hud;

namespace {

constexpr const char* kDotImage = "img/img1395.png";
/// A guard against absurd attack distances; no map is that wide.
constexpr unsigned kMaxDots = 1000;

constexpr float kMarchSeconds = 0.8f;
constexpr float kGlowScale = 2;
constexpr float kLineStepSeconds = 0.03f;

KXNode* preview()
{
    return findNode(playerNode(), {UnitTag::Preview});
}

KXNode* trailRow()
{
    return findNode(preview(), {PreviewTag::Trail});
}

bool showsWholePath()
{
    return CMapMgr::getSingleton()->flags().fullPreview;
}

/// Calls `visit(dot, index)` for the first `count` dots of a row.
template <class Visit> void forEachDot(KXNode* row, std::size_t count, Visit visit)
{
    // A dot that is missing from the row is passed over, so a count larger than the row does no
    // harm.
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (auto* dot = findAs<KXImage>(row, {i}))
            visit(*dot, i);
    }
}

void tintBlue(KXImage& dot, int alpha)
{
    dot.setScale(0.6f);
    // Alpha never falls below 40, so the far end of a long path stays visible. With 125 - 2 *
    // index from fade, dot 43 is the first to reach that floor.
    dot.setImageColor({21, 137, 255, std::max(alpha, 40)});
}

void fade(KXImage& dot, int index)
{
    tintBlue(dot, 125 - 2 * index);
}

void light(KXImage& dot)
{
    dot.setScale(1);
    dot.setImageColor({255, 255, 255, 200});
}

/// Appears at its full size after `seconds`.
void popUp(KXNode* node, float seconds, float scale)
{
    if (!node)
        return;
    // Drops an earlier wait, so that repeated calls start the delay afresh instead of piling up.
    node->stopAllActions();
    node->setScale(0.001f);
    run(node, {act::delay(seconds), act::scaleTo(0.01f, scale)});
}

} // namespace

KXNode* BattleUIMge::KxDrawCubicBezier(const Point& p0, const Point& p1, const Point& p2, const Point& p3,
                                       unsigned count, CFighter* unit)
{
    if (!unit)
        return nullptr;
    // Taken before the points are replaced, to tell below whether the existing dots still match.
    const std::size_t previousCount = m_previewPoints.size();
    // Without the dot image the path gets no points, and the loops over it then do nothing.
    m_previewPoints = previewPoints({p0, p1, p2, p3}, resolves(kDotImage) ? std::min(count, kMaxDots) : 0);

    // Dots are reused only while their number is unchanged, because each one stands for an index.
    // With the same number they are just moved; otherwise both rows are built anew.
    KXNode* dots = findNode(unit->getUINode(), {UnitTag::Preview});
    if (!dots || m_previewPoints.size() != previousCount)
        return buildPreview(unit);

    dots->setVisible(true);
    forEachDot(dots, m_previewPoints.size(), [&](KXImage& dot, int i) {
        dot.setPosition(m_previewPoints[i]);
        if (showsWholePath())
            dot.setVisible(true);
    });
    return dots;
}

KXNode* BattleUIMge::buildPreview(CFighter* unit)
{
    unit->removeChildByTag(UnitTag::Preview);
    KXNode* dots = addGroup(unit->getUINode(), {1, 1}, {.tag = UnitTag::Preview});
    KXNode* trail = addGroup(dots, {1, 1}, {.tag = PreviewTag::Trail});
    for (int i = 0; i < static_cast<int>(m_previewPoints.size()); ++i) {
        const Point point = m_previewPoints[i];
        // Unless the whole path is to be shown, dots start hidden but exist, so later calls can
        // find and move them.
        if (KXImage* dot = addImage(dots, kDotImage, {.at = point, .tag = i, .visible = showsWholePath()}))
            tintBlue(*dot, 255 - 4 * i);
        addImage(trail, kDotImage, {.at = point, .tag = i, .visible = false});
    }
    // Glow and trail are siblings of the dots, so their tags must lie outside the range of dot
    // indices.
    addSkeleton(dots, "object_1048", "object_1048_01",
                {.tag = PreviewTag::Glow, .z = 1000, .scale = kGlowScale, .visible = false});
    return dots;
}

// Aiming

void BattleUIMge::updateBzDrawNode(int powerIndex, int count)
{
    // Stopped before anything else, so that no march goes on if the preview is gone or the power
    // is 0.
    unschedule(&BattleUIMge::moveBzDrawNode);
    KXNode* dots = preview();
    if (!dots)
        return;
    dots->setVisible(true);
    showChildren(dots, {PreviewTag::Glow}, false);
    m_powerIndex = powerIndex;

    // A negative count shows as 0, and one beyond the path is cut to its length, which keeps the
    // index into m_previewPoints valid.
    const int shown = std::clamp(count, 0, static_cast<int>(m_previewPoints.size()));
    forEachDot(dots, shown, [&](KXImage& dot, int i) {
        dot.stopAllActions();
        dot.setPosition(m_previewPoints[i]);
        // Dot 0 counts as lit too: a powerIndex of 3 lights dots 0 to 3.
        if (powerIndex > 0 && i <= powerIndex)
            light(dot);
        else
            fade(dot, i);
    });
    if (powerIndex <= 0)
        return;

    // The glow goes to the dot after the last lit one, but not past the last shown. With
    // powerIndex 5 and 4 dots shown, it lands on dot 3.
    const KXNode* mark = findNode(dots, {std::min(powerIndex + 1, shown - 1)});
    if (KXNode* glow = findNode(dots, {PreviewTag::Glow}); glow && mark) {
        glow->setVisible(true);
        glow->setPosition(mark->getPosition() + mark->getContentSize().center());
        popUp(glow, 0.5f, kGlowScale);
    }
    m_marchPhase = 0;
    schedule(&BattleUIMge::moveBzDrawNode, kMarchSeconds);
}

/// Lets every dot flow on to the next point; the one at the end starts again.
void BattleUIMge::moveBzDrawNode()
{
    KXNode* dots = preview();
    // The preview may be removed while the march is scheduled, so the march ends itself.
    if (!dots)
        return unschedule(&BattleUIMge::moveBzDrawNode);
    dots->setVisible(true);
    const auto count = static_cast<int>(m_previewPoints.size());
    ++m_marchPhase;

    // A power index left over from a longer path counts as 0.
    const int lastLit = m_powerIndex <= count ? m_powerIndex : 0;
    forEachDot(dots, count, [&](KXImage& dot, int i) {
        // With 10 points and phase 3, dot 8 heads for point 1. A count of 0 cannot divide here, as
        // the loop then has no turns.
        const int next = (i + m_marchPhase) % count;
        dot.stopAllActions();
        // A dot due at either end is put on the first point at once; a move would drag it back
        // across the whole path.
        if (next == 0 || next == count - 1)
            dot.setPosition(m_previewPoints.front());
        else
            dot.runAction(act::moveTo(kMarchSeconds, m_previewPoints[next]));
        // Colour follows the point a dot heads for, not its own index, so the lit stretch stays in
        // place while the dots flow through it.
        if (next <= lastLit)
            light(dot);
        else
            fade(dot, next);
    });
}

// The trail

void BattleUIMge::stopBz()
{
    unschedule(&BattleUIMge::moveBzDrawNode);
    for (KXNode* row : {preview(), trailRow()}) {
        forEachDot(row, m_previewPoints.size(), [&](KXImage& dot, int i) {
            dot.stopAllActions();
            // The march leaves dots away from their own points, so each is put back for the next
            // use.
            dot.setPosition(m_previewPoints[i]);
            dot.setVisible(false);
        });
    }
}

void BattleUIMge::drawD(int percent)
{
    KXNode* trail = trailRow();
    if (!trail)
        return;
    trail->setVisible(true);
    // Rounds down: 40 points at 50 percent give 20, which shows dots 0 to 20. At 0 percent the
    // first dot still shows.
    m_trailLength = static_cast<int>(m_previewPoints.size()) * percent / 100;
    forEachDot(trail, m_previewPoints.size(), [&](KXImage& dot, int i) {
        dot.setPosition(m_previewPoints[i]);
        dot.setVisible(i <= m_trailLength);
        light(dot);
    });
}

void BattleUIMge::statBz()
{
    // The trail hangs below the preview node, so it could not be seen while that node is hidden.
    showChildren(playerNode(), {UnitTag::Preview}, true);
    forEachDot(trailRow(), m_previewPoints.size(), [&](KXImage& dot, int i) {
        dot.setVisible(i <= m_trailLength);
        fade(dot, i);
    });
}

// The marker that runs along the whole path

void BattleUIMge::showLineAniNode()
{
    KXNode* cover = addGroup(gameRoot(), windowSize(), {.tag = RootTag::LineAnimationCover, .z = -1});
    if (!cover)
        return;
    cover->setBackgroundColor({0, 0, 0, 180});
    addSkeleton(cover, "object_1031", "", {.at = windowSize().center()});
    // The actions run on the cover itself, so its removal has to come after the call.
    run(cover, {act::delay(1.3f), act::call(this, &BattleUIMge::showLineNode), act::removeSelf()});
}

void BattleUIMge::showLineNode()
{
    m_lineMarkerIndex = 0;
    removeChildren(playerNode(), {UnitTag::LineMarker});
    const Point start = m_previewPoints.empty() ? Point() : m_previewPoints.front();
    KXNode* marker = addGroup(playerNode(), {10, 10}, {.at = start, .tag = UnitTag::LineMarker});
    addSkeleton(marker, "object_1032", "", {});
    // Each step arranges the next one, so the marker moves one point every 0.03 seconds; 100
    // points take about 3 seconds.
    run(marker, {act::delay(kLineStepSeconds), act::call(this, &BattleUIMge::setbzLineNode)});
}

void BattleUIMge::setbzLineNode()
{
    KXNode* marker = findNode(playerNode(), {UnitTag::LineMarker});
    if (!marker)
        return;
    // Counted up first, as the marker already stands on point 0. Past the last point the marker
    // goes and the chain ends; an empty path ends at the first step.
    if (++m_lineMarkerIndex >= static_cast<int>(m_previewPoints.size()))
        return marker->removeFromParentAndCleanup();
    marker->setPosition(m_previewPoints[m_lineMarkerIndex]);
    run(marker, {act::delay(kLineStepSeconds), act::call(this, &BattleUIMge::setbzLineNode)});
}

// Drawing the path dot by dot

void BattleUIMge::startDrawPreBezier()
{
    m_preDrawCounter = 0;
    // m_lastPowerPercent is used as a fraction: 50 points at 0.5 give a limit of 25.
    m_preDrawLimit = static_cast<int>(static_cast<float>(m_previewPoints.size()) * m_lastPowerPercent);
    removeChildren(playerNode(), {UnitTag::PreDrawing});
    if (showsWholePath())
        schedule(&BattleUIMge::KxDrawPreBezier, 0.08f);
}

void BattleUIMge::KxDrawPreBezier()
{
    // The size is checked at each tick, as the path may have been replaced by a shorter one
    // meanwhile.
    if (isRoomPvp() || !playerNode() || m_preDrawCounter >= static_cast<int>(m_previewPoints.size()))
        return unschedule(&BattleUIMge::KxDrawPreBezier);
    KXNode* row = findNode(playerNode(), {UnitTag::PreDrawing});
    if (!row)
        row = addGroup(playerNode(), {1, 1}, {.tag = UnitTag::PreDrawing});
    // Past the limit no more dots are added, but the counter runs on to the end of the path, where
    // the schedule is taken off.
    if (m_preDrawCounter <= m_preDrawLimit)
        popUp(addImage(row, kDotImage, {.at = m_previewPoints[m_preDrawCounter]}), 1.2f, 1);
    ++m_preDrawCounter;
}
