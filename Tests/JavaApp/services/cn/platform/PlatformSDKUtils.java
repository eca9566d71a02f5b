package cn.platform;

import app.Calls;

public class PlatformSDKUtils {
    static String getChannelLabel() { return Calls.text(); }
    static int getSDKLoginType() { return Calls.number(); }
    static void init(String a) { Calls.note(a); }
    static void OnLogin(String a) { Calls.note(a); }
    static void OnLogout() { Calls.note(); }
    static void OnPay(int a, int b, int c, int d) { Calls.note(a, b, c, d); }
    static void OnRepay(int a, int b, int c, int d) { Calls.note(a, b, c, d); }
    static void OnQuery() { Calls.note(); }
    static void OnUnsub() { Calls.note(); }
    static void OnClean() { Calls.note(); }

    public static native void OnLoginSuccess(String a, String b, String c, String d, String e);
    public static native void OnPaySuccess(String a, String b);
    public static native String OnGetServerIPaddr();
    public static native String OnGetPrivateKey();
    public static native void OnLogoutSuccess();
    public static native void InitSuccess();
    public static native void OnRepaySuccess();
    public static native void OnQuerySuccess();
    public static native void OnUnsubSuccess();
    public static native void OnCleanSuccess();
}
