package cn.gotye;

import app.Calls;

public class GotyeSDKUtils {
    static void init(String a) { Calls.note(a); }
    static void login(String a, String b) { Calls.note(a, b); }
    static void logout() { Calls.note(); }
    static int isOnline() { return Calls.number(); }
    static void enterRoom(int a) { Calls.note(a); }
    static void leaveRoom() { Calls.note(); }
    static void open(String a) { Calls.note(a); }
    static void sendTextMsg(String a) { Calls.note(a); }
    static void showGallery() { Calls.note(); }
    static void showCamera() { Calls.note(); }
    static void startTalkTo() { Calls.note(); }
    static void stopTalk() { Calls.note(); }
    static void startPlay(String a) { Calls.note(a); }
    static void stopPlay() { Calls.note(); }
    static void pullToLoadMore() { Calls.note(); }
    static int getAllUnReadCount() { return Calls.number(); }
    static int getUserListCount() { return Calls.number(); }
    static String getUserListUserNameByIndex(int a) { return Calls.text(a); }
    static int getUserListUnReadCountByIndex(int a) { return Calls.number(a); }

    public static native void insertMsg(int a, int b, int c, float d, String e, String f, String g);
    public static native void refreshMsgList(int a);
    public static native void onStopTalkTo(int a);
    public static native void loginSuccess();
    public static native void loginFailed();
    public static native void enterRoomSuccess();
    public static native void enterRoomFailed();
    public static native void onStartTalkTo();
    public static native void leaveRoomSuccess();
    public static native void SendMessageFailed();
    public static native void refreshUserList();
    public static native void onStartPlay();
    public static native void onPlaying();
    public static native void onStopPlay();
}
