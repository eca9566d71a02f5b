/*
 * Draws a cubic Bezier curve as a row of dots and lets the player bend it by dragging three
 * animated markers. Control points are stored relative to a baseline; each draw turns them into
 * panel coordinates and sets the markers on the result. A drag measures from a marker's last drawn
 * position and changes one control point, and the marker follows at the next draw. The host
 * supplies the aiming state, the facing and the shot power, and is asked for a new preview as the
 * touch moves.
 */
#include "UI/Controls/DrawBzNode.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Renderer.h"
#include "KX/KXAnimation.h"
#include "KX/KXAnimationFactory.h"
#include "UI/Widgets/KXAnimationNode.h"
#include "UI/Widgets/KXImage.h"

#include <algorithm>

using namespace engine;

namespace {

// Divides callers' heights on the way in and multiplies them on the way out: 100 is stored as 20,
// and getBZPos gives 100 again.
constexpr float kHeightFactor = 5;
/// Handles stay between 0 and this height.
constexpr int kFieldHeight = 175;
constexpr int kFieldMiddle = kFieldHeight / 2;
constexpr float kBaselineDivisor = 2.23f;
constexpr float kDotRadius = 3;
constexpr Color kShotPowerColor{255, 0, 0};
constexpr Color kSecondPowerColor{255, 252, 0};

constexpr int kHandleAnimation = 202201;
constexpr float kHandleFramesPerSecond = 15;
/// As fractions of the width: where the handles wait for the first frame, and where their touch zones start.
constexpr std::array kHandleStarts = {0.276f, 0.628f, 1.0f};
constexpr std::array kZoneStarts = {0.0f, 0.35f, 0.7f};
constexpr float kZoneWidth = 0.4f;
constexpr float kDragGain = 1.5f;
constexpr float kPullBackStep = 5;

/// From where the first handle waits.
constexpr Point kHintOffset{-20, -30};
constexpr float kHintRise = 150;
constexpr float kHintSeconds = 1.6f;

bool isControlPoint(int number)
{
    return number >= 1 && number <= 4;
}

} // namespace

DrawBzNode* DrawBzNode::newdrawBzNode(AimingHost& host)
{
    auto* node = makeAutoreleased<DrawBzNode>(host);
    node->setTouchEnabled(true);
    return node;
}

void DrawBzNode::setBZpos(Point p1, Point p2, Point p3, Point p4)
{
    int number = 0;
    for (const Point point : {p1, p2, p3, p4})
        setBZpos(++number, point);
}

void DrawBzNode::setBZpos(int number, Point point)
{
    if (isControlPoint(number))
        m_curve[number - 1] = {point.x, point.y / kHeightFactor};
    initbutton();
}

Point DrawBzNode::getBZPos(int number) const
{
    return isControlPoint(number) ? Point(m_curve[number - 1].x, m_curve[number - 1].y * kHeightFactor) : Point();
}

void DrawBzNode::setYDraw_per(int limit)
{
    m_bandHeight = std::min(limit, kFieldHeight);
}

void DrawBzNode::setSampleCount(int count)
{
    // sampleOf divides by the count, so it must not reach zero.
    m_sampleCount = std::max(count, 1);
}

void DrawBzNode::setEndOnButtonMoveClicked(Object* target, MoveEndCallback::Member member)
{
    m_onMoveEnd = {target, member};
}

// Handles and hint

void DrawBzNode::initbutton()
{
    // Runs on every setBZpos, so it adds only what is missing; a marker that exists keeps its
    // place.
    const Size size = getContentSize();
    for (int index = 0; index < kHandleCount; ++index) {
        if (!handle(index))
            addHandle(index, {std::trunc(size.width) * kHandleStarts[index], size.height / 2});
    }
    if (KXImage* hint = getChildByTag(kHintTag) ? nullptr : KXImage::imageWithResource("img/img1394.pn")) {
        hint->setAnchorPoint({0.5f, 0.5f});
        hint->setPosition(hintStart());
        hint->setVisible(false);
        addChild(hint, 0, kHintTag);
    }
}

void DrawBzNode::addHandle(int index, Point position)
{
    KXAnimation* animation =
        KXAnimationFactory::getSingleton()->generateAnimationFormPlist(kHandleAnimation, kHandleAnimation);
    if (animation)
        animation->setFps(kHandleFramesPerSecond);
    KXAnimationNode* marker = KXAnimationNode::nodeWithAnimation(animation);
    marker->setAnchorPoint({0.5f, 0.5f});
    marker->setPosition(position);
    marker->setVisible(false);
    addChild(marker, 0, kFirstHandleTag + index);
}

// In whole numbers: 100 samples give 32, 66 and 99.
int DrawBzNode::sampleOfHandle(int index) const
{
    const std::array samples = {m_sampleCount * 32 / 100, m_sampleCount * 66 / 100, m_sampleCount - 1};
    return samples[index];
}

Point DrawBzNode::hintStart() const
{
    return Point(getContentSize().width * kHandleStarts.front(), getContentSize().height / 2) + kHintOffset;
}

void DrawBzNode::showMoveBzimgCall(bool show)
{
    KXNode* hint = getChildByTag(kHintTag);
    if (!hint || hint->isVisible() == show)
        return;
    // The flag must be set before moveBzimgCall, which returns at once for a hidden hint. Stopping
    // the old glide keeps a second loop from running beside the new one.
    hint->setVisible(show);
    hint->stopAllActions();
    moveBzimgCall();
}

void DrawBzNode::moveBzimgCall()
{
    KXNode* hint = getChildByTag(kHintTag);
    if (!hint || !hint->isVisible())
        return;
    hint->setPosition(hintStart());
    // The closing call starts the next glide from the same place, so the hint loops until it is
    // hidden.
    hint->runAction(act::sequence({act::moveBy(kHintSeconds, {0, kHintRise}), act::call([this] { moveBzimgCall(); })}));
}

// Drawing

void DrawBzNode::draw()
{
    // The markers are child nodes with their own visibility, so it is set before the early return;
    // otherwise they would stay on after aiming ends.
    const bool aiming = isVisible() && m_host.isAiming();
    for (int index = 0; index < kHandleCount; ++index) {
        if (KXNode* marker = handle(index))
            marker->setVisible(aiming);
    }
    if (!aiming)
        return;
    drawCurve();
    KXDragNode::draw();
}

// Mirroring comes before the squeeze: in a panel 400 wide with a fraction of 0.5, x = 100 lands at
// 50, or at 150 when mirrored. A stored height of 0 lies on the baseline.
DrawBzNode::Curve DrawBzNode::screenCurve() const
{
    const Size size = getContentSize();
    const bool mirrored = m_host.shooterFacesLeft();
    Curve curve = m_curve;
    for (Point& point : curve)
        point = {(mirrored ? size.width - point.x : point.x) * m_drawFraction,
                 point.y + size.height / kBaselineDivisor};
    return curve;
}

Point DrawBzNode::sampleOf(const Curve& curve, int sample) const
{
    return bezier(curve[0], curve[1], curve[2], curve[3], static_cast<float>(sample) / m_sampleCount);
}

void DrawBzNode::drawCurve()
{
    const Curve curve = screenCurve();
    for (int sample = 0; sample < m_sampleCount; ++sample) {
        Point dot = sampleOf(curve, sample);
        for (const int index : {0, 1}) {
            if (sample == sampleOfHandle(index))
                dot = carryHandle(index, dot);
        }
        m_lastDotColor = dotColor(sample);
        renderer().fillCircle(dot, kDotRadius, m_lastDotColor);
    }
    // The loop stops one step short of the curve's end, so the end gets its own dot, in the last
    // dot's colour, and carries the third marker.
    renderer().fillCircle(carryHandle(2, curve.back()), kDotRadius, m_lastDotColor);
}

/// Puts the handle on the nearest point within the field, and gives that point.
Point DrawBzNode::carryHandle(int index, Point at)
{
    at.y = std::clamp<float>(at.y, 0, kFieldHeight);
    if (KXNode* marker = handle(index))
        marker->setPosition(at);
    return at;
}

// With 100 samples, a shot power of 0.5 and a second fraction of 0.25, dots 0 to 25 are yellow, 26
// to 50 red and the rest white.
Color DrawBzNode::dotColor(int sample) const
{
    const auto shotMark = static_cast<int>(m_host.lastShotPower() * m_sampleCount);
    const auto secondMark = static_cast<int>(m_secondFraction * m_sampleCount);
    if (sample > std::max(shotMark, secondMark))
        return Color::white();
    if (sample > secondMark)
        return kShotPowerColor;
    return m_secondFraction > 0 ? kSecondPowerColor : m_lastDotColor;
}

// Dragging

void DrawBzNode::touchesBegan(TouchSet& touches)
{
    m_dragging = false;
    const Touch* touch = touches.any();
    if (!touch || !containsTouch(*touch))
        return;
    m_dragging = isShown();
    m_lastTouch = convertToNodeSpace(touch->location);
    touches.clear();
}

void DrawBzNode::touchesMoved(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!touch || !m_dragging)
        return;
    const Point point = convertToNodeSpace(touch->location);
    // The handle is looked up at each move, so a drag that crosses into another zone goes on with
    // that zone's handle.
    if (const std::optional<int> index = draggableHandleAt(point))
        dragHandle(*index, (point.y - m_lastTouch.y) * kDragGain);
    m_lastTouch = point;
    touches.clear();
    m_host.redrawShotPreview();
}

void DrawBzNode::touchesEnded(TouchSet& touches)
{
    const Touch* touch = touches.any();
    if (!std::exchange(m_dragging, false) || !touch)
        return;
    if (containsTouch(*touch))
        touches.clear();
    // The listener may release the panel, so a reference is held during the call.
    const Ref<DrawBzNode> keepAlive(this);
    m_onMoveEnd(this);
}

/// The zones overlap; the lower handle wins.
std::optional<int> DrawBzNode::draggableHandleAt(Point point)
{
    const float width = getContentSize().width * m_drawFraction;
    const bool mirrored = m_host.shooterFacesLeft();
    for (int index = 0; index < kHandleCount; ++index) {
        // For a drawn width of 200 the zones are 0-80, 70-150 and 140-220; when mirrored, the
        // first handle takes the last zone. A locked handle is passed over, which leaves the
        // overlap to the next one.
        const float start = kZoneStarts[mirrored ? kHandleCount - 1 - index : index];
        const Rect zone(width * start, 0, width * kZoneWidth, getContentSize().height);
        if (zone.contains(point) && handle(index) && m_draggable[index])
            return index;
    }
    return std::nullopt;
}

// With a band of 100 the marker may go to heights between 37 and 139: the middle is 87 in whole
// numbers, plus or minus 50, with 2 more at the top. The distance goes to the control point, so
// the first marker itself moves only about 0.44 of it.
void DrawBzNode::dragHandle(int index, float distance)
{
    const float y = handle(index)->getPositionY() + distance;
    if (y - 2 >= kFieldMiddle + m_bandHeight / 2 || y <= kFieldMiddle - m_bandHeight / 2)
        return;
    m_curve[index + 1].y += distance;
    getBZdataCinfo();
}

/// Pulls the control point of each handle that has left the band a step back.
void DrawBzNode::getBZdataCinfo()
{
    // Measuring on a copy keeps one handle's pull from shifting the samples of the next. Heights
    // here are relative to the baseline, hence the limits of plus and minus half the band.
    const Curve curve = m_curve;
    const int reach = m_bandHeight / 2;
    for (int index = 0; index < kHandleCount; ++index) {
        const float y = sampleOf(curve, sampleOfHandle(index)).y;
        if (y >= reach)
            m_curve[index + 1].y -= kPullBackStep;
        else if (y <= -reach)
            m_curve[index + 1].y += kPullBackStep;
    }
}
