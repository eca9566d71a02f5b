/*
 * Uses items and skills in battle and checks their effect on damage, turns and the marks shown on
 * a unit. Most tests apply an item through use, attack with shootAndWait, and then count shots or
 * read the lives left. An ordinary attack takes 280, 80 by the hit and 200 by the blast, and many
 * expected numbers build on that. Dummies do not shoot back, so they serve where only the player's
 * side matters.
 */
#include "Battle/Hud/BattleUIMge.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Support/BattleTest.h"
#include "UI/Widgets/KXImage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Of the sample pack.
enum SampleItem : int {
    RepairKit = 10001,
    TwinShot = 10002,
    TripleShot = 10003,
    EnergyCell = 10004,
    Overcharge = 10005,
    Shield = 10006,
    SheepCharm = 10007,
    FrostShot = 10008,
    FullSalvo = 30001,
    Incendiary = 150001,
    AnchorTorpedo = 150005,
};

class BattleItems : public BattleTest {
protected:
    // Applies the item directly to the player. The bag is not asked, unlike in play_UseDrugs,
    // which the scripts call.
    static void use(int item) { battle().useItemSkill(ItemProcessor::getSkillItem(item), &player()); }
    void shootAndWait()
    {
        fireAt(monster(0));
        runUntilPlayerTurn();
    }
    // Counts over the whole battle, so callers compare with an earlier count or expect a running
    // total.
    long shotsBy(int id) const { return std::ranges::count(shooters(), id); }
    static bool shows(CFighter& unit, int tag) { return unit.getUINode()->getChildByTag(tag); }
};

TEST_F(BattleItems, AConsumableMustBeInTheBag)
{
    server();
    enter();
    player().info().nCurrLife = 800;
    // The bag is empty of this item, so the use is refused and the life stays at 800.
    EXPECT_EQ(evalLua("BattleMge:getSingleton():play_UseDrugs(10001)"), "false");
    EXPECT_EQ(player().info().nCurrLife, 800);

    ItemProcessor::getSingleton()->addItem(ItemProcessor::getSkillItem(RepairKit));
    EXPECT_EQ(evalLua("BattleMge:getSingleton():play_UseDrugs(10001)"), "true");
    EXPECT_EQ(player().info().nCurrLife, 1000);
    EXPECT_THAT(server().last(MessageId::UseItem).ints, ElementsAre(RepairKit));
}

TEST_F(BattleItems, MultiShotsAndOverchargeLastOneAttack)
{
    enter({.monsters = {{.kind = Dummy, .life = 10000}}});
    for (const auto& [item, shots] : {std::pair{TwinShot, 2}, {TripleShot, 3}, {Overcharge, 1}}) {
        const long before = shotsBy(kPlayerId);
        use(item);
        // Refilled before each attack, so the life read after the loop shows the last item's
        // damage alone.
        monster(0).info().nCurrLife = 10000;
        shootAndWait();
        EXPECT_EQ(shotsBy(kPlayerId) - before, shots);
    }
    // Overcharge raises the usual damage by half, 280 * 1.5 = 420. The next attack takes 280
    // again, so the effect has worn off.
    EXPECT_EQ(monster(0).info().nCurrLife, 10000 - 420);
    shootAndWait();
    EXPECT_EQ(monster(0).info().nCurrLife, 10000 - 420 - 280);
    // Four attacks count as four shots used, although 2 + 3 + 1 + 1 = 7 were fired. The fifth
    // round has just begun.
    EXPECT_EQ(Hero::getSingleton()->getShotsUsed(), 4);
    EXPECT_EQ(battle().progress().round, 5);
}

TEST_F(BattleItems, AShieldTakesOneAttack)
{
    enter();
    use(Shield);
    EXPECT_TRUE(shows(player(), FighterTag::Shield));
    // The item's flash is not cut short by the pull that follows.
    pullBack(100);
    EXPECT_TRUE(shows(player(), FighterTag::ItemFlash));
    release();
    runUntilPlayerTurn();
    // The shield takes the whole attack and goes with it. The second attack then hurts.
    EXPECT_EQ(player().info().nCurrLife, 1000);
    EXPECT_FALSE(shows(player(), FighterTag::Shield));
    shootAndWait();
    EXPECT_LT(player().info().nCurrLife, 1000);
}

TEST_F(BattleItems, AFrozenMonsterSitsOutWhileTheOthersShootOnce)
{
    enter({.monsters = {{.life = 5000}, {.cell = {32, 4}}}});
    use(FrostShot);
    shootAndWait();
    // The frozen monster is missing from the list, yet the round is completed without it.
    EXPECT_THAT(shooters(), ElementsAre(kPlayerId, kFirstMonsterId + 1));
    EXPECT_EQ(battle().progress().round, 2);
    EXPECT_TRUE(shows(monster(0), FighterTag::Ice));

    // It thaws without being hit, and then moves again.
    miss();
    runUntilPlayerTurn();
    EXPECT_FALSE(shows(monster(0), FighterTag::Ice));
    // It shoots for the first time in the second round, so it lost exactly one turn.
    EXPECT_EQ(shotsBy(kFirstMonsterId), 1);
}

TEST_F(BattleItems, HitsWearTheIceDown)
{
    enter();
    CFighter& frozen = monster(0);
    frozen.addHurStater({.effect = ItemEffect::Freeze, .skipCount = 2, .text = ""}, nullptr);
    // Two skips take three hits: the first two count down to 1 and 0 while the ice holds, and only
    // the third breaks it.
    for (const int skipsLeft : {1, 0}) {
        frozen.blastEffect_Hurt({}, 1, nullptr);
        stepSeconds(2);
        EXPECT_EQ(frozen.state().skipCount, skipsLeft);
        EXPECT_EQ(frozen.itemEffect(), ItemEffect::Freeze);
    }
    frozen.blastEffect_Hurt({}, 1, nullptr);
    stepSeconds(2);
    EXPECT_EQ(frozen.itemEffect(), ItemEffect::None);
    EXPECT_FALSE(shows(frozen, FighterTag::Ice));
    // These hits come from outside any attack and must not pass the turn on.
    EXPECT_TRUE(isPlayersTurn());
}

TEST_F(BattleItems, AShieldThatAnotherStateReplacesIsNoLongerShown)
{
    enter();
    use(Shield);
    // A unit holds one state at a time, so burning ammunition takes the shield's place and its
    // mark has to go as well.
    use(Incendiary);
    EXPECT_FALSE(shows(player(), FighterTag::Shield));

    monster(0).setHuduen(ItemEffect::Shield, 1);
    battle().getAllyang(&player());
    use(SheepCharm);
    EXPECT_FALSE(shows(monster(0), FighterTag::Shield));
}

TEST_F(BattleItems, ASpecialSkillFiresOneShotUnlessItIsOnlyShownOff)
{
    enter({.monsters = {{.kind = Dummy}}});
    player().info().bombSkill.nsort = SkillKind::Special;
    shootAndWait();
    EXPECT_THAT(shooters(), ElementsAre(kPlayerId));
    EXPECT_EQ(monster(0).info().nCurrLife, 720);

    // The show shot has no blast, and is followed by the real one.
    player().jueji1();
    // The show shot is kept under the type None and not Shot, so a search for shots would miss it.
    // The list keeps it usable after it has left the map.
    const UnitList show = unitsOnMap(UnitType::None);
    ASSERT_EQ(show.size(), 1u);
    EXPECT_EQ(show[0]->getPosition(), player().getPosition() + Point(140, 0));
    // The bare hit leaves 720 - 80 = 640. Only a blast brings the life down to 520, which proves
    // that the real shot followed.
    runUntil([] { return monster(0).info().nCurrLife <= 720 - 200; });
    EXPECT_FALSE(show[0]->isStarted());
    EXPECT_EQ(shotsBy(kPlayerId), 2);
}

TEST_F(BattleItems, SheepSitOutTwoRoundsAndCanStillBeSunk)
{
    enter({.monsters = {{.life = 250}, {.cell = {32, 4}}}});
    battle().getAllyang(&player());
    use(SheepCharm);
    shootAndWait();
    // The first monster's 250 is less than one attack's 280, and being a sheep does not protect
    // it.
    EXPECT_EQ(battle().getcurBattlePlay(kFirstMonsterId), nullptr);
    EXPECT_TRUE(shows(monster(1), FighterTag::Disguise));
    // The surviving sheep missed the first round already. It misses the second too and shoots in
    // the third.
    for (const int shots : {0, 1}) {
        miss();
        runUntilPlayerTurn();
        EXPECT_EQ(shotsBy(kFirstMonsterId + 1), shots);
    }
    EXPECT_FALSE(shows(monster(1), FighterTag::Disguise));
}

TEST_F(BattleItems, TheTurnWaitsForBurnsEvenWhenTheyKill)
{
    enter({.monsters = {{}, {.cell = {32, 4}}}});
    use(Incendiary);
    fireAt(monster(0));
    runUntil([] { return !battle().getcurIsHeroplayAttack(); });
    // Two burns of 60 are already taken off when the player's attack ends, so the turn has waited
    // for them.
    EXPECT_EQ(monster(0).info().nCurrLife, 1000 - 280 - 2 * 60);

    runUntilPlayerTurn();
    monster(0).info().nCurrLife = 290;
    // The attack leaves 290 - 280 = 10, and the burn of 30 finishes the monster. The turn must
    // still pass on, which the other monster's second shot proves.
    player().setSkillInfo_action(ItemEffect::Burn, 9, 30, 0, 0);
    shootAndWait();
    EXPECT_EQ(battle().getmonsterSize(), 1);
    EXPECT_EQ(shotsBy(kFirstMonsterId + 1), 2);
}

TEST_F(BattleItems, AnAnchoredMonsterWaitsItsRounds)
{
    enter({.monsters = {{.life = 5000}}});
    use(AnchorTorpedo);
    // The totals show two rounds missed and a shot in the third. The life of 5000 is ample for
    // three attacks.
    for (const int shots : {0, 0, 1}) {
        shootAndWait();
        EXPECT_EQ(shotsBy(kFirstMonsterId), shots);
    }
    EXPECT_FALSE(shows(monster(0), FighterTag::Anchor));
}

TEST_F(BattleItems, SpBuildsUpToAKillSkillThatPlaysItsBanner)
{
    enter({.monsters = {{.kind = Dummy, .life = 5000}}, .killSkill = FullSalvo});
    shootAndWait();
    EXPECT_EQ(evalLua("BattleMge:getSingleton():getcurPlay():getSp()"), "25");
    use(EnergyCell);
    use(EnergyCell);
    stepSeconds(1.5);
    EXPECT_EQ(player().getSp(), 100);

    // The call answers false even though the skill is accepted: the points drop to 0 and the next
    // attack is the stronger one.
    EXPECT_EQ(evalLua("BattleMge:getSingleton():Killskills(30001)"), "false");
    EXPECT_EQ(player().getSp(), 0);
    monster(0).info().nCurrLife = 5000;
    fireAt(monster(0));
    // Waits until the intro is over and the banner itself stands.
    runUntil(
        [] { return ui().getChildByTag(BattleTag::SkillBanner) && !ui().getChildByTag(BattleTag::SkillBannerIntro); });
    step(20);
    saveScreenshot("battle-kill-skill");
    // The one shot is from the first attack, so the skill's own shot waits for the banner.
    EXPECT_EQ(shotsBy(kPlayerId), 1);
    runUntilPlayerTurn();
    // The hit stays at 80 and the blast rises to 500, 580 in all.
    EXPECT_EQ(monster(0).info().nCurrLife, 5000 - 80 - 500);
}

TEST_F(BattleItems, AKillSkillWithoutItsBannerFiresAllTheSame)
{
    addRows("magictype",
            "7020|torpedo_005|Plain|1|25000|160|20|0|0|boom02|1|boom02_01|0|0|0|||0|0|0|0|0|0|0|0||none|none");
    enter({.monsters = {{.kind = Dummy}}});
    // Called directly with no points collected, since only the firing matters here. The damage
    // equals that of the skill with its banner.
    battle().Killskills(FullSalvo);
    shootAndWait();
    EXPECT_EQ(monster(0).info().nCurrLife, 1000 - 80 - 500);
}

TEST_F(BattleItems, TheDamageNumberCountsPastItsTotalAndGoes)
{
    enter();
    const auto shown = [] {
        int number = 0;
        const Node* digits = monster(0).getUINode()->getChildByTag(FighterTag::DamageNumber);
        // Digits are stored with the ones first, and each digit's picture lies 41 pixels further
        // along the sheet. Digits 3 and 1 give 3 * 1 + 1 * 10 = 13.
        for (int place = 1; const auto& digit : digits->children())
            number += std::exchange(place, place * 10) *
                      static_cast<int>(dynamic_cast<KXImage&>(*digit).picture().pixelRect().minX() / 41);
        return number;
    };
    std::vector<int> numbers;
    // The number is read only while its node exists, because shown follows the node's pointer
    // without a test.
    for (monster(0).doDamage(13); shows(monster(0), FighterTag::DamageNumber); step()) {
        if (numbers.empty() || numbers.back() != shown())
            numbers.push_back(shown());
    }
    // The count goes up by 3, overshoots to 15 and only then settles on the true 13.
    EXPECT_THAT(numbers, ElementsAre(0, 3, 6, 9, 12, 15, 13));
}

TEST_F(BattleItems, ABusyUnitDoesNotFeelADirectHit)
{
    enter();
    monster(0).skill_Hurt({}, 100, &player());
    // No step is made between the two hits, so the unit is still busy with the first and only one
    // 100 is taken off.
    monster(0).skill_Hurt({}, 100, &player());
    EXPECT_EQ(monster(0).info().nCurrLife, 900);
}

} // namespace
