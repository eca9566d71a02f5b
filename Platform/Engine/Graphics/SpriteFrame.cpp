/*
 * Turns sprite sheet lists into frames that can be found by name. One map leads from a frame name
 * to the entries that carry it, in order of loading, the other from a sheet's full path to the
 * names it brought. Adding a sheet fills both, and removing it walks the second to clean the
 * first, so the two must change together.
 */
#include "Engine/Graphics/SpriteFrame.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/PropertyList.h"

namespace engine {
namespace {

SpriteFrame readFrame(const Dictionary& entry, Texture* texture)
{
    const Rect rect(entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height"));
    // A list without a source size describes an untrimmed picture, whose size is that of its
    // rectangle.
    return {texture,
            rect,
            {entry.number("offsetX"), entry.number("offsetY")},
            {entry.number("sourceWidth", rect.size.width), entry.number("sourceHeight", rect.size.height)}};
}

} // namespace

SpriteFrameCache& spriteFrameCache()
{
    static auto& instance = *new SpriteFrameCache;
    return instance;
}

bool SpriteFrameCache::addSheet(const std::string& listPath, const std::string& imagePath)
{
    const std::string sheet = files::fullPath(listPath);
    if (m_sheets.contains(sheet))
        return true;

    const Ref<Dictionary> list = readPropertyList(listPath);
    if (!list)
        return false;
    const Dictionary* frames = list->dictionary("frames");
    if (!frames) {
        logError("not a sprite sheet: %s", listPath.c_str());
        return false;
    }
    // Both maps are still untouched here, so a list or image that fails leaves the cache as it
    // was.
    Texture* texture = textureCache().addImage(imagePath);
    if (!texture)
        return false;

    std::vector<std::string>& names = m_sheets[sheet];
    for (const auto& [name, value] : *frames) {
        if (const auto* entry = dynamic_cast<const Dictionary*>(value.get())) {
            m_frames[name].push_back({sheet, readFrame(*entry, texture)});
            names.push_back(name);
        }
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& listPath)
{
    // The path is tried as given first: fullPath() finds nothing once the file has gone, yet its
    // sheet can still be removed.
    const auto sheet = m_sheets.find(m_sheets.contains(listPath) ? listPath : files::fullPath(listPath));
    if (sheet == m_sheets.end())
        return;
    for (const std::string& name : sheet->second) {
        std::vector<Entry>& entries = m_frames[name];
        std::erase_if(entries, [&](const Entry& entry) { return entry.sheet == sheet->first; });
        // find() takes the last entry of a list without a check, so no empty list may stay.
        if (entries.empty())
            m_frames.erase(name);
    }
    m_sheets.erase(sheet);
}

void SpriteFrameCache::removeAll()
{
    m_frames.clear();
    m_sheets.clear();
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    const auto entries = m_frames.find(name);
    return entries != m_frames.end() ? &entries->second.back().frame : nullptr;
}

} // namespace engine
