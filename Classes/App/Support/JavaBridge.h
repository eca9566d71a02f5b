#pragma once

// What the core asks of the app's Java side. A missing method never stops the client.

/// Free storage, or 0 when unknown.
int getAvailableSize();
/// Counts the attempt and starts the downloaded installer.
void upDateApk();
/// Deletes the downloaded installer once it has been installed or has been tried three times.
void delApk();
void AndroidplayVideo();
void sdkPaySuccessCheck(const char* text);

// These three answer true when their method is missing.

bool CreateAndroidMkdir(const char* path);
/// Deletes a folder with its content.
bool deleteDirFile(const char* path);
bool isNetworkConnect();
