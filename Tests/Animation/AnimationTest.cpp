/*
 * Makes small animation files and maps, so that a test can state its data in code. The JSON
 * helpers return text that nests: tracks go into movements, and movements and bones into the
 * skeleton that writeSkeleton() puts on disk with its sheet and frame list. build() also loads the
 * skeleton and returns an armature, writeFrames() makes an animation from a strip of frames, and
 * showMap() needs no file at all.
 */
#include "Animation/AnimationTest.h"

#include "Armature/Data/ArmatureDataManager.h"

using namespace engine;

namespace {

// The elements have to be JSON already, as nothing is quoted here. No elements give [], and a and
// b give [a,b].
std::string arrayJson(const std::vector<std::string>& elements)
{
    std::string text;
    for (const std::string& element : elements)
        text += (text.empty() ? "" : ",") + element;
    return "[" + text + "]";
}

// The $ is a placeholder that writeSkeleton() replaces with the skeleton's name. The contour runs
// from -10 to 10 both ways, which is the 20 by 20 size of each picture on the sheet.
std::string textureJson(const std::string& image)
{
    return R"({"name":"$_)" + image + R"(","pX":0.5,"pY":0.5,"contour_data":[{"vertex":[
        {"x":-10,"y":-10},{"x":10,"y":-10},{"x":10,"y":10},{"x":-10,"y":10}]}]})";
}

} // namespace

// The extra text goes in right behind the name, so it has to be empty or begin with a comma:
// ,"x":40 on the bone body gives {"name":"body","x":40}.
std::string boneJson(const std::string& name, const std::string& more)
{
    return R"({"name":")" + name + '"' + more + "}";
}

// Each image becomes one display, in the order given. In a skeleton from writeSkeleton() the
// images have to be red or blue, the only two that its frame list names.
std::string spriteBoneJson(const std::string& name, const std::vector<std::string>& images, const std::string& more)
{
    std::vector<std::string> displays;
    for (const std::string& image : images)
        displays.push_back(R"({"name":"$_)" + image + R"(.png","skin_data":[{"kX":0,"kY":0}]})");
    return boneJson(name, R"(,"display_data":)" + arrayJson(displays) + more);
}

// The keys are objects parted by commas, without the brackets, which are added here. Further
// members go behind the array and bring their own leading comma.
std::string trackJson(const std::string& bone, const std::string& keys, const std::string& more)
{
    return R"({"name":")" + bone + R"(","frame_data":[)" + keys + "]" + more + "}";
}

std::string movementJson(const std::string& name, int duration, bool loops, const std::vector<std::string>& tracks,
                         const std::string& more)
{
    return R"({"name":")" + name + R"(","dr":)" + std::to_string(duration) + R"(,"lp":)" + (loops ? "true" : "false") +
           R"(,"mov_bone_data":)" + arrayJson(tracks) + more + "}";
}

// Every value is written as a string, numbers too. Nothing is escaped, so names and values must
// not contain & or <.
std::string dictionaryXml(const PropertyList& entries)
{
    std::string xml = "<dict>";
    for (const auto& [name, values] : entries) {
        xml += "<key>" + name + "</key><dict>";
        for (const auto& [key, value] : values)
            xml += "<key>" + key + "</key><string>" + value + "</string>";
        xml += "</dict>";
    }
    return xml + "</dict>";
}

std::string propertyListXml(const std::string& rootDictionary)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + rootDictionary + "</plist>";
}

AnimationTest::AnimationTest()
{
    director().runScene(makeAutoreleased<Scene>());
}

// Writes the sheet, its frame list and then the skeleton that refers to them, and returns the
// result of that last write, which build() hands to the loader. The version goes in unquoted, so
// it has to be valid JSON as it stands.
std::string AnimationTest::writeSkeleton(const std::string& name, const std::vector<std::string>& bones,
                                         const std::vector<std::string>& movements, const std::string& version)
{
    const std::string stem = "common/ani/armature/" + name + "/" + name;

    Image sheet(40, 20, kRed);
    // Paints columns 20 to 39 of each row, which leaves the left half red, to match the two frames
    // listed below.
    for (int y = 0; y < 20; ++y)
        std::fill_n(&sheet.at(20, y), 20, kBlue);
    writeImage(stem + "0.pn", sheet);
    const PropertyList frames{{name + "_red.png", {{"x", "0"}, {"y", "0"}, {"width", "20"}, {"height", "20"}}},
                              {name + "_blue.png", {{"x", "20"}, {"y", "0"}, {"width", "20"}, {"height", "20"}}}};
    writeFile(stem + "0.plist", propertyListXml("<dict><key>frames</key>" + dictionaryXml(frames) + "</dict>"));

    std::string json = R"({"armature_data":[{"name":"$","version":)" + version + R"(,"bone_data":)" + arrayJson(bones) +
                       R"(}],"animation_data":[{"name":"$","mov_data":)" + arrayJson(movements) +
                       R"(}],"texture_data":)" + arrayJson({textureJson("red"), textureJson("blue")}) +
                       R"(,"config_file_path":["$0.plist"]})";
    // Reaches the placeholders in the caller's bones and movements too. Each search starts again
    // from the front, so a name with a $ in it would keep the loop going for ever.
    for (std::size_t at; (at = json.find('$')) != std::string::npos;)
        json.replace(at, 1, name);
    return writeFile(stem + ".ExportJson", json);
}

std::string AnimationTest::writeUnit(const std::string& name)
{
    // The movement lasts 30 frames counted from 0, so its last key is at 29. In the later keys x
    // equals the frame, 10 at 10 and 29 at 29.
    const std::string hit = R"({"fi":0},{"fi":10,"x":10,"evt":"bang"},{"fi":29,"x":29})";
    return writeSkeleton(name, {spriteBoneJson("body", {"red"}, R"(,"x":40)")},
                         {movementJson("idle", 30, true, {trackJson("body", R"({"fi":0},{"fi":29})")}),
                          movementJson("hit", 30, false, {trackJson("body", hit)}),
                          movementJson("gone", 30, false, {trackJson("body", R"({"dI":-1})")})});
}

// Loading is asynchronous, so this waits for the listener's call before it makes the armature,
// which finds its data by name.
Ref<Armature> AnimationTest::build(const std::string& name, const std::vector<std::string>& bones,
                                   const std::vector<std::string>& movements, const std::string& version)
{
    const auto loaded = makeRef<Listener>();
    ArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfoAsync(
        writeSkeleton(name, bones, movements, version), loaded, &Listener::hear);
    // An ASSERT would return without a value, which this method cannot do. After a failure here
    // the test goes on and the armature is still made.
    EXPECT_TRUE(await([&] { return loaded->calls > 0; }));
    return makeRef<Armature>(name);
}

void AnimationTest::writeFrames(const std::string& folder, int file, int key, Size frameSize, int frameCount)
{
    const std::string name = std::to_string(file);
    // Fractions are cut off once, so the image and the list agree on the size. The frames lie side
    // by side: four of 10 by 20 need an image of 40 by 20.
    const int width = static_cast<int>(frameSize.width);
    const int height = static_cast<int>(frameSize.height);
    const PropertyList animations{{std::to_string(key),
                                   {{"frameWidth", std::to_string(width)},
                                    {"frameHeight", std::to_string(height)},
                                    {"frameCount", std::to_string(frameCount)}}}};
    writeImage("common/ani/" + folder + "/" + name + ".pn", Image(width * frameCount, height, kRed));
    writeFile("common/ani/" + folder + "/" + name + ".plist",
              propertyListXml("<dict><key>image</key><string>" + name + ".pn</string><key>animations</key>" +
                              dictionaryXml(animations) + "</dict>"));
}

// The first row sets the number of columns, so there has to be one, and the others need the same
// length. Cells are stored row by row: with three columns, column 1 of row 2 is cell 2 * 3 + 1 =
// 7.
KXMainScene* AnimationTest::showMap(const std::vector<std::string>& rows)
{
    KXTileMapData data;
    data.columns = static_cast<int>(rows.front().size());
    data.rows = static_cast<int>(rows.size());
    data.tileSize = {kCell, kCell};
    KXTileMapData::Layer& mask = data.layers.emplace_back();
    mask.name = "mask";
    for (const std::string& row : rows) {
        for (const char cell : row)
            mask.cells.push_back(cell == '#');
    }
    auto* map = makeAutoreleased<KXMainScene>();
    map->setMap(makeRef<KXTileMap>(std::move(data)));
    scene().addChild(map);
    return map;
}
