#pragma once

#include "Engine/Core/Object.h"

#include <mutex>
#include <string>
#include <vector>

/// One message, as the voice service reports it.
struct GotyeMsgCell {
    /// How many the list held when this one came; sorting does not change it.
    int index = 0;
    int type = 0;
    int date = 0;
    float duration = 0;
    std::string text;
    std::string savedPath;
    std::string sender;
};

namespace gotye {

/// Gives the scripts the voice and messaging service that the app's Java side wraps.
class GotyeVoiceBridge : public engine::Object {
public:
    /// Safe from any thread.
    static GotyeVoiceBridge* getSingleton();

    // Calls into the Java side, from the main thread. A missing method does nothing and gives "" or 0.

    static void init(const std::string& text);
    static void login(const std::string& account, const std::string& password);
    static void logout();
    static int isOnline();
    /// These two start a new conversation, and so empty the message list.
    static void enterRoom(int room);
    static void open(const std::string& partner);
    static void leaveRoom();
    static void sendTextMsg(const std::string& text);
    static void showGallery();
    static void showCamera();
    static void startTalkTo();
    static void stopTalk();
    static void startPlay(const std::string& path);
    static void stopPlay();
    static void pullToLoadMore();
    static int getAllUnReadCount();
    static int getUserListCount();
    static std::string getUserListUserNameByIndex(int index);
    static int getUserListUnReadCountByIndex(int index);

    // The message list

    static int getMsgCount();
    /// An empty cell when out of range.
    static GotyeMsgCell getMsgCellByIndex(int index);
    static int getSrollToEndValue();
    static std::string getWriteAblePath() { return {}; }

    // What the Java side reports, from any thread. The scripts hear of each kind at most once, with the next frame.

    void insertMsg(int unused, int type, int date, float duration, std::string text, std::string savedPath,
                   std::string sender);
    /// Sorts the list by date.
    void refreshMsgList(int scrollToEnd);
    void loginSuccess();
    void loginFailed();
    void enterRoomSuccess();
    void enterRoomFailed();
    void onStartTalkTo();
    void onStopTalkTo(int unused);

    // Reports that the scripts do not hear of.

    void leaveRoomSuccess() {}
    void SendMessageFailed() {}
    void refreshUserList() {}
    void onStartPlay() {}
    void onPlaying() {}
    void onStopPlay() {}

private:
    GotyeVoiceBridge() = default;

    void clearMessages();

    std::mutex m_mutex;
    std::vector<GotyeMsgCell> m_messages;
    int m_scrollToEnd = 1;
};

} // namespace gotye
