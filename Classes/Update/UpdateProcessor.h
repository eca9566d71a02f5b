#pragma once

#include "Engine/Core/Singleton.h"
#include "KX/KXString.h"
#include "Update/ZipUnpacker.h"

/// Decides what an answer to the version check leads to, unpacks updates, and hands over to the game when none is
/// left. After any failure it waits: the old version stays stored, so the next launch tries again.
class UpdateProcessor : public engine::Object, public engine::Singleton<UpdateProcessor> {
public:
    /// The steps that the file "ErrorFile" can name as the last one reached.
    enum Step : int {
        kCompleted = 0,
        kNoScene = 4,
        kEntrySkipped = 5,
        kUnpackingFailed = 6,
        kVersionNotStored = 7,
        kCompleting = 8,
        kStartingScripts = 9
    };

    /// Where the resource archive and the installer are kept.
    static std::string archivePath();
    static std::string installerPath();
    /// Whether only the packaged resources are there.
    static bool isFirstInstall();

    /// Switches music and effects as the player has left them.
    static void readGameSetting();
    static void saveErrorMsgToBuffer(int step, const std::string& text);
    /// Logs why the updater cannot go on, and marks the step.
    static void reportFailure(Step step, const std::string& reason);

    /// Acts on the answer to the version check.
    void startUpdateIfNeed();
    /// From now on, updates are fetched without asking.
    void noteAgreement() { m_agreed = true; }
    /// Whether a checked file waits to be unpacked or installed.
    void setUpversion(bool pending) { m_pending = pending; }
    /// Unpacks or installs the pending update, or goes on to the game when there is none.
    void startUpdate();
    void updateCompleted();

    /// Runs the start scripts.
    static void loadLua();
    static void loadLuaWithIniFile(const std::string& path);

    /// "host_port" of the second channel's server, in place of the settings file. The update service names none.
    const KXString& getRealIP() const { return m_realAddress; }

private:
    void beginUnpacking();
    void UnZipUp();
    void endUnpacking();

    ZipUnpacker m_unpacker;
    KXString m_realAddress;
    bool m_agreed = false;
    bool m_pending = false;
};
