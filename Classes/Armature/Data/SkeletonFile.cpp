/*
 * Turns the JSON text of a skeleton file into armature, animation and texture records and a list
 * of sheet paths. A Decoder carries the folder, the content scale and the version of the armature
 * read last, and its methods descend from armature to bone to display, and from animation to
 * movement to track to key frame. Because animations are decoded by that remembered version, the
 * armatures have to be read first. Absent or mistyped fields take defaults, so only text that
 * fails to parse is refused. Tracks of older versions are brought to the newer form after their
 * key frames are read.
 */
#include "Armature/Data/SkeletonFile.h"

#include "Armature/Data/DictionaryHelper.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <span>

using namespace engine;

namespace {

using Json = DictionaryHelper::Json;

// The helper is built on the first call of shareHelper, so this reference does not depend on the
// order in which source files set up their globals.
const DictionaryHelper& helper = *DictionaryHelper::shareHelper();

// Playback multiplies these and searches the key frames by the result, which must stay a number that an int can hold.
constexpr int kMostFrames = 100'000;
constexpr float kGreatestFactor = 100;

int frameCountOf(const Json& object, const char* key, int fallback = 0)
{
    // A count of -5 becomes 0 and one of 250000 becomes 100000. The fallback passes through the
    // same limits.
    return std::clamp(helper.getIntValue_json(object, key, fallback), 0, kMostFrames);
}

float factorOf(const Json& object, const char* key, float fallback)
{
    // The limit holds on both sides of zero: 250 becomes 100 and -250 becomes -100.
    return std::clamp(helper.getFloatValue_json(object, key, fallback), -kGreatestFactor, kGreatestFactor);
}

// The span points into the parsed document and must not outlive it. A member that is absent or no
// array gives an empty span, so callers can loop without a check.
std::span<const Json> elementsOf(const Json& object, const char* key)
{
    const Json& array = helper.getSubDictionary_json(object, key);
    return array.IsArray() ? std::span<const Json>(array.Begin(), array.Size()) : std::span<const Json>();
}

/// The oldest files give each key frame a length instead of an id, so the track lacks the key at its end.
void numberFrames(std::vector<FrameData>& frames)
{
    // An empty track has no last key to copy, and back() on it would be undefined.
    if (frames.empty())
        return;
    int elapsed = 0;
    for (FrameData& frame : frames) {
        frame.frameId = elapsed;
        // Lengths of 5, 3 and 2 give the ids 0, 5 and 8, and the closing key gets 10. Capping at
        // each step keeps the sum from overflowing however many frames there are.
        elapsed = std::min(elapsed + frame.duration, kMostFrames);
    }
    FrameData closing;
    closing.copy(frames.back());
    // Set after the copy, so that the closing key marks the end of the track and not the start of
    // its last frame.
    closing.frameId = elapsed;
    frames.push_back(std::move(closing));
}

/// Old files keep skews within -π..π, so a step of more than half a turn means a short one across the seam.
void unwrapSkews(std::vector<FrameData>& frames)
{
    // Runs from the end to the start, so each key is compared with a later one that has already
    // been adjusted; the last key keeps its value. The test comes before the decrement, so tracks
    // of no or one key skip the loop.
    for (std::size_t later = frames.size(); later-- > 1;) {
        for (const auto skew : {&BaseData::skewX, &BaseData::skewY}) {
            const float step = frames[later].*skew - frames[later - 1].*skew;
            // Skews of 3 and then -3 make a step of -6. The earlier one becomes 3 - 2π, about
            // -3.28, and the step shrinks to about 0.28.
            if (std::abs(step) > kPi)
                frames[later - 1].*skew += std::copysign(2 * kPi, step);
        }
    }
}

ContourData decodeContour(const Json& json)
{
    ContourData contour;
    for (const Json& vertex : elementsOf(json, "vertex"))
        contour.addVertex({helper.getFloatValue_json(vertex, "x"), helper.getFloatValue_json(vertex, "y")});
    // Reversing the list turns the winding of the contour round from that in the file.
    std::ranges::reverse(contour.vertices);
    return contour;
}

// Sizes, pivots and contours are taken as the file gives them, without the content scale, so this
// needs nothing from the Decoder.
Ref<TextureData> decodeTexture(const Json& json)
{
    auto texture = makeRef<TextureData>();
    texture->name = helper.getStringValue_json(json, "name");
    texture->size = {helper.getFloatValue_json(json, "width"), helper.getFloatValue_json(json, "height")};
    texture->pivot = {helper.getFloatValue_json(json, "pX"), helper.getFloatValue_json(json, "pY")};
    for (const Json& contour : elementsOf(json, "contour_data"))
        texture->addContourData(decodeContour(contour));
    return texture;
}

/// Decodes what depends on the file's folder, scale or version.
class Decoder {
public:
    Decoder(std::string folder, float contentScale) : m_folder(std::move(folder)), m_contentScale(contentScale) {}

    /// The armature's version holds for everything decoded after it.
    Ref<ArmatureData> armature(const Json& json)
    {
        auto data = makeRef<ArmatureData>();
        data->name = helper.getStringValue_json(json, "name");
        // Stored before the bones are read, since readPose decides by it whether colours count. An
        // armature without a version sets the default again instead of inheriting that of the one
        // before. After several armatures, the last one's version governs the animations.
        m_version = data->dataVersion = helper.getFloatValue_json(json, "version", DataVersion::kDefault);
        for (const Json& entry : elementsOf(json, "bone_data"))
            data->addBoneData(bone(entry));
        return data;
    }

    Ref<AnimationData> animation(const Json& json) const
    {
        auto data = makeRef<AnimationData>();
        data->name = helper.getStringValue_json(json, "name");
        for (const Json& entry : elementsOf(json, "mov_data"))
            data->addMovement(movement(entry));
        return data;
    }

private:
    void readPlacement(const Json& json, float defaultSkew, BaseData& pose) const
    {
        // Only the position takes the content scale: an x of 40 at a scale of 0.5 becomes 20.
        // Skews and scale factors are kept as they are.
        pose.x = helper.getFloatValue_json(json, "x") * m_contentScale;
        pose.y = helper.getFloatValue_json(json, "y") * m_contentScale;
        pose.skewX = helper.getFloatValue_json(json, "kX", defaultSkew);
        pose.skewY = helper.getFloatValue_json(json, "kY", defaultSkew);
        // A scale that is left out must read as 1, since 0 would shrink the part to nothing.
        pose.scaleX = helper.getFloatValue_json(json, "cX", 1);
        pose.scaleY = helper.getFloatValue_json(json, "cY", 1);
    }

    void readPose(const Json& json, BaseData& pose) const
    {
        readPlacement(json, 0, pose);
        pose.zOrder = helper.getIntValue_json(json, "z");

        const Json& color = helper.getSubDictionary_json(json, "color");
        // Both are needed: files below the colour version have their colours ignored even when
        // present, and newer ones may leave them out.
        pose.usesColor = m_version >= DataVersion::kColor && color.IsObject();
        if (pose.usesColor) {
            // A channel left out reads as 255, so a colour that gives only "a" changes nothing but
            // the opacity.
            const auto channel = [&](const char* key) { return helper.getIntValue_json(color, key, 255); };
            pose.setColor({channel("r"), channel("g"), channel("b"), channel("a")});
        }
    }

    Ref<BoneData> bone(const Json& json) const
    {
        auto data = makeRef<BoneData>();
        readPose(json, *data);
        data->name = helper.getStringValue_json(json, "name");
        data->parentName = helper.getStringValue_json(json, "parent");
        for (const Json& entry : elementsOf(json, "display_data"))
            data->addDisplayData(display(entry));
        return data;
    }

    Ref<DisplayData> display(const Json& json) const
    {
        // Not 0: files that leave a skin's skews out were drawn to suit this.
        constexpr float kDefaultSkinSkew = 1;

        // A missing code reads as 0, which is Sprite. The enum has int as its fixed type, so the
        // cast is defined for any code a file holds.
        const auto type = static_cast<DisplayType>(helper.getIntValue_json(json, "displayType"));
        if (type == DisplayType::Armature) {
            auto data = makeRef<ArmatureDisplayData>();
            data->name = helper.getStringValue_json(json, "name");
            return data;
        }
        if (type == DisplayType::Particles) {
            auto data = makeRef<ParticleDisplayData>();
            data->name = m_folder + helper.getStringValue_json(json, "plist");
            return data;
        }
        // An unknown code is kept on a sprite record, which then shows nothing.
        auto data = makeRef<SpriteDisplayData>(type);
        if (type != DisplayType::Sprite)
            return data;
        data->name = helper.getStringValue_json(json, "name");
        // Only the first skin counts. Without one, the record keeps the defaults of BaseData and
        // the default skew above is not applied.
        const Json& skin = helper.getSubDictionary_json(json, "skin_data", 0);
        if (skin.IsObject())
            readPlacement(skin, kDefaultSkinSkew, data->skin);
        return data;
    }

    MovementData movement(const Json& json) const
    {
        MovementData data;
        data.name = helper.getStringValue_json(json, "name");
        data.loop = helper.getBooleanValue_json(json, "lp", true);
        data.duration = frameCountOf(json, "dr");
        data.durationTo = frameCountOf(json, "to");
        data.durationTween = frameCountOf(json, "drTW");
        data.tweenEasing = static_cast<TweenType>(helper.getIntValue_json(json, "twE"));
        // The speed factor is read only for a movement that states its duration; otherwise the
        // record's own default stays.
        if (helper.checkObjectExist_json(json, "dr"))
            data.scale = factorOf(json, "sc", 1);
        for (const Json& entry : elementsOf(json, "mov_bone_data"))
            data.addMovementBoneData(track(entry));
        return data;
    }

    MovementBoneData track(const Json& json) const
    {
        MovementBoneData data;
        data.name = helper.getStringValue_json(json, "name");
        data.delay = factorOf(json, "dl", 0);
        for (const Json& entry : elementsOf(json, "frame_data"))
            data.addFrameData(frame(entry));
        // Both repairs need the complete track, as they work from neighbouring keys or running
        // sums, so they wait until the loop is done.
        if (m_version < DataVersion::kUnwrappedSkews)
            unwrapSkews(data.frames);
        if (m_version < DataVersion::kRelativeFrames)
            numberFrames(data.frames);
        return data;
    }

    FrameData frame(const Json& json) const
    {
        FrameData data;
        readPose(json, data);
        data.tweenEasing = static_cast<TweenType>(helper.getIntValue_json(json, "twE"));
        data.displayIndex = helper.getIntValue_json(json, "dI");
        data.blend.source = helper.getIntValue_json(json, "bd_src", Blend::kOne);
        data.blend.destination = helper.getIntValue_json(json, "bd_dst", Blend::kOneMinusSourceAlpha);
        data.isTween = helper.getBooleanValue_json(json, "tweenFrame", true);
        data.event = helper.getStringValue_json(json, "evt");
        // Old files give a length, and a key without one lasts 1 frame; numberFrames later turns
        // the lengths into ids. Newer files give the id itself, which may be negative.
        if (m_version < DataVersion::kRelativeFrames)
            data.duration = frameCountOf(json, "dr", 1);
        else
            data.frameId = std::clamp(helper.getIntValue_json(json, "fi"), -kMostFrames, kMostFrames);
        for (int i = 0; i < helper.getArrayCount_json(json, "twEP"); ++i)
            data.easingParams.push_back(helper.getFloatValueFromArray_json(json, "twEP", i));
        return data;
    }

    std::string m_folder;
    float m_contentScale;
    float m_version = 0;
};

} // namespace

std::optional<SkeletonFile> decodeSkeletonFile(std::string_view json, const std::string& folder)
{
    rapidjson::Document root;
    // The iterative parser does not recurse for nested values, so deeply nested text cannot
    // exhaust the call stack of the thread that reads it.
    if (root.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size()).HasParseError())
        return std::nullopt;

    // A root that is valid JSON but no object gets past the parse: each lookup in it misses, and
    // the result is an empty file rather than nothing.
    Decoder decoder(folder, helper.getFloatValue_json(root, "content_scale", 1));
    SkeletonFile file;
    // Must come before the animations, which are decoded by the version that this loop leaves in
    // the decoder.
    for (const Json& entry : elementsOf(root, "armature_data"))
        file.armatures.push_back(decoder.armature(entry));
    for (const Json& entry : elementsOf(root, "animation_data"))
        file.animations.push_back(decoder.animation(entry));
    for (const Json& entry : elementsOf(root, "texture_data"))
        file.textures.push_back(decodeTexture(entry));
    // The null fallback ends the loop at the end of the array or at the first entry that is not a
    // string. With the folder "a/", the entry "hero0.plist" becomes "a/hero0".
    for (int i = 0; const char* sheet = helper.getStringValueFromArray_json(root, "config_file_path", i, nullptr); ++i)
        file.sheets.push_back(folder + DisplayData::changeDisplayToTexture(sheet));
    return file;
}
