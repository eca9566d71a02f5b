/*
 * Checks, creates and clears files below the writable path, and puts a copy of the packaged
 * version file there.
 */
#include "App/Support/WritableFiles.h"

#include "App/Support/JavaBridge.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"

using namespace engine;

bool isFileExist(const char* name)
{
    return name && files::exists(files::writablePath() + name);
}

void crMkdir(const char* path, const char* base)
{
    if (!path || !base)
        return;
    const std::string_view name = path;
    // Each slash ends one folder: "a/b/c.txt" creates base + "a/", then base + "a/b/". What
    // follows the last slash counts as the file name and gets no folder.
    for (auto slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1))
        CreateAndroidMkdir(std::string(base).append(name.substr(0, slash + 1)).c_str());
}

void deleteDownloadedResources()
{
    for (const char* folder : {"common/ani", "common/UIResource_HD", "common/map", "common/Audio"})
        deleteDirFile((files::writablePath() + folder).c_str());
}

void copyData(const char* /*unused*/)
{
    deleteDownloadedResources();

    const std::string source = files::packagedPath("common/version_lua.data");
    engine::log("---copyData----%s", source.c_str());
    // When the packaged file cannot be read, nothing is written.
    if (const auto bytes = files::read(source))
        files::write(files::writablePath() + "common/version_lua.ini", *bytes);
}
