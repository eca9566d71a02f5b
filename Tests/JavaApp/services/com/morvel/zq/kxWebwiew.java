package com.morvel.zq;

import app.Calls;

public class kxWebwiew {
    static int isNetworkConnect() { return Calls.number(); }
    static void kxOpenWebwiew(String a) { Calls.note(a); }
}
