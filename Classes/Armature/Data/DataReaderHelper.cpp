/*
 * Loads skeleton files with one background thread and finishes them in a scheduled method.
 * addDataFromFileAsync() notes the request in m_pending and queues its path; readFiles() reads and
 * decodes the file, files its records in the store and queues a result. finishOneFile() then pairs
 * that result with the oldest request, loads the sheets and reports progress. The pairing goes by
 * position alone, so each path must yield exactly one result, in the order of the requests.
 * m_queueMutex guards the path queue, the results and the quit flag, which both threads use.
 */
#include "Armature/Data/DataReaderHelper.h"

#include "Armature/Data/ByteData.h"
#include "Armature/Data/SkeletonFile.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

/// How a skeleton file is written, as its ending tells.
enum class ConfigType : int { Xml, Json, Binary };

ConfigType configTypeOf(std::string_view path)
{
    constexpr std::pair<std::string_view, ConfigType> kEndings[] = {{".xml", ConfigType::Xml},
                                                                    {".json", ConfigType::Json},
                                                                    {".ExportJson", ConfigType::Json},
                                                                    {".csb", ConfigType::Binary}};

    // Without a dot, rfind() returns npos, which min() turns into the path's length. The ending is
    // then empty, where substr() would have thrown.
    const std::string_view ending = path.substr(std::min(path.rfind('.'), path.size()));
    const auto* known = std::ranges::find(kEndings, ending, &std::pair<std::string_view, ConfigType>::first);
    // Any other ending, or none, counts as XML.
    return known == std::end(kEndings) ? ConfigType::Xml : known->second;
}

/// Only the JSON form is read: a file written otherwise gives nothing, and is reported like a damaged one.
ByteData readContent(const std::string& path)
{
    const std::optional<std::string> text = configTypeOf(path) == ConfigType::Json ? files::read(path) : std::nullopt;
    return text ? ByteData(reinterpret_cast<const unsigned char*>(text->data()), text->size()) : ByteData();
}

std::string_view textOf(const ByteData& content)
{
    // The parser is handed a real pointer even for no text at all.
    const char* text = reinterpret_cast<const char*>(content.getBytes());
    return text ? std::string_view(text, content.getSize()) : "";
}

std::string folderOf(const std::string& path)
{
    // The slash is kept: "a/b.json" gives "a/". Without a slash, npos + 1 wraps to 0 and the
    // folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

template <class T> std::optional<T> takeFront(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    // Moved out first, because pop_front() destroys the element.
    std::optional<T> front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

DataReaderHelper* DataReaderHelper::sharedDataReaderHelper()
{
    // Never destroyed, like the store; only its thread is ended with the process.
    static auto* const reader = new DataReaderHelper;
    return reader;
}

void DataReaderHelper::addDataFromFileAsync(const std::string& imagePath, const std::string& plistPath,
                                            const std::string& filePath, Object* target,
                                            LoadProgressCallback::Member selector)
{
    const LoadProgressCallback callback(target, selector);
    // A file that was requested before is not queued again. The caller hears the progress of the
    // current batch at once, which is 1 when nothing is pending.
    if (!m_requestedFiles.insert(filePath).second)
        return callback(progress());

    if (!m_loader.joinable())
        startLoader();
    // Tested before the push, so that only the first request of a batch schedules the method.
    if (m_pending.empty())
        schedule(&DataReaderHelper::finishOneFile);
    const bool autoLoad = ArmatureDataManager::sharedArmatureDataManager()->isAutoLoadSpriteFile();
    // The request is stored before its path is queued, so a result can never arrive without a
    // request to match it.
    m_pending.push_back({filePath, imagePath, plistPath, autoLoad, target, callback});
    ++m_batchSize;

    const std::lock_guard lock(m_queueMutex);
    m_filesToRead.push_back(filePath);
    m_wakeLoader.notify_one();
}

void DataReaderHelper::startLoader()
{
    m_loader = std::thread(&DataReaderHelper::readFiles, this);
    // Runs at exit, because destroying a std::thread that is still joinable ends the program, and
    // the loader would otherwise wait forever. startLoader() runs only while no thread exists, so
    // this is registered once.
    std::atexit([] { sharedDataReaderHelper()->stopLoader(); });
}

void DataReaderHelper::stopLoader()
{
    {
        const std::lock_guard lock(m_queueMutex);
        // Set under the lock, so the loader cannot miss the change between testing its condition
        // and going to sleep.
        m_quit = true;
    }
    m_wakeLoader.notify_one();
    m_loader.join();
}

void DataReaderHelper::readFiles()
{
    while (const std::optional<std::string> path = waitForFile()) {
        // Reading and decoding happen without the queue lock, so new requests can be queued
        // meanwhile.
        const ByteData content = readContent(*path);
        DataInfo info = addDataFromJsonCache(textOf(content), *path);

        const std::lock_guard lock(m_queueMutex);
        // Pushed only after the records are in the store, so they can be found by the time the
        // result is taken. A file that failed pushes an empty result, which keeps results and
        // requests in step.
        m_results.push_back(std::move(info));
    }
}

std::optional<std::string> DataReaderHelper::waitForFile()
{
    std::unique_lock lock(m_queueMutex);
    // The condition also covers paths queued before the wait began, and wake-ups without cause.
    m_wakeLoader.wait(lock, [this] { return m_quit || !m_filesToRead.empty(); });
    // Quitting comes first: paths still in the queue are left unread.
    return m_quit ? std::nullopt : takeFront(m_filesToRead);
}

DataReaderHelper::DataInfo DataReaderHelper::addDataFromJsonCache(std::string_view text, const std::string& filePath)
{
    std::optional<SkeletonFile> file = decodeSkeletonFile(text, folderOf(filePath));
    if (!file) {
        logError("cannot read the skeleton file %s", filePath.c_str());
        return {};
    }
    ArmatureDataManager& store = *ArmatureDataManager::sharedArmatureDataManager();
    for (const ArmatureData* armature : file->armatures)
        store.addArmatureData(armature->name, armature, filePath);
    for (const AnimationData* animation : file->animations)
        store.addAnimationData(animation->name, animation, filePath);
    for (const TextureData* texture : file->textures)
        store.addTextureData(texture->name, texture, filePath);
    return {std::move(file->sheets)};
}

std::optional<DataReaderHelper::DataInfo> DataReaderHelper::takeResult()
{
    const std::lock_guard lock(m_queueMutex);
    return takeFront(m_results);
}

void DataReaderHelper::finishOneFile()
{
    const std::optional<DataInfo> info = takeResult();
    // Nothing has been read yet, so the request stays pending until a later call. Each call
    // finishes one file at most.
    if (!info)
        return;
    // Taken off the queue before progress() is called, so that this file counts as done.
    const AsyncStruct request = *takeFront(m_pending);

    // A file that was unloaded while it was being read has filed its records for nobody.
    if (m_requestedFiles.contains(request.filePath))
        loadSheets(request, *info);
    else
        ArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(request.filePath);

    // The callback may request more files. The queue is tested only afterwards, so in that case
    // the batch goes on and the schedule stays.
    request.callback(progress());
    if (m_pending.empty()) {
        m_batchSize = 0;
        unschedule(&DataReaderHelper::finishOneFile);
    }
}

void DataReaderHelper::loadSheets(const AsyncStruct& request, const DataInfo& info)
{
    ArmatureDataManager& store = *ArmatureDataManager::sharedArmatureDataManager();
    // No skeleton file is named here, so this sheet is noted under the empty path and not under
    // the request's file.
    if (!request.imagePath.empty() && !request.plistPath.empty())
        store.addSpriteFrameFromFile(request.plistPath, request.imagePath);
    if (!request.autoLoadSpriteFile)
        return;
    for (const std::string& sheet : info.sheets)
        store.addSpriteFrameFromFile(sheet + ".plist", sheet + ".pn", request.filePath);
}

float DataReaderHelper::progress() const
{
    // With 4 files in the batch and 3 still pending this gives 0.25. An empty queue is answered
    // first, as the batch size may then be 0 and cannot be divided by.
    return m_pending.empty() ? 1 : static_cast<float>(m_batchSize - m_pending.size()) / static_cast<float>(m_batchSize);
}
