/*
 * Turns requests from the network code into calls on widgets and on the LuaReCall singleton, so
 * that the callers need none of those headers. The pass functions only store a value there, so
 * each must run before the script function that is to fetch it. Functions that look for a scene,
 * window or button do nothing when it is absent.
 */
#include "Net/Presentation.h"

#include "Data/LanguageTextParser.h"
#include "ScriptSupport/LuaReCall.h"
#include "UI/Core/KXBaseScene.h"
#include "UI/Effects/triggerEffect.h"
#include "UI/Tips/TipFunctions.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "World/CMapMgr.h"

namespace presentation {
namespace {

// Both tags must equal those given to the window and its button where they are built, or the
// lookup below finds nothing.
constexpr int kLoginWindowTag = 2300;
constexpr int kPlatformLoginButtonTag = 23;

constexpr unsigned kAutoPlayGroup = 1101;
constexpr unsigned kAutoPlayIndex = 1138;

} // namespace

void showBusy()
{
    KXActivityIndicator::getSingleton()->show();
}

void closeBusy()
{
    // There may be no indicator yet, and then there is nothing to close.
    if (KXActivityIndicator* indicator = KXActivityIndicator::existingSingleton())
        indicator->close();
}

void showLine(const char* text)
{
    showMessage(text);
}

void showLanguageLine(const char* key)
{
    showMessage(languageText(key));
}

void passNumber(int number)
{
    LuaReCall::getSingleton()->setnID(number);
}

void passSecondNumber(unsigned number)
{
    LuaReCall::getSingleton()->setuID(number);
}

void passText(const std::string& text)
{
    LuaReCall::getSingleton()->setText(text.c_str());
}

void passObject(engine::Object* object)
{
    LuaReCall::getSingleton()->setProcessInfo(object);
}

void clearUi()
{
    const KXBaseScene* scene = KXBaseScene::getRunningScene();
    if (KXNode* root = scene ? scene->getUINode() : nullptr)
        root->removeAllChildrenWithCleanup();
}

void hidePlatformLoginButton()
{
    KXNode* root = CMapMgr::getSingleton()->getUIRoot();
    KXNode* window = root ? root->getChildByTag(kLoginWindowTag) : nullptr;
    if (KXNode* button = window ? window->getChildByTag(kPlatformLoginButtonTag) : nullptr)
        button->setVisible(false);
}

void showAutoPlayEffect(int playerId, bool shown)
{
    // Stopping needs only the player's id. Starting may yield no effect, hence the null test.
    if (!shown)
        triggerEffect::stopShowedEffect(playerId);
    else if (triggerEffect* effect = triggerEffect::createShowedEffect(kAutoPlayGroup, kAutoPlayIndex, playerId))
        effect->setFrameVisibled(false);
}

} // namespace presentation
