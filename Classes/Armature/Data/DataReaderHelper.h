#pragma once

#include "Armature/Data/ArmatureDataManager.h"

#include <condition_variable>
#include <deque>
#include <optional>
#include <set>
#include <thread>

/// Reads skeleton files into the store on a thread of its own. The main thread then finishes one file a frame: it
/// loads the file's sprite sheets and reports the progress of the batch, which is all requests since it was last idle.
class DataReaderHelper : public engine::Object {
public:
    static DataReaderHelper* sharedDataReaderHelper();

    /// A file that was asked for before is not read again: the current progress is reported at once. A file that is
    /// missing or damaged is reported like any other. `imagePath` and `plistPath` may name one more sheet to load.
    void addDataFromFileAsync(const std::string& imagePath, const std::string& plistPath, const std::string& filePath,
                              engine::Object* target, LoadProgressCallback::Member selector);
    /// Lets the file be asked for again.
    void removeConfigFile(const std::string& filePath) { m_requestedFiles.erase(filePath); }
    /// Whether the loader thread has yet to read a file that was asked for.
    bool isReading()
    {
        const std::lock_guard lock(m_queueMutex);
        return m_results.size() < m_pending.size();
    }

private:
    /// A request, which never leaves the main thread.
    struct AsyncStruct {
        std::string filePath;
        std::string imagePath;
        std::string plistPath;
        bool autoLoadSpriteFile = false;
        engine::Ref<engine::Object> target;
        LoadProgressCallback callback;
    };

    /// What reading a file leaves for the main thread to do.
    struct DataInfo {
        /// Paths without ending.
        std::vector<std::string> sheets;
    };

    DataReaderHelper() = default;

    void startLoader();
    void stopLoader();
    void readFiles();
    std::optional<std::string> waitForFile();
    static DataInfo addDataFromJsonCache(std::string_view text, const std::string& filePath);

    void finishOneFile();
    std::optional<DataInfo> takeResult();
    static void loadSheets(const AsyncStruct& request, const DataInfo& info);
    float progress() const;

    std::set<std::string> m_requestedFiles;
    /// Results come in the order of their requests.
    std::deque<AsyncStruct> m_pending;
    std::size_t m_batchSize = 0;

    std::mutex m_queueMutex;
    std::condition_variable m_wakeLoader;
    std::deque<std::string> m_filesToRead;
    std::deque<DataInfo> m_results;
    bool m_quit = false;
    std::thread m_loader;
};
