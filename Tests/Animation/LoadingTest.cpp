/*
 * Checks how KXArmatureDataLoadManager reads skeleton files in the background and when it lets go
 * of them. A test asks for files through roles, nodes or the manager itself, waits until an
 * armature appears, and counts with partsLoaded() what is left in the record, frame and texture
 * caches. The manager is a singleton that the holders share, so what one of them does to a file
 * affects the others that use it.
 */
#include "Animation/AnimationTest.h"

#include "Armature/KXArmatureDataLoadManager.h"
#include "Armature/KXArmatureNode.h"
#include "Armature/Role/KXArmatureRole.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Graphics/TextureCache.h"

#include <functional>

using namespace engine;
using testing::ElementsAre;
using testing::FloatEq;

namespace {

class ThreadedLoading : public AnimationTest {
public:
    ThreadedLoading()
    {
        for (const char* name : {"a", "b", "c"})
            writeUnit(name);
    }

    static Ref<KXArmatureRole> roleOf(const char* name)
    {
        // The role is returned at once, normally without its armature; being in no map does not
        // keep it from loading.
        auto role = makeRef<KXArmatureRole>();
        EXPECT_TRUE(role->initWithJsonFile(name));
        return role;
    }

    [[nodiscard]] bool awaitArmature(const auto& holder)
    {
        return await([&] { return holder->getArmature() != nullptr; });
    }

    /// How many of the file's record, sprite frame and texture are there.
    static int partsLoaded(const std::string& name)
    {
        // Adds three yes-or-no lookups, so 3 means fully loaded and 0 fully unloaded; anything
        // between is a file that was only partly released.
        return bool(ArmatureDataManager::sharedArmatureDataManager()->getArmatureData(name)) +
               bool(spriteFrameCache().find(name + "_red.png")) +
               bool(textureCache().find("common/ani/armature/" + name + "/" + name + "0.pn"));
    }

    KXArmatureDataLoadManager& manager = *KXArmatureDataLoadManager::getSingleton();
};

struct ProgressLog : Object {
    void hear(float progress)
    {
        reports.push_back(progress);
        frames.insert(director().frameCount());
    }

    std::vector<float> reports;
    std::set<unsigned> frames;
};

TEST_F(ThreadedLoading, ABatchReportsOneFileAFrameAndSkeletonsAppearAtItsEnd)
{
    // Replaces the good file from the fixture before anything is requested, so that the second of
    // three reads fails.
    writeFile("common/ani/armature/b/b.ExportJson", "damaged");
    ProgressLog log;
    manager.registerCallFunc(&log, &ProgressLog::hear);
    const auto first = roleOf("a"), damaged = roleOf("b"), last = roleOf("c");

    ASSERT_TRUE(await([&] { return log.reports.size() == 2; }));
    // Two of three files are reported by now, "a" among them, yet its role has no armature: they
    // are handed out when the batch is complete.
    EXPECT_FALSE(first->getArmature());
    ASSERT_TRUE(awaitArmature(first));
    EXPECT_TRUE(last->getArmature());
    EXPECT_FALSE(damaged->getArmature());
    // Without an armature the role answers with a default box of 100 by 100 around its position.
    EXPECT_EQ(damaged->boundingBox(), Rect(-50, -50, 100, 100));

    EXPECT_TRUE(roleOf("a")->getArmature()) << "a loaded file needs no waiting";
    EXPECT_THAT(log.reports, ElementsAre(FloatEq(1 / 3.0f), FloatEq(2 / 3.0f), 1));
    // As many distinct frames as reports, so no two files were reported in the same frame. The
    // damaged file counts towards the progress like the others.
    EXPECT_EQ(log.frames.size(), 3u);
}

TEST_F(ThreadedLoading, AMissingFileIsRefused)
{
    EXPECT_FALSE(makeRef<KXArmatureRole>()->initWithJsonFile("absent"));
    EXPECT_FALSE(KXArmatureNode::createWithJsonFile("absent"));
    EXPECT_FALSE(KXArmatureNode::createWithJsonFile(nullptr));
    EXPECT_FALSE(manager.countOf("absent"));
}

TEST_F(ThreadedLoading, AHolderUnloadsItsFileWhichOthersSurviveAndTheNextRequestReadsAgain)
{
    auto leaving = roleOf("a");
    const auto staying = roleOf("a");
    ASSERT_TRUE(awaitArmature(staying));
    EXPECT_EQ(partsLoaded("a"), 3);

    leaving.reset();
    // The file goes with the first holder that leaves, although another still uses it; that one
    // keeps playing from what it was built with.
    EXPECT_EQ(partsLoaded("a"), 0);
    staying->playWithName("hit");
    step(20);
    // The body starts at 40 and moves a point a frame up to the last frame, 29, which makes 69.
    EXPECT_NEAR(staying->boundingBox().center().x, 69, 1e-3);

    writeSkeleton("a", {boneJson("changed")}, {});
    const auto next = roleOf("a");
    ASSERT_TRUE(awaitArmature(next));
    // The bone is matched when its name occurs within the given text, not only when the two are
    // equal.
    EXPECT_TRUE(next->JudgingBoneOf("it has changed"));
    EXPECT_FALSE(next->JudgingBoneOf("body"));
}

TEST_F(ThreadedLoading, AFileStaysWhileSomeoneWaitsForIt)
{
    // Unloaded then, the file would take with it what the waiting role is to be built from, and it would never show.
    const std::pair<const char*, std::function<void(Ref<KXArmatureRole>&)>> waysToGiveItUp[] = {
        {"its holder goes", [](Ref<KXArmatureRole>& holder) { holder.reset(); }},
        {"it is unloaded by name", [&](Ref<KXArmatureRole>&) { manager.removeArmatureData("a"); }},
    };
    for (const auto& [way, giveUp] : waysToGiveItUp) {
        auto leaving = roleOf("a");
        ASSERT_TRUE(awaitArmature(leaving)) << way;
        // The unread "b" keeps a batch open, so the next request for "a" has to wait although that
        // file is loaded.
        const auto other = roleOf("b");
        auto waiting = roleOf("a");
        giveUp(leaving);

        ASSERT_TRUE(awaitArmature(waiting)) << way;
        EXPECT_FALSE(waiting->boundingBox().isEmpty()) << way;
        leaving.reset();
        waiting.reset();
        EXPECT_EQ(partsLoaded("a"), 0) << way;
    }
}

TEST_F(ThreadedLoading, AFileThatIsGivenUpWhileBeingReadLeavesNothingBehind)
{
    roleOf("a").reset();
    // "b" is requested after "a", so once its armature shows, the reading of "a" is over as well.
    ASSERT_TRUE(awaitArmature(roleOf("b")));
    EXPECT_EQ(partsLoaded("a"), 0);
}

TEST_F(ThreadedLoading, AListenerMayDestroyOrRedirectThoseAfterIt)
{
    Listener first;
    manager.registerCallFunc(&first, &Listener::hear);
    auto doomed = roleOf("a");
    const auto redirected = roleOf("a");
    first.action = [&] {
        doomed.reset();
        redirected->initWithJsonFile("b");
    };
    first.calls = 0;

    ASSERT_TRUE(awaitArmature(redirected));
    EXPECT_EQ(redirected->getArmature()->getName(), "b");
    // Both roles wait for the same file, which makes one report. The load of "b" that starts
    // inside the call does not come back to this listener.
    EXPECT_EQ(first.calls, 1);
}

TEST_F(ThreadedLoading, BulkUnloadingGoesByWhoAskedForTheFile)
{
    const auto role = roleOf("a");
    const Ref<KXArmatureNode> node = KXArmatureNode::createWithJsonFile("b");
    manager.addArmatureFileInfoAsync("c", nullptr, nullptr);
    ASSERT_TRUE(awaitArmature(node));
    const auto loaded = [] { return std::vector{partsLoaded("a"), partsLoaded("b"), partsLoaded("c")}; };

    // The role's request counts as one of the map, the node's as one of a node, and the direct one
    // as neither. Each bulk call therefore takes one file, and "c" outlasts both.
    manager.removeAllNodeArmatureData();
    EXPECT_THAT(loaded(), ElementsAre(3, 0, 3));
    manager.removeAllMapArmatureData();
    EXPECT_THAT(loaded(), ElementsAre(0, 0, 3));

    manager.releaseWithJsonFile("c");
    // One release more than there were requests: the count stops at 0.
    manager.releaseWithJsonFile("c");
    EXPECT_EQ(manager.countOf("c"), 0);
    manager.removeAllArmatureData();
    EXPECT_THAT(loaded(), ElementsAre(0, 0, 0));
}

} // namespace
