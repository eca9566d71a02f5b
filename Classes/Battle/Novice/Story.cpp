#include "Battle/Novice/Novicebattle.h"

#include "App/Support/Audio.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Novice/NoviceStage.h"
#include "Data/LanguageTextParser.h"
#include "Engine/Core/Log.h"
#include "Engine/Script/Lua.h"
#include "Net/GameNetSend.h"
#include "UI/Widgets/KXLabel.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace engine;
using namespace hud;

namespace {

/// The children of the story screen, in the order in which they show.
enum StoryTag : int { kLine1 = 1, kLine2, kScene, kLine3, kLine4, kLine5, kLine6, kLine7 };

struct StoryLine {
    int tag;
    const char* textKey;
    float aboveMiddle;
    float pauseBefore;
    float pauseAfter;
};

constexpr StoryLine kLines[] = {
    {kLine1, "str61000", 100, 0.1f, 1},    {kLine2, "str61001", 0, 2.01f, 1}, {kLine3, "str61002", 150, 1, 0.01f},
    {kLine4, "str61003", 70, 2.1f, 0.01f}, {kLine5, "str61004", 0, 0.02f, 1}, {kLine6, "str61005", 70, 2.02f, 1},
    {kLine7, "str61006", 0, 0.02f, 1},
};

constexpr const char* kSceneMovement = "object_0047_01";
constexpr const char* kTypingSound = "typing.mp3";
constexpr int kBytesPerStep = 3;
constexpr float kStepSeconds = 0.01f;

const StoryLine& lineOf(int tag)
{
    return *std::ranges::find(kLines, tag, &StoryLine::tag);
}

KXNode* storyScreen()
{
    return findNode(gameRoot(), {NoviceTag::StoryScreen});
}

KXArmatureNode* storyScene()
{
    return findAs<KXArmatureNode>(storyScreen(), {kScene});
}

} // namespace

void Novicebattle::Opening_plot1()
{
    KXNode* screen = novice::addScreen(Color::black(), NoviceTag::StoryScreen);
    if (!screen)
        return;
    addSkeleton(screen, "object_0047", kSceneMovement,
                {.at = windowSize().center() + Point(30, 0), .tag = kScene, .visible = false});
    startLine(kLine1);
    m_typing.soundId = playEffectMusic(kTypingSound);
    playBackgroundMusic("openmusic.mp3");
}

void Novicebattle::startLine(int tag)
{
    const StoryLine& line = lineOf(tag);
    const char* text = languageText(line.textKey);
    KXLabel* label = novice::addLine(storyScreen(), text, line.aboveMiddle, tag);
    if (!label)
        return;
    m_typing.typedBytes = tag == kLine1 ? 1 : 0;
    label->setText(tag == kLine1 ? KXString(text, m_typing.typedBytes).getData() : " ");
    run(label, {act::delay(line.pauseBefore), act::call(this, &Novicebattle::Opening_plot1_callEnd)});
}

/// One step of typing. The whole line shows from the first: the steps only pace the sound and the next line.
void Novicebattle::Opening_plot1_callEnd(KXLabel* label)
{
    const StoryLine& line = lineOf(label->getTag());
    const char* text = languageText(line.textKey);
    label->setText(text);

    if (KXArmatureNode* scene = storyScene(); scene && line.tag == kLine2 && m_typing.typedBytes == kBytesPerStep) {
        scene->setVisible(true);
        scene->playWithName(kSceneMovement);
        scene->setSelectorOnAnimationEvent(this, &Novicebattle::Opening_plot2_armEnd);
    }

    m_typing.typedBytes += kBytesPerStep;
    if (std::cmp_greater(m_typing.typedBytes, std::strlen(text))) {
        m_typing.finishedTag = line.tag;
        stopEffect(std::exchange(m_typing.soundId, 0));
        // It is the end of the scene that follows the second line up.
        if (line.tag != kLine2)
            run(storyScreen(), {act::delay(line.pauseAfter), act::call(this, &Novicebattle::Opening_callEnd)});
        return;
    }
    if (m_typing.typedBytes == kBytesPerStep)
        m_typing.soundId = playEffectMusic(kTypingSound);
    run(label, {act::delay(kStepSeconds), act::call(this, &Novicebattle::Opening_plot1_callEnd)});
}

void Novicebattle::Opening_callEnd()
{
    switch (m_typing.finishedTag) {
    case kLine1:
        return Opening_plot2();
    case kLine5:
        return Opening_plot4();
    case kLine7:
        return Opening_plot3_End();
    default:
        return startLine(m_typing.finishedTag + 1);
    }
}

void Novicebattle::Opening_plot2()
{
    removeChildren(storyScreen(), {kLine1});
    startLine(kLine2);
}

void Novicebattle::Opening_plot2_armEnd(Armature*, MovementEventType event, const char*)
{
    if (!isMovementEnd(event))
        return;
    removeChildren(storyScreen(), {kLine2});
    Opening_plot3();
}

void Novicebattle::Opening_plot3()
{
    if (KXArmatureNode* scene = storyScene()) {
        scene->setSelectorOnAnimationEvent(nullptr, nullptr);
        scene->setVisible(false);
    }
    startLine(kLine3);
}

void Novicebattle::Opening_plot4()
{
    removeChildren(storyScreen(), {kLine3, kLine4, kLine5});
    startLine(kLine6);
}

void Novicebattle::Opening_plot3_End()
{
    removeChildren(gameRoot(), {NoviceTag::StoryScreen});
    log("end----------------------------");
    lua::callGlobal("login_setautologing");
    lua::callGlobal("login_openWnd");
    if (GameNetSend* sender = GameNetSend::getInstance();
        sender->getLoginPlatformType() == GameNetSend::kPlatformAccountLogin)
        sender->startPlatformLogin("");
}
