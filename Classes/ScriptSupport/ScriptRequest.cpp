/*
 * Exchanges messages with the server under one command id: it requests layouts, opens them when
 * the reply allows, passes widget commands on, and sends events. Open events form a stack, so
 * values go to the innermost one, and a commit takes that one off and sends it. The id of the last
 * request is shared state: it decides which layout a reply opens and which script a new event
 * belongs to.
 */
#include "ScriptSupport/ScriptRequest.h"

#include "App/Support/Resources.h"
#include "KX/KXDataTransThread.h"
#include "KX/KXDirectory.h"
#include "KX/KXInputStream.h"
#include "KX/KXMessageCenter.h"
#include "KX/KXPath.h"
#include "Net/CommandId.h"
#include "ScriptSupport/ScriptDataParser.h"
#include "ScriptSupport/UIEditorParser.h"
#include "UI/Windows/WindowStack.h"

namespace {

/// The first field of a message. kOpen is the client's request, and also the server's leave to open what it has.
enum Operation : std::uint16_t { kAskForRequest = 10, kOpen = 13, kCommands = 14, kEvent = 15 };

constexpr std::size_t kEventSlots = 6;

int packageVersion()
{
    const std::string path = optionalResourcePath("version.dat");
    return path.empty() ? 0 : KXString(KXInputStream(path).bytes()).toInt();
}

} // namespace

ScriptRequest::ScriptRequest()
{
    KXMessageCenter::getSingleton()->registCommand(CommandId::ClientUi, this, &ScriptRequest::responseScript);
    KXDirectory::createDirectory(KXPath::getSingleton()->getDownloadPath() + "ui");
}

ScriptRequest::~ScriptRequest()
{
    KXMessageCenter::getSingleton()->unregistCommandForTarget(this);
}

void ScriptRequest::requestScript(int id, int argument)
{
    m_scriptId = id;
    KXDataTransStream request(CommandId::ClientUi);
    request.writeShort(kOpen);
    request << id << packageVersion() << argument;
    KXDataTransThread::getSingleton()->transData(&request);
}

void ScriptRequest::responseScript(KXDataTransStream* stream)
{
    switch (stream->readShort()) {
    case kOpen:
        parseUi(m_scriptId);
        break;
    case kCommands:
        ScriptDataParser::getSingleton()->parseData(*stream);
        break;
    case kAskForRequest:
        // A message cut short would give an id that was never sent, so it is dropped.
        if (const int id = stream->readInt(); !stream->hasFailed())
            requestScript(id, 0);
        break;
    }
}

void ScriptRequest::parseUi(int id)
{
    KXNode* root = runningUIRoot();
    // The layout is built first because its tag, not the id, decides whether it is already open.
    KXNode* layout = root ? UIEditorParser::getSingleton()->getUIWithFile(id) : nullptr;
    if (!layout || root->getChildByTag(layout->getTag()))
        return;

    if (auto* window = dynamic_cast<KXWindow*>(layout)) {
        auto* controller = engine::makeAutoreleased<KXriptUIController>();
        controller->init(window);
        getCurentSceneNavigationController()->pushWindowController(controller, NavigateStyleRightToLeft);
    } else {
        root->addChild(layout);
    }
}

void ScriptRequest::beginEvent()
{
    // The id is taken now, so a requestScript among the commands does not change this event.
    m_openEvents.emplace_back().scriptId = m_scriptId;
}

void ScriptRequest::setTagList(const char* path)
{
    if (path && !m_openEvents.empty())
        m_openEvents.back().path = path;
}

void ScriptRequest::addIntData(int number)
{
    if (!m_openEvents.empty())
        m_openEvents.back().numbers.push_back(number);
}

void ScriptRequest::addStringData(const KXString& text)
{
    if (!m_openEvents.empty())
        m_openEvents.back().texts.push_back(text);
}

void ScriptRequest::commitEvent()
{
    if (m_openEvents.empty())
        return;
    Event event = std::move(m_openEvents.back());
    m_openEvents.pop_back();
    // The message has a fixed shape of six pairs. Two numbers and eight texts become the two
    // numbers with four zeros, and the first six texts.
    event.numbers.resize(kEventSlots);
    event.texts.resize(kEventSlots);

    KXDataTransStream message(CommandId::ClientUi);
    message.writeShort(kEvent);
    message << event.scriptId << event.path;
    for (std::size_t slot = 0; slot < kEventSlots; ++slot)
        message << event.numbers[slot] << event.texts[slot];
    KXDataTransThread::getSingleton()->transData(&message);
}
