#include "KX/KXAnimationFactory.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/IO/PropertyList.h"
#include "KX/KXPath.h"

namespace KXEngine {

using namespace engine;

namespace {

/// Empty when the frames do not lie within the texture.
std::optional<KXFrameStrip> readStrip(const Dictionary& entry, Texture& texture)
{
    const int width = entry.integer("frameWidth");
    const int height = entry.integer("frameHeight");
    const int first = entry.integer("firstFrame");
    const int count = entry.integer("frameCount");
    if (width <= 0 || height <= 0 || first < 0 || count <= 0)
        return std::nullopt;
    const int cells =
        (static_cast<int>(texture.size().width) / width) * (static_cast<int>(texture.size().height) / height);
    if (count > cells - first)
        return std::nullopt;
    return KXFrameStrip{&texture, {width, height}, static_cast<unsigned>(first), static_cast<unsigned>(count)};
}

} // namespace

KXAnimation* KXAnimationFactory::generateAnimationFormPlist(int group, int index, int anchor)
{
    return generate("plist", group, index, anchor == EnumFrameAnchorFoot ? EnumFrameAnchorFoot : EnumFrameAnchorCenter);
}

KXAnimation* KXAnimationFactory::generateAnimationById(int id, int sub)
{
    return generate("id", id, sub, EnumFrameAnchorFoot);
}

KXAnimation* KXAnimationFactory::generateAnimationByIndex(int index, int sub)
{
    return generate("index", index, sub, EnumFrameAnchorFoot);
}

void KXAnimationFactory::forceRemoveUnusedAnimation()
{
    std::erase_if(m_sheets, [](const auto& entry) {
        const Texture* texture = textureCache().find(entry.second.imagePath);
        if (texture && texture->referenceCount() > 1)
            return false;
        textureCache().remove(entry.second.imagePath);
        return true;
    });
}

KXAnimation* KXAnimationFactory::generate(const char* folder, int file, int key, EnumFrameAnchor anchor)
{
    const KXString name = KXString("common/ani/") + folder + "/" + file + ".plist";
    const Sheet* sheet = findSheet(name.str());
    const Dictionary* animations = sheet ? sheet->list->dictionary("animations") : nullptr;
    const Dictionary* entry = animations ? animations->dictionary(std::to_string(key)) : nullptr;
    Texture* texture = entry ? textureCache().addImage(sheet->imagePath) : nullptr;
    if (!texture)
        return nullptr;

    std::optional<KXFrameStrip> strip = readStrip(*entry, *texture);
    if (!strip) {
        logError("%s: the frames of animation %d do not fit the image", name.getData(), key);
        return nullptr;
    }
    auto* animation = makeAutoreleased<KXAnimation>(std::move(*strip), anchor);
    animation->setFps(entry->number("fps"));
    return animation;
}

const KXAnimationFactory::Sheet* KXAnimationFactory::findSheet(const std::string& name)
{
    if (const auto known = m_sheets.find(name); known != m_sheets.end())
        return &known->second;

    const KXString* path = KXPath::getSingleton()->getResourceFile(nullptr, name.c_str());
    if (!path) {
        if (m_reportedMissing.insert(name).second)
            log("resource not found: %s", name.c_str());
        return nullptr;
    }
    const Ref<Dictionary> list = readPropertyList(path->str());
    if (!list)
        return nullptr;
    // By name and not beside the list, since an update may bring either file without the other.
    return &(m_sheets[name] = {list, KXString(name).getFilePath().str() + list->text("image")});
}

} // namespace KXEngine
