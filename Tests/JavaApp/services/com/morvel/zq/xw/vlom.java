package com.morvel.zq.xw;

import app.Calls;

public class vlom {
    static void sdkPaySuccessCheck(String a) { Calls.note(a); }
}
