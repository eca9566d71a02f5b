package com.morvel.zq;

import app.Calls;

public class FileManage {
    static int CreateAndroidMkdir(String a) { return Calls.number(a); }
    static int delAllFile(String a) { return Calls.number(a); }
}
