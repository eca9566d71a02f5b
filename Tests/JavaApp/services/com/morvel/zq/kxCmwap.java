package com.morvel.zq;

import app.Calls;

public class kxCmwap {
    static String getOpenUDID() { return Calls.text(); }
}
