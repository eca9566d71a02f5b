/*
 * Brings the game's singletons up and takes them down again. The two lists are not mirror images:
 * finalization() also purges managers that initialization() does not create, such as Hero and
 * BattleMge, and leaves NetException, ScriptRequest, ChatProcessor and TableParser in place.
 */
#include "App/Lifecycle.h"

#include "App/Support/Audio.h"
#include "Armature/Lookface/LookfaceParser.h"
#include "Battle/Manager/BattleMge.h"
#include "Data/Hero.h"
#include "Data/ItemProcessor.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/Scene/Director.h"
#include "Net/NetException.h"
#include "ScriptSupport/FileTransport.h"
#include "ScriptSupport/LuaData.h"
#include "ScriptSupport/ScriptRequest.h"
#include "ScriptSupport/UIEditorParser.h"
#include "Social/Chat/ChatProcessor.h"
#include "Social/Npc/NPCDialogProcess.h"
#include "UI/Text/TextParser.h"
#include "UI/Widgets/KXActivityIndicator.h"
#include "World/CMapMgr.h"
#include "World/CMonsterMgr.h"

void initialization()
{
    NetException::getSingleton()->init();
    KXActivityIndicator::getSingleton()->init();

    // Making these is what registers their second-channel commands.
    FileTransport::getSingleton();
    ScriptRequest::getSingleton();
    // GameApplication::launch() has already asked for this one, so after a normal launch the call
    // finds it made.
    ChatProcessor::getSingleton();
    ItemProcessor::getSingleton();

    CMonsterMgr::getSingleton()->init();
    CMapMgr::getSingleton()->init();
    reloadAniConfig();
    setBackgroundMusicVolume(10);

    TableParser::getSingleton()->initData();
    LanguageTextParser::getSingleton()->initdata();
}

void finalization()
{
    KXActivityIndicator::purgeSingleton();
    FileTransport::purgeSingleton();
    ItemProcessor::purgeSingleton();
    LanguageTextParser::purgeSingleton();
    LuaData::purgeSingleton();
    Hero::purgeSingleton();
    UIEditorParser::purgeSingleton();
    NPCDialogProcess::purgeSingleton();
    TextParser::purgeSingleton();
    LookfaceParser::purgeSingleton();
    CMonsterMgr::purgeSingleton();
    CMapMgr::purgeSingleton();
    BattleMge::purgeSingleton();
}

void exitGame()
{
    // The managers go first, while the director has not yet been told to end.
    finalization();
    engine::director().end();
}
