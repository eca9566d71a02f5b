#include "Update/UpdateProcessor.h"

#include "App/Lifecycle.h"
#include "App/Support/Audio.h"
#include "App/Support/JavaBridge.h"
#include "App/Support/Resources.h"
#include "App/Support/WritableFiles.h"
#include "Battle/Novice/Novicebattle.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/Director.h"
#include "KX/KXDetectLog.h"
#include "KX/KXFile.h"
#include "KX/KXOutputStream.h"
#include "KX/KXPath.h"
#include "Net/GameNetReceive.h"
#include "Net/GameNetSend.h"
#include "Update/UpdateScene.h"
#include "Update/UpdateWindowControllor.h"
#include "World/CMapMgr.h"
#include "World/GameScene.h"

using namespace engine;

namespace {

/// Smaller updates are fetched without asking.
constexpr int kPromptBytes = 10240;
constexpr float kUnpackInterval = 0.01f;
constexpr std::size_t kShortestScriptName = 4;

const _UPDATE_INFO_& versionReply()
{
    return GameNetReceive::getInstance()->versionInfo();
}

UpdateWindowControllor* updateWindow()
{
    const UpdateScene* scene = UpdateScene::running();
    return scene ? scene->getUpdateWnd() : nullptr;
}

bool hasPlayedBefore()
{
    return !optionalResourcePath(TableParser::kLoginFile).empty() &&
           !optionalResourcePath(TableParser::kServerFile).empty();
}

void openLogin()
{
    lua::callGlobal("login_setautologing");
    lua::callGlobal("login_openWnd");
    GameNetSend* sender = GameNetSend::getInstance();
    if (sender->getLoginPlatformType() == GameNetSend::kPlatformAccountLogin)
        sender->startPlatformLogin("");
}

void openStory()
{
    engine::log("Opening_plot1---");
    Novicebattle::getSingleton()->Opening_plot1();
    AndroidplayVideo();
}

} // namespace

std::string UpdateProcessor::archivePath()
{
    return files::writablePath() + "common.zip";
}

std::string UpdateProcessor::installerPath()
{
    return files::writablePath() + "com.morvel.zq.xw.apk";
}

bool UpdateProcessor::isFirstInstall()
{
    return TableParser::resourceVersion() == 1;
}

void UpdateProcessor::readGameSetting()
{
    // One field stands for both switches.
    const TableRow setting(TableParser::getGameSetting().str());
    const bool audible = !setting || setting.number(1) != 0;
    setBackGroundMusicEnable(audible);
    setEffectMusicEnable(audible);
}

void UpdateProcessor::saveErrorMsgToBuffer(int step, const std::string& text)
{
    KXOutputStream stream;
    stream.writeString(std::to_string(step) + "  " + text);
    stream.saveToFile(KXPath::getSingleton()->getDownloadPath() + "ErrorFile");
}

void UpdateProcessor::reportFailure(Step step, const std::string& reason)
{
    logError("the update failed: %s", reason.c_str());
    saveErrorMsgToBuffer(step, reason);
}

void UpdateProcessor::startUpdateIfNeed()
{
    const _UPDATE_INFO_& reply = versionReply();
    UpdateWindowControllor* window = updateWindow();
    if (reply.needUpdate != _UPDATE_INFO_::Needed) {
        setUpversion(false);
        startUpdate();
    } else if (isFirstInstall() && reply.updateType == _UPDATE_INFO_::Archive) {
        // The packaged archive stands for the server's version.
        if (window)
            window->showReadyToUnpack();
        deleteDownloadedResources();
        setUpversion(true);
        startUpdate();
    } else if (window && (reply.size < kPromptBytes || m_agreed)) {
        window->onClickUpdate();
    } else if (window) {
        window->createUpdateInfoNode();
    }
}

void UpdateProcessor::startUpdate()
{
    stopBackgroundMusic();
    if (!m_pending)
        updateCompleted();
    else if (versionReply().updateType == _UPDATE_INFO_::Installer)
        upDateApk();
    else if (versionReply().updateType == _UPDATE_INFO_::Archive)
        beginUnpacking();
}

void UpdateProcessor::beginUnpacking()
{
    engine::log("unzipFilesToPath Begin");
    const int entries = m_unpacker.unzipFilesToPath(archivePath(), files::writablePath());
    engine::log("unzipFilesToPath End");
    if (entries > 0)
        return schedule(&UpdateProcessor::UnZipUp, kUnpackInterval);
    endUnpacking();
    reportFailure(kUnpackingFailed, "the archive is missing or empty");
}

void UpdateProcessor::endUnpacking()
{
    unschedule(&UpdateProcessor::UnZipUp);
    m_unpacker.close();
}

void UpdateProcessor::UnZipUp()
{
    const ZipUnpacker::Outcome outcome = m_unpacker.getCurZipData();
    if (outcome == ZipUnpacker::Outcome::Failed) {
        reportFailure(kUnpackingFailed, "cannot unpack " + m_unpacker.entryName());
        return endUnpacking();
    }
    // A damaged entry must not hold up the rest: the archive matches its digest, so it would come back unchanged.
    if (outcome == ZipUnpacker::Outcome::Skipped || outcome == ZipUnpacker::Outcome::Unreadable) {
        const std::string reason =
            (outcome == ZipUnpacker::Outcome::Skipped ? "refused to unpack " : "skipped the unreadable entry ") +
            m_unpacker.entryName();
        logError("%s", reason.c_str());
        saveErrorMsgToBuffer(kEntrySkipped, reason);
    }
    if (!director().runningScene())
        return saveErrorMsgToBuffer(kNoScene, "fun [onZipUncompressing] scene null");

    UpdateWindowControllor* window = updateWindow();
    if (m_unpacker.isFinished()) {
        endUnpacking();
        KXFile::deleteFile(archivePath());
        if (window)
            window->checkOnceAgain();
    } else if (window) {
        window->setUnZipPer(m_unpacker.unpackedCount(), m_unpacker.getfileListCount());
    }
}

void UpdateProcessor::loadLua()
{
    loadLuaWithIniFile(resourcePath("lua/luacfg_res.ini"));
}

void UpdateProcessor::loadLuaWithIniFile(const std::string& path)
{
    for (const std::string& line : readLines(path)) {
        if (line.size() < kShortestScriptName)
            continue;
        if (const std::string script = resourcePath("common/lua/" + line); !script.empty())
            lua::runFile(script);
    }
}

void UpdateProcessor::updateCompleted()
{
    saveErrorMsgToBuffer(kCompleting, "the resources are up to date");
    const KXDetectLogObject trace;
    saveErrorMsgToBuffer(kStartingScripts, "starting the scripts");

    loadLua();
    initialization();
    LanguageTextParser::purgeSingleton();

    stopBackgroundMusic();
    setEffectsVolume(1);
    setBackgroundMusicVolume(1);
    saveErrorMsgToBuffer(kCompleted, "started");

    if (UpdateScene* scene = UpdateScene::running())
        scene->removeOverlays();
    director().runScene(CMapMgr::getSingleton()->getGameScene());

    if (hasPlayedBefore())
        openLogin();
    else
        openStory();
}
