#include "Update/UpdateScene.h"

#include "App/Support/Audio.h"
#include "App/Support/JavaBridge.h"
#include "App/Support/Resources.h"
#include "App/Support/UiScale.h"
#include "App/Support/WritableFiles.h"
#include "Armature/Actions/KXImageTransparent.h"
#include "Armature/KXArmatureNode.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/Director.h"
#include "Net/GameNetReceive.h"
#include "UI/Widgets/KXImage.h"
#include "Update/UpdateProcessor.h"
#include "Update/UpdateWindowControllor.h"

using namespace engine;

namespace KXEngine {
namespace {

constexpr Point kLogoOffset{-100, 100};
constexpr float kSplashSeconds = 0.5f;
constexpr float kSplashFadeSeconds = 0.5f;
constexpr float kSplashFadePerFrame = 1 / (kSplashFadeSeconds * 60);
/// From a backdrop 480 wide to a window 568 wide.
constexpr float kNarrowBackdropStretch = 1.1833333f;
constexpr int kOverlayTags[] = {120, 220};

constexpr int kScriptVersionKey = 1000;
constexpr int kLastOutdatedScriptVersion = 10014;

Point windowCentre()
{
    return director().winSize().center();
}

int installedScriptVersion()
{
    TableParser::Table versions;
    TableParser::parse(optionalResourcePath("version_lua.ini"), versions);
    return TableRow(versions[kScriptVersionKey]).number(1);
}

} // namespace

UpdateScene::UpdateScene()
{
    GameNetReceive::getInstance()->initNetReceive();
}

UpdateScene* UpdateScene::running()
{
    return dynamic_cast<UpdateScene*>(director().runningScene());
}

bool UpdateScene::init()
{
    if (!KXBaseScene::init())
        return false;
    LanguageTextParser::purgeSingleton();
    LanguageTextParser::getSingleton();
    UpdateProcessor::readGameSetting();

    playEffectMusic("logo.mp3");
    setEffectsVolume(1);
    setBackgroundMusicVolume(1);
    return true;
}

void UpdateScene::onEnter()
{
    KXBaseScene::onEnter();
    buildLogo();
}

KXNode* UpdateScene::addWhiteBackdrop()
{
    KXNode* backdrop = KXNode::node();
    backdrop->setBackgroundColor(Color::white());
    return hud::attach(getUINode(), backdrop, {.at = windowCentre(), .anchor = hud::kCentre, .tag = kBackdropTag});
}

void UpdateScene::buildLogo()
{
    if (KXArmatureNode* logo =
            hud::addSkeleton(addWhiteBackdrop(), "LOGO", "LOGO", {.at = windowCentre() + kLogoOffset, .tag = kLogoTag}))
        logo->setSelectorOnAnimationEvent(this, &UpdateScene::logoShade);
    else
        splashScreen();
}

void UpdateScene::logoShade(Armature* /*armature*/, MovementEventType event, const char* /*movement*/)
{
    if (isMovementEnd(event))
        splashScreen();
}

void UpdateScene::splashScreen()
{
    getUINode()->removeChildByTag(kBackdropTag);
    addWhiteBackdrop();
    if (KXImage* splash = hud::addImage(getUINode(), "LOGO.pn", {.at = windowCentre(), .anchor = hud::kCentre}))
        hud::run(splash, {act::delay(kSplashSeconds),
                          KXImageTransparent::create(kSplashFadeSeconds, splash, kSplashFadePerFrame),
                          act::call(this, &UpdateScene::closeSplash)});
    else
        updateFile();
}

void UpdateScene::closeSplash(Node* splash)
{
    splash->removeFromParentAndCleanup();
    updateFile();
}

void UpdateScene::updateFile()
{
    UpsplashScreen();
    UpdateProcessor::getSingleton()->setUpversion(false);
    buildUpdateWindowControllor();
    getUINode()->removeChildByTag(kBackdropTag);
}

void UpdateScene::UpsplashScreen()
{
    if (optionalResourcePath("version_lua.data").empty())
        return;
    if (UpdateProcessor::isFirstInstall())
        CreateAndroidMkdir((files::writablePath() + "common").c_str());
    if (installedScriptVersion() > kLastOutdatedScriptVersion)
        return;
    // While a later version is stored, the server would never send the deleted files again.
    if (TableParser::setCurVersionDetail("1"))
        copyData("common.zip");
}

bool UpdateScene::buildUpdateWindowControllor()
{
    KXImage* backdrop = hud::addImage(getUINode(), "img/img1035.pn");
    if (!backdrop)
        return false;
    if (isIphone5()) {
        backdrop->setScaleX(kNarrowBackdropStretch);
    } else {
        backdrop->setScaleX(director().winSize().width / backdrop->getContentSize().width);
        backdrop->setScaleY(director().winSize().height / backdrop->getContentSize().height);
    }

    if (hud::attach(getUINode(), UpdateWindowControllor::createUpdateWndCtrl(), {.tag = kUpdateWindowTag}))
        return true;
    director().view().showMessageBox(languageText("installing program error"), languageText("sorry"));
    return false;
}

UpdateWindowControllor* UpdateScene::getUpdateWnd() const
{
    return hud::findAs<UpdateWindowControllor>(getUINode(), {kUpdateWindowTag});
}

void UpdateScene::removeOverlays()
{
    for (const int tag : kOverlayTags)
        getUINode()->removeChildByTag(tag);
}

} // namespace KXEngine
