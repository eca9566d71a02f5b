#pragma once

#include "Battle/Hud/HudTags.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace KXEngine {
class KXButton;
class KXNode;
} // namespace KXEngine
class CFighter;
class DrawBzNode;
class TipWindow;
struct __item_info;

/// The battle's head-up display. It owns no rules and keeps no nodes: they hang on the game scene's UI root or on the
/// player's unit, are found again by tag, and go when the map is released. Without a battle every operation does
/// nothing.
class BattleUIMge : public engine::Object, public engine::Singleton<BattleUIMge> {
public:
    using TipCallback = engine::Callback<KXButton*>;

    // Power bar and aim markers

    /// Forgets the previous shot's power.
    void initBzXuliN() { m_previousPower = 0; }
    void createXuli();
    /// Takes the pull, up to kFullPull.
    void updateXuli(float power);
    void colseXuli();
    /// The marker that pulses on the player's unit until the aiming starts.
    void setplayImg();
    void delplayImg();
    /// `point` is in the map layer's node space.
    void showTouchPos(const engine::Point& point);
    void showTouchPosEnd();

    // Trajectory editor panel

    void battleUIBzInterfaceNode();
    void UpBZNodeAction();
    void DownBZNodeAction();
    void onMoveBzClicked(KXButton* toggle);
    void updateBzInterfaceDir();
    void updateBzData(int y2, int y3, int y4);
    DrawBzNode* getbattleBzNodeUI();
    void UpdateTotalBomb();
    void setFolwImg(int kind);
    void setmoveBznode(bool show);
    /// A smaller, fixed form of the panel, for the caller to add.
    KXNode* createBattleMapUI();
    void bzimgMove1() {}

    // Dotted shot preview

    /// Builds or moves the `count` dots on the unit; gives their parent.
    KXNode* KxDrawCubicBezier(const engine::Point& p0, const engine::Point& p1, const engine::Point& p2,
                              const engine::Point& p3, unsigned count, CFighter* unit);
    /// Lights the dots up to `powerIndex`.
    void updateBzDrawNode(int powerIndex, int count);
    /// Lights the trail behind a shot that has flown `percent` of the whole path.
    void drawD(int percent);
    /// Hides both rows of dots.
    void stopBz();
    /// Shows the last shot's trail, faded.
    void statBz();
    void clearTrail() { m_trailLength = 0; }
    void showLineAniNode();
    void startDrawPreBezier();

    // Torpedo column

    virtual bool getIspvpUse() const { return m_torpedoItemUsed; }
    virtual void setIspvpUse(bool used) { m_torpedoItemUsed = used; }
    void UpdateReloadTorpedoBut();
    void ReloadTorpedo();
    void closeReloadTorpedo();
    /// Chooses nothing: the rows of the list have their own handler.
    void onSelectTorpedoClicked() {}

    // Kill-skill panel

    void showKillSkillNode();
    /// Lowers the panel and offers the skill button.
    void setShowSpSkill();
    void PackUp_skillNode();
    void showSkillNode(bool show);
    /// Fills the gauge to `sp` of 100.
    void showSp(int sp);
    bool isSkillPanelRaised() const { return m_skillPanelRaised; }
    void setSkillPanelRaised(bool raised) { m_skillPanelRaised = raised; }
    void UseSkillClicked();

    // Auto attack

    void createAutoAttackNodeScreen();
    void setCloseButAutoAttack();

    // Prepare panel, move buttons and waiting strip

    void showPvPPrepare();
    void ClosePvPPrepare();
    /// The item that was clicked last has taken effect.
    void pvpUseItemSkillClicked();
    void set_pvp_BattleNode_action(bool show);
    void showpvp_moveImgTipNode(bool show);
    void open_pvp_MoveClicked();
    /// Ends the player's move, and with it the turn.
    void on_pvp_NextBattleClicked();
    void showPvPWatTip();
    void colsePvPWatTip();

    // Tips and banners

    /// A dialog that takes the next click. The click goes to the Lua handler, or else to `member`, whose target must
    /// remove the dialog, or else on to the battle's next step. `side` 1 puts the portrait on the right.
    KXNode* BasicsTip(const char* text, TipCallback::Member member, engine::Object* target, int luaHandler,
                      const KXString* portrait, bool dim, float portraitScale, std::uint8_t side);
    KXNode* showBattleTip(const char* text, TipCallback::Member member = nullptr, engine::Object* target = nullptr,
                          const KXString* portrait = nullptr, bool dim = true, float portraitScale = 1,
                          std::uint8_t side = 0);
    void showLogTip(const char* text, int luaHandler);
    /// Removes the dialog.
    void luaBattleClicked();
    void gotoBattleClicked();
    void showTip(const char* text, float seconds, engine::Color color);
    void showEffectTip(const char* text);
    void showFlowNode(int kind);
    /// True when the banner plays, in which case its events reach the unit.
    bool EskillEffect(const KXString& skill, const KXString& background, CFighter* unit);
    void pvestatBattleNode();

    // Battle chat

    void BattleChatNode();

    // Hints of the guided levels

    /// `hint` is the level times 100 plus the hint's number.
    void NoviceLevelMag(int hint);
    /// The pointer that shows how to pull back from the unit.
    void setLevel2Creat();
    void setlevelAction2();
    void onNextClicked();
    void newNode();
    /// A pointer and a tap mark that take turns.
    void upShouzhi();
    void upShouzhi1();
    void LevelAction_2_up();
    void LevelAction_pz_up();
    void closeLevelAction_1_up() {}

    // Connection watchdog and account prompt

    void newStartSocket();
    void updateSoketState();
    TipWindow* serveAccount_isCreate();
    void createserveAccount();

private:
    /// The button takes over the script's handler.
    void answerDialog(KXButton* button, TipCallback::Member member, engine::Object* target, int luaHandler);
    void playimgCall();

    void addEditor(KXNode* panel, int heightAllowance);
    void addEditorToggle(KXNode* panel);
    void UpdatebutMoveBzClicked();
    void setMoveBzClickedType();
    void setDownMoveBzClickedType();
    void onEndMoveClicked();
    void slideEditorPanel(std::initializer_list<float> heights, void (BattleUIMge::*atEnd)());

    KXNode* buildPreview(CFighter* unit);
    void moveBzDrawNode();
    void showLineNode();
    void setbzLineNode();
    void KxDrawPreBezier();

    void ReloadTorpedoButtonClicked();
    void addReloadTorpedo();
    KXNode* makeTorpedoRow(const __item_info& item);
    void ReloadTorpedoMoveEnd();
    void closeReloadTorpedoMoveEnd();
    void selectTorpedoButtonClicked(KXButton* button);
    void onshowSkillNode();
    void autoattackClicked(KXButton* button);

    void addItemSlots(KXNode* panel, int centreX);
    void itemSkillClicked(KXButton* button);
    void openitemSkillClicked() { m_itemClickLocked = false; }
    void show_pvp_moveNode();
    void off_pvp_moveImgNode(bool show);
    void showpvp_moveImgTipNodecall();
    void off_pvp_NextBattleNode();
    void on_pvp_moveEnd();
    void on_pvp_PvPAttackEnd();

    void battleExNextaction2();

    void addBattleChatNodeButtonClicked();
    void addBattleChatNode();
    void closeBattleChatNode();
    void ChatButtonClicked(KXButton* button);
    void ChatinitClicked() { m_phraseSent = false; }

    void createNovice1();
    void createNovice2();
    void createNovice3();
    void createNovice2_1();
    void createNovice2_2();
    void createNovice2_3();
    void createNovice2_4();
    void createNovice3_1();
    void createNovice3_2();
    void LevelAction_1_up();
    void LevelAction_3_up();
    void LAction_2_up();
    void advanceHintCounter(int step);
    void raiseHintPointer();
    bool pulseHint(int tag) const;

    float m_previousPower = 0;
    float m_lastPowerPercent = 0;

    bool m_toggleBusy = false;
    int m_busyClicks = 0;

    /// In the unit's own space.
    std::vector<engine::Point> m_previewPoints;
    int m_powerIndex = 0;
    int m_marchPhase = 0;
    int m_trailLength = 0;
    int m_lineMarkerIndex = 0;
    int m_preDrawCounter = 0;
    int m_preDrawLimit = 0;

    bool m_torpedoItemUsed = false;
    bool m_torpedoListOpen = false;
    bool m_skillPanelRaised = false;

    bool m_itemClickLocked = false;
    int m_clickedItemSlot = 0;

    bool m_chatOpen = false;
    bool m_phraseSent = false;

    int m_hintCounter = 0;

    int m_reconnectAttempt = 1;
};
