/*
 * Plays the opening story on a black screen, one timed line after another, then hands over to the
 * login window. Opening_plot1 builds the screen, startLine puts up a line, Opening_plot1_callEnd
 * steps through its typing, and Opening_callEnd picks the next stage from m_typing.lineTag. The
 * second line leaves that chain: it starts the skeleton scene, and the end of the scene's movement
 * leads on to the third line. m_typing holds the progress of a single line, so two lines must not
 * type at once.
 */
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

// The search result is dereferenced unchecked, so the tag must have a row in kLines; kScene has
// none.
const StoryLine& lineOf(int tag)
{
    return *std::ranges::find(kLines, tag, &StoryLine::tag);
}

// Found by tag on each use, so no pointer is kept that could dangle once Opening_plot3_End removes
// the screen.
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
    m_typing.lineTag = 0;
    KXNode* screen = novice::addScreen(Color::black(), NoviceTag::StoryScreen);
    if (!screen)
        return;
    addSkeleton(screen, "object_0047", kSceneMovement,
                {.at = windowSize().center() + Point(30, 0), .tag = kScene, .visible = false});
    startLine(kLine1);
    m_typing.typingSoundId = playEffectMusic(kTypingSound);
    // The second line waits, hidden, for the first to go.
    if (KXLabel* second = addLine(kLine2))
        second->setVisible(false);
    playBackgroundMusic("openmusic.mp3");
}

KXLabel* Novicebattle::addLine(int tag)
{
    const StoryLine& line = lineOf(tag);
    const char* text = languageText(line.textKey);
    KXLabel* label = novice::addLine(storyScreen(), text, line.aboveMiddle, tag);
    // The label starts with the first byte of its text, or with none if the text is empty. The
    // first line shows this during its pause, while startLine blanks the others.
    if (label)
        label->setText(KXString(text, std::min<std::size_t>(1, std::strlen(text))).getData());
    return label;
}

void Novicebattle::startLine(int tag)
{
    // The second line's label already exists, hidden, since Opening_plot1; it is reused so that
    // there are not two with the same tag.
    KXLabel* label = tag == kLine2 ? findAs<KXLabel>(storyScreen(), {kLine2}) : nullptr;
    if (!label)
        label = addLine(tag);
    if (!label)
        return;
    m_typing.lineLength = static_cast<int>(std::strlen(languageText(lineOf(tag).textKey)));
    // The first line runs 1, 4, 7 and so misses kBytesPerStep, because its sound is already
    // playing. The others run 0, 3, 6, and reaching 3 starts their sound.
    m_typing.typedBytes = tag == kLine1 ? 1 : 0;
    if (tag != kLine1)
        label->setText(" ");
    label->setVisible(true);
    run(label, {act::delay(lineOf(tag).pauseBefore), act::call(this, &Novicebattle::Opening_plot1_callEnd)});
}

/// One step of typing. The whole line shows from the first: the steps only pace the sound and the next line.
void Novicebattle::Opening_plot1_callEnd(KXLabel* label)
{
    const StoryLine& line = lineOf(label->getTag());
    const char* text = languageText(line.textKey);

    // This holds on the second line's second step, when the first has left the count at 3. Its
    // text must be at least 3 bytes long to get here, as the rest of the story hangs on this
    // scene.
    if (KXArmatureNode* scene = storyScene(); scene && line.tag == kLine2 && m_typing.typedBytes == kBytesPerStep) {
        scene->setVisible(true);
        scene->playWithName(kSceneMovement);
        scene->setSelectorOnAnimationEvent(this, &Novicebattle::Opening_plot2_armEnd);
    }

    m_typing.lineLength = static_cast<int>(std::strlen(text));
    m_typing.typedBytes += kBytesPerStep;
    label->setText(text);
    // The count must pass the length, not just meet it. From 0, a line of 10 bytes goes 3, 6, 9,
    // 12 and ends on the fourth step; one of 9 bytes takes four as well.
    if (m_typing.typedBytes > m_typing.lineLength) {
        m_typing.lineTag = line.tag;
        run(storyScreen(), {act::delay(line.pauseAfter), act::call(this, &Novicebattle::Opening_callEnd)});
        stopEffect(std::exchange(m_typing.typingSoundId, 0));
        return;
    }
    if (line.tag != kLine1 && m_typing.typedBytes == kBytesPerStep)
        m_typing.typingSoundId = playEffectMusic(kTypingSound);
    run(label, {act::delay(kStepSeconds), act::call(this, &Novicebattle::Opening_plot1_callEnd)});
}

/// The end of the second line leads nowhere: the scene that follows it up does.
void Novicebattle::Opening_callEnd()
{
    switch (m_typing.lineTag) {
    case kLine1:
        return Opening_plot2();
    case kLine3:
        return Opening_plot3_1();
    case kLine4:
        return Opening_plot3_2();
    case kLine5:
        return Opening_plot4();
    case kLine6:
        return Opening_plot4_1();
    case kLine7:
        return Opening_plot3_End();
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
        // The listener is detached so that a further movement end cannot start the third line
        // again.
        scene->setSelectorOnAnimationEvent(nullptr, nullptr);
        scene->setVisible(false);
    }
    startLine(kLine3);
}

void Novicebattle::Opening_plot3_1()
{
    startLine(kLine4);
}

void Novicebattle::Opening_plot3_2()
{
    startLine(kLine5);
}

void Novicebattle::Opening_plot4()
{
    // The sixth and seventh lines stand at the same heights as the fourth and fifth, 70 and 0, so
    // the old ones must go first.
    removeChildren(storyScreen(), {kLine3, kLine4, kLine5});
    startLine(kLine6);
}

void Novicebattle::Opening_plot4_1()
{
    startLine(kLine7);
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
