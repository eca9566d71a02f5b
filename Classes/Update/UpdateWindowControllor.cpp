#include "Update/UpdateWindowControllor.h"

#include "App/Lifecycle.h"
#include "App/Support/UiScale.h"
#include "Battle/Hud/NodeBuilding.h"
#include "Data/LanguageTextParser.h"
#include "Data/TableParser.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "KX/KXFile.h"
#include "Net/GameNetReceive.h"
#include "Net/GameNetSend.h"
#include "UI/Widgets/KXImage.h"
#include "UI/Widgets/KXLabel.h"
#include "Update/FileDigest.h"
#include "Update/UpdateProcessor.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Size kBarSize{172, 15};
constexpr float kBarBelowCentre = 250;
constexpr float kLabelFontSize = 12;
constexpr Color kCurrentVersionColor{60, 255, 0};

constexpr float kCheckInterval = 0.1f;
constexpr float kCreep = 1;
constexpr float kHurry = 10;
/// After this long the player is told that the server is not answering. A later answer still counts.
constexpr float kPatienceSeconds = 15;

constexpr int kKilobyte = 1024;

_UPDATE_INFO_& versionReply()
{
    return GameNetReceive::getInstance()->versionInfo();
}

std::string downloadPath()
{
    return versionReply().updateType == _UPDATE_INFO_::Installer ? UpdateProcessor::installerPath()
                                                                 : UpdateProcessor::archivePath();
}

KXString labelled(const char* key, const KXString& value)
{
    return languageText(key) + value;
}

void setText(KXLabel* label, const KXString& text)
{
    if (label)
        label->setText(text.getData());
}

KXString kilobytes(std::int64_t bytes)
{
    return std::to_string((bytes + kKilobyte / 2) / kKilobyte) + "kb";
}

KXDragNode* addPanel(KXNode* parent, const char* frame, Size size, const hud::Place& place)
{
    KXDragNode* panel = hud::addGroup(parent, size, place);
    hud::showFrame(panel, frame);
    return panel;
}

void copyPackagedArchive()
{
    engine::log("read zip");
    // Should the copy fail, what an interrupted update has left must not be taken for it.
    KXFile::deleteFile(UpdateProcessor::archivePath());
    if (const auto bytes = files::read(files::packagedPath("common.zip")))
        files::write(UpdateProcessor::archivePath(), *bytes);
    engine::log("read write zip over");
}

} // namespace

UpdateWindowControllor::UpdateWindowControllor() = default;

UpdateWindowControllor::~UpdateWindowControllor() = default;

UpdateWindowControllor* UpdateWindowControllor::createUpdateWndCtrl()
{
    return makeWidget<UpdateWindowControllor>();
}

bool UpdateWindowControllor::init()
{
    if (!KXDragNode::init())
        return false;
    setContentSize(hud::windowSize());
    setDragEnabled(false);
    return true;
}

void UpdateWindowControllor::onEnter()
{
    KXDragNode::onEnter();
    buildProgressBar();
    if (UpdateProcessor::isFirstInstall())
        copyPackagedArchive();
    startVersionCheck();
}

void UpdateWindowControllor::buildProgressBar()
{
    const Point centre = hud::windowSize().center();
    KXNode* group = hud::addGroup(this, hud::windowSize(), {.at = centre, .anchor = hud::kCentre});
    KXImage* frame =
        hud::addImage(group, "img/img1039.png", {.at = centre - Point(0, kBarBelowCentre), .anchor = hud::kCentre});
    const Size frameSize = frame ? frame->getContentSize() : Size();

    hud::addImage(frame, "img/img1037.png", {.at = {-30, 0}});
    if (KXImage* rightCap = hud::addImage(frame, "img/img1037.png", {.at = {frameSize.width + 5, 0}}))
        rightCap->setFlipX(true);
    m_bar = hud::addImage(frame, "img/img1038.png", {.at = {4, 4}});
    showProgress(0);
    m_status = hud::addLabel(frame, languageText("str23020"), kLabelFontSize,
                             {.at = {frameSize.width / 2, frameSize.height + 5}, .anchor = hud::kBottom});
}

void UpdateWindowControllor::showProgress(float fraction)
{
    if (!m_bar)
        return;
    m_bar->setVisible(true);
    m_bar->setImage(Rect(0, 0, std::clamp(fraction * kBarSize.width, 1.0f, kBarSize.width), kBarSize.height));
}

void UpdateWindowControllor::setDes(const KXString& text, const KXString& tail)
{
    setText(m_status, text + tail);
}

const char* UpdateWindowControllor::statusText() const
{
    return m_status ? m_status->getText() : "";
}

void UpdateWindowControllor::startVersionCheck()
{
    GameNetSend::getInstance()->send_check_version_update();
    m_checkProgress = kCreep;
    m_secondsWaited = 0;
    setDes(languageText("str23020"));
    schedule(&UpdateWindowControllor::checkUpdateProgress, kCheckInterval);
}

void UpdateWindowControllor::checkUpdateProgress(float elapsed)
{
    const bool isAnswered = versionReply().needUpdate != _UPDATE_INFO_::NoReplyYet;
    m_secondsWaited += elapsed;
    if (m_checkProgress < 100) {
        showProgress(m_checkProgress / 100);
        m_checkProgress += isAnswered ? kHurry : kCreep;
    } else if (isAnswered) {
        unschedule(&UpdateWindowControllor::checkUpdateProgress);
        setText(m_newVersion, labelled("str50001", versionReply().versionText));
        UpdateProcessor::getSingleton()->startUpdateIfNeed();
    } else if (m_secondsWaited >= kPatienceSeconds) {
        setDes(languageText("str6103"));
    }
}

void UpdateWindowControllor::createUpdateInfoNode()
{
    setDes("");
    if (m_bar)
        m_bar->setVisible(false);
    buildPrompt();
    buildVersionLabels();
}

void UpdateWindowControllor::buildPrompt()
{
    KXNode* prompt = addPanel(this, "kernal/Window", {560, 360},
                              {.at = hud::windowSize().center(), .anchor = hud::kCentre, .tag = kPromptTag});
    hud::addLabel(prompt, languageText("str23022"), 15, {.at = {276, 310}, .anchor = hud::kBottom});
    KXNode* inner = addPanel(prompt, "kernal/window1", {538, 280}, {.at = {8, 20}});

    KXNode* textPanel = addPanel(inner, "kernal/window5", {500, 150}, {.at = {270, 115}, .anchor = hud::kBottom});
    const KXString text = labelled("str50002", KXString(versionReply().size / kKilobyte)) + languageText("str50003") +
                          '_' + versionReply().description;
    hud::addRichText(textPanel, text.getData(), {460, 100}, 11, {.at = {20, 25}});

    KXNode* buttons = addPanel(inner, "kernal/window6", {500, 90}, {.at = {270, 15}, .anchor = hud::kBottom});
    hud::addButton(buttons, "tips/tips02.png", {.at = {370, 13}, .anchor = hud::kBottom, .tag = kUpdateButtonTag})
        ->setSelectorOnButtonClicked(this, &UpdateWindowControllor::onClickUpdate);
    hud::addButton(buttons, "newimg/img1616.png", {.at = {134, 13}, .anchor = hud::kBottom, .tag = kExitButtonTag})
        ->setSelectorOnButtonClicked(this, &UpdateWindowControllor::onClickedExit);
}

void UpdateWindowControllor::buildVersionLabels()
{
    const Point topLeft(0, hud::windowSize().height);
    m_currentVersion = hud::addLabel(this, labelled("str50000", TableParser::getCurVersionDetail()).getData(),
                                     kLabelFontSize, {.at = topLeft + setPoint({10, -20})}, kCurrentVersionColor);
    m_newVersion = hud::addLabel(this, labelled("str50001", versionReply().versionText).getData(), kLabelFontSize,
                                 {.at = topLeft + setPoint({10, -40}), .tag = kNewVersionTag});
}

void UpdateWindowControllor::onClickedExit()
{
    exitGame();
}

void UpdateWindowControllor::onClickUpdate()
{
    const _UPDATE_INFO_& reply = versionReply();
    if (KXNode* prompt = getChildByTag(kPromptTag))
        prompt->setVisible(false);
    UpdateProcessor::getSingleton()->noteAgreement();
    if (reply.updateType == _UPDATE_INFO_::NoDownload) {
        // An update that has nothing to fetch would otherwise leave the player waiting for ever.
        UpdateProcessor::getSingleton()->setUpversion(false);
        return UpdateProcessor::getSingleton()->startUpdate();
    }

    m_download.reset();
    if (fileHasDigest(downloadPath(), reply.md5.str()))
        showReadyToUnpack();
    else
        threadStart();
    schedule(&UpdateWindowControllor::updateUI);
}

void UpdateWindowControllor::threadStart()
{
    m_download = std::make_unique<Download>(versionReply().url.str(), downloadPath(), versionReply().md5.str());
}

void UpdateWindowControllor::updateUI()
{
    const Download::Progress progress =
        m_download ? m_download->progress() : Download::Progress{Download::State::Verified};
    if (progress.total > 0) {
        showProgress(static_cast<float>(progress.received) / static_cast<float>(progress.total));
        setDes(kilobytes(progress.received) + " / " + kilobytes(progress.total));
    }
    if (progress.state == Download::State::Running)
        return;

    unschedule(&UpdateWindowControllor::updateUI);
    const bool downloaded = std::exchange(m_download, nullptr) != nullptr; // which joins its thread
    if (progress.state == Download::State::Failed)
        return;
    if (downloaded)
        setDes(languageText("str6233"));
    UpdateProcessor::getSingleton()->setUpversion(true);
    UpdateProcessor::getSingleton()->startUpdate();
}

void UpdateWindowControllor::showReadyToUnpack()
{
    showProgress(1);
    setDes(languageText("str50004"));
}

void UpdateWindowControllor::setUnZipPer(int done, int total)
{
    showProgress(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
    setDes(languageText("str1000"), KXString(" ") + done + '/' + total);
}

void UpdateWindowControllor::checkOnceAgain()
{
    _UPDATE_INFO_& reply = versionReply();
    // Asking again under the old version would bring the same update for ever.
    if (!TableParser::setCurVersionDetail(KXString(reply.newVersion)))
        return UpdateProcessor::reportFailure(UpdateProcessor::kVersionNotStored, "cannot store the new version");
    setText(m_currentVersion, labelled("str50000", reply.versionText));
    reply.needUpdate = _UPDATE_INFO_::NoReplyYet;
    startVersionCheck();
}
