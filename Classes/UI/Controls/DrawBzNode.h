#pragma once

#include "UI/Controls/AimingHost.h"
#include "UI/Widgets/KXDragNode.h"

#include <array>

/// The panel on which the player shapes the path of the next shot: a dotted cubic curve with three handles, which
/// move control points 2 to 4 up and down. It shows only while the battle is in aiming mode.
class DrawBzNode : public KXDragNode {
public:
    using MoveEndCallback = engine::Callback<KXNode*>;

    static constexpr int kHandleCount = 3;
    /// Handles 2 and 3 have the tags after the first.
    enum Tag : int { kFirstHandleTag = 1001, kHintTag = 1004 };

    static DrawBzNode* newdrawBzNode(AimingHost& host = AimingHost::battle());
    explicit DrawBzNode(AimingHost& host) : m_host(host) {}

    /// Control points are numbered 1 to 4. Set the panel's size first: these also make the handles.
    void setBZpos(engine::Point p1, engine::Point p2, engine::Point p3, engine::Point p4);
    void setBZpos(int number, engine::Point point);
    engine::Point getBZPos(int number) const;

    /// Squeezes the curve sideways.
    void setDraw_per(float fraction) { m_drawFraction = fraction; }
    /// The height of the band that the handles stay in.
    void setYDraw_per(int limit);
    void setSampleCount(int count);
    /// A second mark of power, 0..1, drawn in yellow under the last shot's red.
    void setSecondFraction(float fraction) { m_secondFraction = fraction; }

    /// Which of the handles, numbered 1 to 3, the player may drag.
    void setSelectMoveNum(bool first, bool second, bool third) { m_draggable = {first, second, third}; }
    bool isHandleDraggable(int number) const
    {
        return number >= 1 && number <= kHandleCount && m_draggable[number - 1];
    }
    /// Called when a touch that began on the panel ends.
    void setEndOnButtonMoveClicked(engine::Object* target, MoveEndCallback::Member member);

    /// Shows or hides the gliding hint.
    void showMoveBzimgCall(bool show);
    void initbutton();

    void draw() override;
    void touchesBegan(engine::TouchSet& touches) override;
    void touchesMoved(engine::TouchSet& touches) override;
    void touchesEnded(engine::TouchSet& touches) override;
    void touchesCancelled(engine::TouchSet&) override { m_dragging = false; }

private:
    using Curve = std::array<engine::Point, 4>;

    KXNode* handle(int index) { return getChildByTag(kFirstHandleTag + index); }
    void addHandle(int index, engine::Point position);
    engine::Point carryHandle(int index, engine::Point at);
    int sampleOfHandle(int index) const;
    engine::Point hintStart() const;
    void moveBzimgCall();

    Curve screenCurve() const;
    engine::Point sampleOf(const Curve& curve, int sample) const;
    void drawCurve();
    engine::Color dotColor(int sample) const;

    std::optional<int> draggableHandleAt(engine::Point point);
    void dragHandle(int index, float distance);
    void getBZdataCinfo();

    AimingHost& m_host;
    /// Heights are kept as they are drawn, a fifth of what callers see.
    Curve m_curve;
    std::array<bool, kHandleCount> m_draggable{true, true, true};
    float m_drawFraction = 0.7f;
    float m_secondFraction = 0;
    int m_sampleCount = 100;
    int m_bandHeight = 100;
    engine::Color m_lastDotColor = engine::Color::white();

    bool m_dragging = false;
    engine::Point m_lastTouch;
    MoveEndCallback m_onMoveEnd;
};
