/*
 * Passes calls on to the Java voice class and carries its reports back to Lua. Reported messages
 * gather in a list through insertMsg; refreshMsgList then sorts it and requests the Lua refresh,
 * and the scripts can read the result cell by cell. Other reports that matter to the scripts just
 * request their Lua function. The list and the scroll value are shared between the reporting
 * threads and the readers, so both are touched only under the mutex.
 */
#include "Social/Voice/VoiceBridge.h"

#include "Engine/Script/Lua.h"
#include "Social/JavaClass.h"
#include "Social/MainLoopRequest.h"

#include <algorithm>

using engine::lua::callGlobal;

namespace gotye {
namespace {

constexpr JavaClass kVoiceClass("cn/gotye/GotyeSDKUtils");

// Each request is tied to one Lua function. The report methods, which may run on a Java thread,
// only call make() and do not enter Lua themselves.
MainLoopRequest refreshMsgListCall([] { callGlobal("GotyeTalk_refreshMsgList"); });
MainLoopRequest loginSuccessCall([] { callGlobal("GotyeTalk_loginSuccess"); });
MainLoopRequest loginFailedCall([] { callGlobal("GotyeTalk_loginFailed"); });
MainLoopRequest enterRoomSuccessCall([] { callGlobal("GotyeTalk_enterRoomSuccess"); });
MainLoopRequest enterRoomFailedCall([] { callGlobal("GotyeTalk_enterRoomFailed"); });
MainLoopRequest onStartTalkToCall([] { callGlobal("GotyeTalk_onStartTalkTo"); });
MainLoopRequest onStopTalkToCall([] { callGlobal("GotyeTalk_onStopTalkTo"); });

bool MsgSort(const GotyeMsgCell& a, const GotyeMsgCell& b)
{
    return a.date < b.date;
}

} // namespace

GotyeVoiceBridge* GotyeVoiceBridge::getSingleton()
{
    static auto* const instance = new GotyeVoiceBridge; // the app's thread may call while the process exits
    return instance;
}

void GotyeVoiceBridge::init(const std::string& text)
{
    kVoiceClass.call("init", text);
}

void GotyeVoiceBridge::login(const std::string& account, const std::string& password)
{
    kVoiceClass.call("login", account, password);
}

void GotyeVoiceBridge::logout()
{
    kVoiceClass.call("logout");
}

void GotyeVoiceBridge::enterRoom(int room)
{
    // Emptied before the Java call, because messages of the new conversation may be reported from
    // then on and a later clearing could drop them.
    getSingleton()->clearMessages();
    kVoiceClass.call("enterRoom", room);
}

void GotyeVoiceBridge::open(const std::string& partner)
{
    // The same order as in enterRoom, for the same reason.
    getSingleton()->clearMessages();
    kVoiceClass.call("open", partner);
}

void GotyeVoiceBridge::leaveRoom()
{
    kVoiceClass.call("leaveRoom");
}

void GotyeVoiceBridge::sendTextMsg(const std::string& text)
{
    kVoiceClass.call("sendTextMsg", text);
}

void GotyeVoiceBridge::showGallery()
{
    kVoiceClass.call("showGallery");
}

void GotyeVoiceBridge::showCamera()
{
    kVoiceClass.call("showCamera");
}

void GotyeVoiceBridge::startTalkTo()
{
    kVoiceClass.call("startTalkTo");
}

void GotyeVoiceBridge::stopTalk()
{
    kVoiceClass.call("stopTalk");
}

void GotyeVoiceBridge::startPlay(const std::string& path)
{
    kVoiceClass.call("startPlay", path);
}

void GotyeVoiceBridge::stopPlay()
{
    kVoiceClass.call("stopPlay");
}

void GotyeVoiceBridge::pullToLoadMore()
{
    kVoiceClass.call("pullToLoadMore");
}

int GotyeVoiceBridge::isOnline()
{
    // The second argument is the answer to fall back on; arguments for the Java method come after
    // it.
    return kVoiceClass.ask("isOnline", 0);
}

int GotyeVoiceBridge::getAllUnReadCount()
{
    return kVoiceClass.ask("getAllUnReadCount", 0);
}

int GotyeVoiceBridge::getUserListCount()
{
    return kVoiceClass.ask("getUserListCount", 0);
}

std::string GotyeVoiceBridge::getUserListUserNameByIndex(int index)
{
    return kVoiceClass.ask("getUserListUserNameByIndex", std::string(), index);
}

int GotyeVoiceBridge::getUserListUnReadCountByIndex(int index)
{
    return kVoiceClass.ask("getUserListUnReadCountByIndex", 0, index);
}

int GotyeVoiceBridge::getMsgCount()
{
    // The count is a snapshot: the lock is released on return, so the list may have changed by the
    // time a cell is fetched.
    const std::lock_guard lock(getSingleton()->m_mutex);
    return static_cast<int>(getSingleton()->m_messages.size());
}

GotyeMsgCell GotyeVoiceBridge::getMsgCellByIndex(int index)
{
    const std::lock_guard lock(getSingleton()->m_mutex);
    const auto& messages = getSingleton()->m_messages;
    // The cell is copied while the lock is held. A reference would dangle if another thread's
    // insertion moved the vector's storage.
    return index >= 0 && index < std::ssize(messages) ? messages[index] : GotyeMsgCell();
}

int GotyeVoiceBridge::getSrollToEndValue()
{
    const std::lock_guard lock(getSingleton()->m_mutex);
    return getSingleton()->m_scrollToEnd;
}

void GotyeVoiceBridge::clearMessages()
{
    const std::lock_guard lock(m_mutex);
    m_messages.clear();
}

void GotyeVoiceBridge::insertMsg(int, int type, int date, float duration, std::string text, std::string savedPath,
                                 std::string sender)
{
    const std::lock_guard lock(m_mutex);
    // The index is the size before the insertion, so the first message gets 0 and the third gets
    // 2. The scripts are not told yet; that waits for refreshMsgList.
    m_messages.push_back({static_cast<int>(m_messages.size()), type, date, duration, std::move(text),
                          std::move(savedPath), std::move(sender)});
}

void GotyeVoiceBridge::refreshMsgList(int scrollToEnd)
{
    const std::lock_guard lock(m_mutex);
    m_scrollToEnd = scrollToEnd;
    // Messages with equal dates keep their order: dates 30, 10, 10 with indices 0, 1, 2 end up as
    // indices 1, 2, 0.
    std::ranges::stable_sort(m_messages, MsgSort);
    refreshMsgListCall.make();
}

void GotyeVoiceBridge::loginSuccess()
{
    loginSuccessCall.make();
}

void GotyeVoiceBridge::loginFailed()
{
    loginFailedCall.make();
}

void GotyeVoiceBridge::enterRoomSuccess()
{
    enterRoomSuccessCall.make();
}

void GotyeVoiceBridge::enterRoomFailed()
{
    enterRoomFailedCall.make();
}

void GotyeVoiceBridge::onStartTalkTo()
{
    onStartTalkToCall.make();
}

void GotyeVoiceBridge::onStopTalkTo(int)
{
    onStopTalkToCall.make();
}

} // namespace gotye
