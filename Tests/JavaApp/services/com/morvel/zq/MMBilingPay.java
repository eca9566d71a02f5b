package com.morvel.zq;

import app.Calls;

public class MMBilingPay {
    static void doPay(int a) { Calls.note(a); }
}
