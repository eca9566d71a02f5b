package com.morvel.zq;

import app.Calls;

public class kxpay {
    static void KxPlayVideo() { Calls.note(); }
    static void SetEgamePayByType(int a) { Calls.note(a); }
    static void kxPayInit() { Calls.note(); }
    static void kxOnPay(String a, String b, String c, String d, int e, int f, int g) { Calls.note(a, b, c, d, e, f, g); }
    static String kxIsLogin() { return Calls.text(); }
    static void setOfflinePromptMSG(String a) { Calls.note(a); }
    static void kxClick91PayButton(int a, int b) { Calls.note(a, b); }
    static void kxClickRecharge91Beans() { Calls.note(); }
    static void kxClickKxPayListButton(int a, int b) { Calls.note(a, b); }
    static int IsNeedUpdateVersion() { return Calls.number(); }
    static void KxAppVersionUpdate() { Calls.note(); }
    static String getMoneyTypeName() { return Calls.text(); }
    static String getMoneyUnitName() { return Calls.text(); }
    static String getUserCenterMenuMSG(int a) { return Calls.text(a); }
    static int getSDKConfig(int a) { return Calls.number(a); }
    static void kxClickUserCenter(int a) { Calls.note(a); }
    static void adUnZipFileAndDownloaderStatusBack(int a) { Calls.note(a); }
    static void setScreenUnlock(int a) { Calls.note(a); }
    static int getMoneyAmount() { return Calls.number(); }
    static int getMoneyByIndex(int a) { return Calls.number(a); }
    static void adExitGame() { Calls.note(); }
    static int BePlatformRecharge() { return Calls.number(); }
    static int isMobile() { return Calls.number(); }
    static void DoPlatformRecharge() { Calls.note(); }
    static void DoAlipay(int a, int b, int c, int d) { Calls.note(a, b, c, d); }
    static int BeOpenPlatformWindow() { return Calls.number(); }
    static String kxLogBackColor() { return Calls.text(); }

    public static native void RequestPayment(int a);
    public static native void RequestDownjoyPayment();
    public static native void OnPayFinish(int a, int b, String c, String d);
    public static native void sendPayLogToGameServer(String a, int b, String c);
    public static native void sendWoPayResultToGameServer(String a, String b);
    public static native void createChargeWnd();
    public static native void OpenPlatformPayWindow();
    public static native void OpenXiaoMiPayWindow();
    public static native void OpenItunesPayWindow();
    public static native void KxOpenEgamePayMenu();
    public static native void StartGame();
    public static native void processPlayVideoFinish();
    public static native String kxGetResourcesPath();
    public static native void CheckZULoginGame(String a, String b);
    public static native void LogoutPlatform();
    public static native int kxOfflinePrompt();
    public static native void EnterGame(String a, String b);
    public static native void RequestSwitchServerList(String a, String b);
    public static native void kxDownloderFile(String a, String b);
    public static native void kxProcessZipFile(Object a, String b);
    public static native void kxReturnMain();
    public static native void Open91PayWnd();
    public static native void OpenKxPayListWnd();
}
