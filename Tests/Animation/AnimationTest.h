#pragma once

#include "Armature/Skeleton/Armature.h"
#include "KX/KXMainScene.h"
#include "Support/EngineTest.h"

#include <map>

// Builders of skeleton JSON. `more` is further members, each after a comma.

std::string boneJson(const std::string& name, const std::string& more = "");
/// A bone that shows the frames of the test sheet with those names: "red", "blue", or one that it lacks.
std::string spriteBoneJson(const std::string& name, const std::vector<std::string>& images,
                           const std::string& more = "");
std::string trackJson(const std::string& bone, const std::string& keys, const std::string& more = "");
std::string movementJson(const std::string& name, int duration, bool loops, const std::vector<std::string>& tracks,
                         const std::string& more = "");

using PropertyList = std::map<std::string, std::map<std::string, std::string>>;
/// The dictionary element of a property list with two levels.
std::string dictionaryXml(const PropertyList& entries);
std::string propertyListXml(const std::string& rootDictionary);

/// Writes skeletons, frame animations and maps of its own into the writable root, and runs an empty scene.
class AnimationTest : public EngineTest {
public:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kBlue{0, 0, 255};
    static constexpr int kCell = 32;

    AnimationTest();

    /// Its sheet holds "<name>_red" and "<name>_blue": squares of 20 around their pivot, with a contour to match.
    /// "$" in the JSON stands for the name. Gives the path of the file.
    std::string writeSkeleton(const std::string& name, const std::vector<std::string>& bones,
                              const std::vector<std::string>& movements, const std::string& version = "1.1");
    /// A red "body" at (40, 0), with the movements "idle", which loops, and "hit", which raises "bang" at frame 10
    /// while it moves right by a point a frame. Both last 30 frames.
    std::string writeUnit(const std::string& name);
    /// Writes and loads a skeleton, and makes an armature of it that is not entered.
    engine::Ref<Armature> build(const std::string& name, const std::vector<std::string>& bones,
                                const std::vector<std::string>& movements, const std::string& version = "1.1");

    /// Red frames at "common/ani/<folder>/<file>.plist".
    void writeFrames(const std::string& folder, int file, int key, engine::Size frameSize, int frameCount);
    /// A map in the scene; "#" is a blocked cell.
    KXMainScene* showMap(const std::vector<std::string>& rows);
    engine::Scene& scene() const { return *engine::director().runningScene(); }
};

/// Counts the calls of a hook, and may do something in them.
struct Listener : engine::Object {
    void hear()
    {
        ++calls;
        if (action)
            action();
    }

    int calls = 0;
    std::function<void()> action;
};
