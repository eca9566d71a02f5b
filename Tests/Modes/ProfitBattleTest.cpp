/*
 * Plays the timed battle in which a submarine shoots at boxes and pickups for gold, and checks
 * what it shows, sounds and reports. start() delivers the terms, and taps, touches or direct calls
 * then drive the battle while the bar's counters are read from their images. When time runs out
 * the client reports its earnings, and the server's reply closes the battle. Sounds and sent
 * messages add up over a test, so the expected counts are totals.
 */
#include "ModeTest.h"

#include "Battle/Objects/MapobjFighter.h"
#include "Battle/Profit/Profitbattle.h"
#include "Battle/Shot/SkillFighter.h"
#include "UI/Widgets/KXImage.h"
#include "World/ZRMainScene.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kBoxId = 41;
constexpr int kBoxDamage = 30;

constexpr int kBarTag = 1202;
constexpr int kGoldTag = 101;
constexpr int kBoxesTag = 102;
constexpr Point kKillSkillButton{100, 100};

class ProfitBattle : public ModeTest {
public:
    /// With one group of boxes, which follows the first wave.
    void start(int seconds, int boxCount = 2, int boxHp = 25)
    {
        // The default life of 25 is below the damage of 30, so one explosion breaks a box.
        server();
        deliver(MessageId::ProfitBattle, 1, seconds, kBoxDamage, 1, 1, 1, kBoxId, 1, boxHp, boxCount);
        runUntilScriptCall("mapReady");
    }

    static auto boxes() { return MapobjFighter::allOnMap(UnitType::ProfitBox); }
    static Point submarine() { return battle().getcurPlay()->getPosition(); }
    long explosions() const { return std::ranges::count(playedSounds(), "boom_01.mp3"); }

    /// Reads a number of the bar off its digit images.
    static int shown(int tag)
    {
        // The map sorts the digits by their x, whatever order the children are in. A digit's value
        // is its cell's place in the strip: a cell 20 wide that starts at 60 shows 3. Without
        // digits the result is 0, and a child that is no image makes the cast throw.
        std::map<float, int> digits;
        for (const auto& child : node({kBarTag, tag})->children()) {
            const Rect cell = dynamic_cast<KXImage&>(*child).picture().pixelRect();
            digits[child->getPositionX()] = static_cast<int>(cell.minX() / cell.size.width);
        }
        int number = 0;
        for (const auto& [x, digit] : digits)
            number = 10 * number + digit;
        return number;
    }

    /// Keeps a finger on an object until it is collected or broken.
    void sweep(const engine::Ref<MapobjFighter>& object)
    {
        const Rect window({}, director().winSize());
        runUntil([&] { return window.contains(onScreen(object->getPosition())); });
        touch(TouchPhase::Began, onScreen(object->getPosition()) + Point(0, 40));
        runUntil([&] {
            // The object moves, so the finger is put on its current place again at each check. The
            // touch begins 40 units beside it, and the reference keeps the object alive after it
            // is consumed.
            touch(TouchPhase::Moved, onScreen(object->getPosition()));
            return object->isConsumed();
        });
        touch(TouchPhase::Ended, onScreen(object->getPosition()));
    }
};

TEST_F(ProfitBattle, OneTorpedoFliesAtATimeAndTheNextTapFiresAgain)
{
    start(20, 0);
    const auto unseenTorpedoes = [] {
        return std::ranges::count_if(getRunningMainScene()->arrayOfElement()->getVector(), [](const auto& element) {
            const auto* torpedo = dynamic_cast<const SkillFighter*>(element.get());
            return torpedo && !torpedo->getIsDraw() && torpedo->getPosition() == Point(10, 10);
        });
    };
    EXPECT_EQ(unseenTorpedoes(), 1) << "the torpedo's skeleton is made ready before the first shot";
    stepSeconds(0.5);
    saveScreenshot("profit-curtain");
    stepSeconds(1);
    tap(onScreen(submarine() + Point(90, 0)));
    stepSeconds(1);
    EXPECT_EQ(explosions(), 0) << "too close";

    for (const int shots : {1, 2}) {
        tap(onScreen(submarine() + Point(700, -150)));
        stepSeconds(0.3);
        saveScreenshot("profit-shot");
        // The first torpedo is still under way, so this tap must be ignored. The totals are
        // therefore 1 and 2 rather than 2 and 4.
        tap(onScreen(submarine() + Point(500, 0)));
        stepSeconds(1.5);
        EXPECT_EQ(explosions(), shots);
    }
    EXPECT_EQ(unseenTorpedoes(), 1) << "the shots are another torpedo";
}

TEST_F(ProfitBattle, TheReportMatchesTheCountersAndItsReplyEndsTheBattle)
{
    start(12);
    stepSeconds(1.5);
    const auto group = boxes();
    ASSERT_THAT(group, SizeIs(2));
    tap(kKillSkillButton);
    sweep(MapobjFighter::allOnMap(UnitType::Pickup).front());
    sweep(group[0]);
    saveScreenshot("profit-sweep");
    sweep(group[1]);
    EXPECT_EQ(shown(kBoxesTag), 2);
    EXPECT_GT(shown(kGoldTag), 0);

    stepSeconds(6.5);
    saveScreenshot("profit-last-seconds");
    // The skill was used up at the start, so a second tap must add nothing to the six sounds
    // counted below.
    tap(kKillSkillButton);
    runUntil([&] { return !server().receivedIds().empty(); });
    EXPECT_EQ(std::ranges::count(playedSounds(), "feiji.mp3"), 6) << "one for each tick of the kill skill's single use";
    // Gold comes first and the box's id and number last, as the bar shows them. The counters are
    // read before the reply, because the battle is gone after it.
    EXPECT_THAT(server().last(MessageId::ProfitEarnings).ints, ElementsAre(shown(kGoldTag), 1, 1, kBoxId, 2));

    deliver(MessageId::ProfitEarnings, 0, 3);
    runUntilScriptCall("profitReward_openWnd");
    EXPECT_EQ(Profitbattle::existingSingleton(), nullptr);
    EXPECT_THAT(loggedText(), Not(HasSubstr("resource not found")));
}

TEST_F(ProfitBattle, AnExplosionHitsOneBoxWithinItsRadius)
{
    start(20, 9, kBoxDamage);
    stepSeconds(2);
    saveScreenshot("profit-boxes");
    // Nine boxes were ordered, but five are on the map by now. The test stops here if there are
    // none, since front() needs one.
    ASSERT_THAT(boxes(), SizeIs(5));
    const engine::Ref<MapobjFighter> box = boxes().front();
    const auto explodeAbove = [&](float distance) {
        // The box is put back before each explosion so that the distance is exact: 161 misses and
        // 160 still hits.
        box->setPosition(Point(100, 500));
        Profitbattle::getSingleton()->skillEnd({100, 500 - distance});
    };

    explodeAbove(161);
    EXPECT_EQ(box->getBoxHp(), kBoxDamage);
    explodeAbove(160);
    EXPECT_EQ(box->getBoxHp(), 0);
    EXPECT_FALSE(box->isConsumed());
    // The box has no life left but is still on the map. Hitting it again must not count it twice.
    explodeAbove(160);
    EXPECT_EQ(shown(kBoxesTag), 1);
}

TEST_F(ProfitBattle, NewTermsInMidBattleStartAfresh)
{
    start(20);
    stepSeconds(2);
    tap(onScreen(submarine() + Point(700, 0)));
    stepSeconds(0.3);
    tap(kKillSkillButton);
    Profitbattle::getSingleton()->addMoneyNum(5);

    // The new terms arrive with a torpedo in flight, the kill skill running and 5 gold earned,
    // none of which may carry over.
    start(1, 0);
    EXPECT_THAT(boxes(), IsEmpty());
    EXPECT_NEAR(secondsUntil([&] { return !server().receivedIds().empty(); }), 2, 0.1);
    // This outlasts the first battle's 20 seconds, so a clock left over from it would send a
    // second report. The single report holds no gold and no boxes.
    stepSeconds(25);
    EXPECT_THAT(server().received(), ElementsAre(Field(&SentMessage::ints, ElementsAre(0, 0))));
}

} // namespace
