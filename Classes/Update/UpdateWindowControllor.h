#pragma once

#include "KX/KXString.h"
#include "UI/Widgets/KXDragNode.h"
#include "Update/Download.h"

#include <memory>

namespace KXEngine {
class KXImage;
class KXLabel;
} // namespace KXEngine

/// The updater's progress bar and prompt. It starts each version check and each download, and watches them.
class UpdateWindowControllor : public KXDragNode {
public:
    enum Tag : int { kUpdateButtonTag = 1, kExitButtonTag = 2, kNewVersionTag = 1000, kPromptTag = 1001 };

    UpdateWindowControllor();
    ~UpdateWindowControllor() override;

    static UpdateWindowControllor* createUpdateWndCtrl();
    bool init() override;
    /// Starts the first version check.
    void onEnter() override;

    /// Asks the player whether to download the update.
    void createUpdateInfoNode();
    /// Downloads the update, unless the file is there already.
    void onClickUpdate();
    void onClickedExit();

    void showReadyToUnpack();
    void setUnZipPer(int done, int total);
    /// Stores the version that has just been unpacked, and asks for the next.
    void checkOnceAgain();

    /// The line above the bar.
    void setDes(const KXString& text, const KXString& tail = {});
    const char* statusText() const;

private:
    void buildProgressBar();
    void buildPrompt();
    void buildVersionLabels();
    void showProgress(float fraction);

    void startVersionCheck();
    void checkUpdateProgress(float elapsed);
    void threadStart();
    void updateUI();

    engine::Ref<KXImage> m_bar;
    engine::Ref<KXLabel> m_status;
    /// These two come with the prompt.
    engine::Ref<KXLabel> m_currentVersion;
    engine::Ref<KXLabel> m_newVersion;

    /// In percent. It creeps while the answer is awaited, and hurries once that has come.
    float m_checkProgress = 0;
    float m_secondsWaited = 0;
    /// Null when the file was there already.
    std::unique_ptr<Download> m_download;
};
