package com.morvel.zq;

import app.Calls;

public class kxUpdateApk {
    static int getAvailableSize() { return Calls.number(); }
    static void upDateApk() { Calls.note(); }
    static void delApk() { Calls.note(); }
}
