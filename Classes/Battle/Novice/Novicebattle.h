#pragma once

#include "Armature/Playback/MovementEvent.h"
#include "Battle/MapUnits.h"
#include "Engine/Core/Singleton.h"

namespace engine {
class Node;
}
namespace KXEngine {
class KXButton;
class KXLabel;
} // namespace KXEngine
class DrawBzNode;
struct __battleFighterInfo__;

/// Where the first-run battle stands. The lessons go through the first group, in that order.
struct NoviceAction {
    enum : int {
        None = 0,
        Introduction = 1,
        StraightShot = 12,
        BossHit = 13,
        EditCurve = 15,
        CurvedShot = 16,
        BossSalvo = 14,
        SheepMade = 18,
        UltimateSalvo = 8,
        Victory = 9,

        MonstersAdvance = 2,
        MonstersAdvanceAgain = 5,
        SkillOffered = 6,
        OfferSkill = 7,
        BossShot = 11,
        SheepShot = 17,
    };
};

/// The opening story and the scripted battle of a player's first run.
///
/// The battle has no turns and cannot be lost, and nothing of it reaches a server. It is one chain of steps, each of
/// which starts the next: by a timer, at the end of an action, or with the tap that closes a dialogue. Each group below
/// has a source file of its own.
class Novicebattle : public engine::Object, public engine::Singleton<Novicebattle> {
public:
    Novicebattle();
    ~Novicebattle() override;

    /// While it runs it takes the map's touches, the shots' landings and the player's preview.
    static bool isRunning() { return existingSingleton() && existingSingleton()->prologueActive(); }
    bool prologueActive() const { return m_prologueActive; }

    // The course of the battle (Novicebattle.cpp)

    /// Starts with the prelude, also when a battle is under way.
    void MapCreation();
    /// The map is up.
    void initNovicebattleData();
    /// A NoviceAction.
    int novicebattleAction() const { return m_battle.action; }
    void setNovicebattleAction(int action);
    /// A monster has died.
    void endNovicebattle();
    /// Skips to the end of the battle.
    void nextCrUser() { goToNovicebattle(); }

    // The opening story (Story.cpp)

    void Opening_plot1();
    /// Skips to its end.
    void plotButClicked() { Opening_plot3_End(); }

    // The player's shots (NoviceShots.cpp). Touches are world points.

    void clickToPoint(const engine::Point& point);
    void TouchMoveAtMapToPoint(const engine::Point& point);
    void TouchEndMapToPoint(const engine::Point& point);
    void slideToPoint(const engine::Point&, const engine::Point&) {}
    /// Any torpedo of this battle has landed, at a map point.
    void skillposEnd(engine::Point point);

    // Dialogues and banners (Dialogues.cpp)

    /// What a turn banner leads to.
    enum BannerType : int { kAimBanner = 0, kCurveBanner = 1, kSheepBanner = 2, kSkillBanner = 3 };
    void showHuiheNode(int type);
    void MonsterBossMoveEnd() { exInit_tip7_NodeUI(); }

    // The curve lesson (CurveLesson.cpp)

    /// Draws the player's preview.
    void drawBznode();

    // The overlays of a kill skill, which ordinary battles show too (SkillOverlays.cpp)

    void juejiShowNode();
    void jueji2ShowNode();

    // Further steps, which the lessons as they stand do not take (SpareSteps.cpp)

    void exInit_tip2_NodeUI();
    void exInit_tip3_NodeUI();
    void exInit_tip4_NodeUI();
    void exInit_tip9_NodeUI();
    void exInit_tip10_NodeUI();
    /// The boss fires a single torpedo.
    void monsterAttackInit_1();
    /// The first monster within reach of a map point, or null.
    CFighter* getAll_monst(engine::Point point) const;

    // Further displays and effects, likewise (SpareEffects.cpp)

    /// A charge bar in place of the battle's.
    void createXuli();
    void updateXuli(float percent);
    void colseXuli();
    /// Keeps the aim hint's arrow growing.
    void playimgCall();
    void showjuejishouziNode() {}
    /// A strike at a world point.
    void CrSkill(engine::Point point);
    /// An endless chain of explosions near the top edge.
    void CrSkillNode();
    /// Sends orbs from the player's unit to the energy gauge.
    void setSpimgode(int orbs);
    void closeAction_end(engine::Node* node);

private:
    using Step = void (Novicebattle::*)();
    struct Speaker;

    /// The line of the story that is being typed.
    struct Typing {
        int lineLength = 0;
        int typedBytes = 0;
        unsigned typingSoundId = 0;
        /// Of the line that has just finished.
        int lineTag = 0;
    };

    /// What a new battle forgets.
    struct Battle {
        int action = NoviceAction::None;
        engine::Ref<CFighter> player;
        UnitList leftMonsters;
        /// The last is the boss.
        UnitList rightMonsters;
        int deathCountdown = 6;
        engine::Ref<DrawBzNode> curveEditor;

        bool charging = false;
        bool chargeSoundPlayed = false;
        engine::Point lastTouch;
        int power = 0;
        /// Of a straight shot, in degrees.
        int shotAngle = 0;
        bool shotInFlight = false;
        bool bossShotLanded = false;

        int energy = 0;
        float timeScale = 0;
    };

    // Novicebattle.cpp
    void Opening_Battle_plot();
    void Opening_Battle_img(engine::Node* sign);
    void Opening_Battle_plot_End();
    void Stat_Battle_plot();
    void showInit_img_NodeUI();
    void WinNovicebattle();
    void goToNovicebattle2();
    void yunNovicebattle(engine::Node* clouds);
    void goToNovicebattle();

    // Story.cpp
    /// Shows the line's first byte, where the whole line will stand.
    KXEngine::KXLabel* addLine(int tag);
    void startLine(int tag);
    void Opening_plot1_callEnd(KXEngine::KXLabel* label);
    void Opening_callEnd();
    void Opening_plot2();
    void Opening_plot2_armEnd(Armature* armature, MovementEventType event, const char* movement);
    void Opening_plot3();
    void Opening_plot3_1();
    void Opening_plot3_2();
    void Opening_plot4();
    void Opening_plot4_1();
    void Opening_plot3_End();

    // Cast.cpp
    void createUserData();
    static void getL_monstData(__battleFighterInfo__& record);
    void createL_Monset();
    void createR_Monset();
    /// The left group first.
    UnitList monsters() const;
    CFighter* boss() const;
    void advanceMonsters(float distance);
    void showAllMonsterObj();
    void MonsterBossMove();
    void showItemNode();
    void itemSkillClicked(KXEngine::KXButton* button);
    void allmonsterVariable_sheep();
    void allmonsterVariable_sheep2();

    // NoviceShots.cpp
    bool mayAim() const;
    void playXuli();
    void createSkillobj();
    /// A straight torpedo that ends at the target.
    static void juejiattackobj(const CFighter& shooter, const CFighter& target, Facing facing, float angleOffset = 0);
    void monsterAttackInit_2();
    void createBossSkillobj(const CFighter& shooter);
    bool hitBoss(engine::Point point);
    static void createBomobj(engine::Point point, int animation, float seconds);

    // Dialogues.cpp
    /// `next` runs at the tap, and starts by closing the dialogue.
    void showDialogue(const char* textKey, const Speaker& speaker, Step next);
    void closeDialogue();
    void showInit_tip_NodeUI();
    void showInit_tip1_NodeUI();
    void showInit_tip5_NodeUI();
    void showInit_tip6_NodeUI();
    void showInit_tip7_NodeUI();
    void showInit_tip8_NodeUI();
    void MoveAction() { scheduleOnce(&Novicebattle::showInit_tip_NodeUI, 0.5f); }
    void exInit_tip5_NodeUI() { scheduleOnce(&Novicebattle::showInit_tip5_NodeUI, 1.5f); }
    void exInit_tip6_NodeUI() { scheduleOnce(&Novicebattle::showInit_tip6_NodeUI, 0.1f); }
    void exInit_tip7_NodeUI() { scheduleOnce(&Novicebattle::showInit_tip7_NodeUI, 0.02f); }
    void exInit_tip8_NodeUI() { scheduleOnce(&Novicebattle::showInit_tip8_NodeUI, 0.02f); }
    void exmonsterAttackInit_2() { scheduleOnce(&Novicebattle::monsterAttackInit_2, 0.6f); }
    void gotoBattleClicked();
    void gotoBattleClicked5();
    void gotoBattleClicked6() { closeDialogue(); }
    void gotoBattleClicked7();
    void gotoBattleClicked8();
    void Battle_Boss_plot();
    void Battle_Boss_Move();
    void Battle_Boss_plot2();
    void Battle_Boss_attack();
    void Battle_Boss_plot3();
    void Battle_Boss_plotEnd3();
    void Battle_play_plot_attack();
    void Battle_play_plot_attackEnd() { closeDialogue(); }
    void endshowHeroBattleNode();
    void endshowHeroBattleNode2();
    void endshowHeroBattleNode3() { Battle_Boss_plot3(); }
    void showAimHints();
    void playMoveZhiimgCall(engine::Node* finger);

    // CurveLesson.cpp
    void showBzNodeInit_();
    /// Each keeps its hand moving for as long as it shows.
    void bzimgMove1(engine::Node* hand);
    void bzimgMove2(engine::Node* hand);
    void bzimgMove3(engine::Node* hand);
    void offerHandle(int number);
    void onEndMoveClicked();

    // Ultimate.cpp
    void CrSkillNodeUI();
    void setjujiEndaction();
    void setUserAction();
    void slideSkillPanel(float belowTop, Step atEnd = nullptr);
    void SkillClicked(KXEngine::KXButton* button);
    void hSkillNodeClicked();
    void exSkillAction();
    void exSkillClicked();
    void exSkillClicked2();
    void exSkillClicked3() { juejiAction(); }
    void JueJiAttack();
    void juejiAction();
    static void juejiHurt(CFighter& unit);
    void openTimeScaleMap(float scale);
    void TimeScaleMap();

    // SpareSteps.cpp
    void nextAction();
    void showInit_tip2_NodeUI();
    void showInit_tip3_NodeUI();
    void showInit_tip4_NodeUI();
    void showInit_tip9_NodeUI();
    void showInit_tip10_NodeUI();
    void gotoBattleClicked2();
    void gotoBattleClicked3() { closeDialogue(); }
    void gotoBattleClicked4();
    void gotoBattleClicked9() { closeDialogue(); }
    void gotoBattleClicked10() { closeDialogue(); }
    void endshowHeroBattleNode4();

    // SkillOverlays.cpp
    void juejiActionShowNode();
    void juejiActionShowNodeclose(engine::Node* banner);
    void jueji2ActionShowNode(engine::Node* banner);
    void PlaneAction2Node(engine::Node* plane);
    void PlaneActionCloseNode(engine::Node* plane);

    // SpareEffects.cpp
    void skillAction_end(engine::Node* blast);
    void skillAction2_end(engine::Node* blast);
    void skillAction3_end(engine::Node* smoke);
    void skillAction4_end(engine::Node* blast);
    void addSpData(engine::Point start, int tag, float delay);
    void UpSpData(engine::Node* orb);
    void setxuliImgaction();

    bool m_prologueActive = false;
    Typing m_typing;
    Battle m_battle;
};
