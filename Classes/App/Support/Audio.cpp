/*
 * Resolves sound names to paths and passes them to the engine's sound device, subject to separate
 * switches for music and effects. The last music name is shared state: it outlives both the switch
 * and a stay in the background, and playLastBackgroudMusc() starts from it.
 */
#include "App/Support/Audio.h"

#include "App/Support/Resources.h"
#include "App/Support/WidgetSounds.h"
#include "Engine/Shell/Sound.h"
#include "KX/KXInputStream.h"
#include "KX/KXOutputStream.h"

using namespace engine;

namespace {

constexpr const char* kAudioFolder = "common/Audio/";
/// Volume files hold tenths.
constexpr int kDefaultVolumeTenths = 5;

bool ableBackgroundMusic = true;
bool ableEffectMusic = true;
std::string strBackgroudMusic;

std::string soundPath(const char* name)
{
    return name && *name ? resourcePath(kAudioFolder + std::string(name)) : "";
}

} // namespace

void playBackgroundMusic(const char* name, bool loop)
{
    if (!name || !*name)
        return;
    // Stored before the switch is checked, so music requested while it is off starts once it is
    // turned on. The temporary copy matters because `name` may point into this very string.
    strBackgroudMusic = std::string(name);
    if (!ableBackgroundMusic)
        return;
    if (const std::string path = soundPath(strBackgroudMusic.c_str()); !path.empty())
        sound().playMusic(path, loop);
}

void playLastBackgroudMusc()
{
    // Loops even if the music was first played once. With no name remembered, nothing happens.
    playBackgroundMusic(strBackgroudMusic.c_str(), true);
}

void stopBackgroundMusic(bool releaseData)
{
    sound().stopMusic(releaseData);
}

void setBackGroundMusicEnable(bool enabled)
{
    ableBackgroundMusic = enabled;
    if (enabled)
        playLastBackgroudMusc();
    else
        stopBackgroundMusic(true);
}

unsigned playEffectMusic(const char* name, bool loop)
{
    const std::string path = ableEffectMusic ? soundPath(name) : "";
    return path.empty() ? 0 : sound().playEffect(path, loop);
}

void stopEffect(unsigned id)
{
    sound().stopEffect(id);
}

// Affects effects started from now on; those already playing are not stopped here.
void setEffectMusicEnable(bool enabled)
{
    ableEffectMusic = enabled;
    setWidgetSoundsEnabled(enabled);
}

bool isMusicExist(const char* name)
{
    return name && !optionalResourcePath(kAudioFolder + std::string(name)).empty();
}

void setBackgroundMusicVolume(float volume)
{
    sound().setMusicVolume(volume);
}

float getBackgroundMusicVolume()
{
    return sound().musicVolume();
}

void setEffectsVolume(float volume)
{
    sound().setEffectsVolume(volume);
}

float getEffectsVolume()
{
    return sound().effectsVolume();
}

float InitMusicVolume(const char* path)
{
    int tenths = kDefaultVolumeTenths;
    if (path) {
        // An empty or missing file keeps the default. A stored 7 gives 0.7, and the value is
        // written back either way; a null path gives 0.5 and touches no file.
        if (KXInputStream stored{KXString(path)}; stored.getSize() > 0)
            tenths = stored.readInt();
        KXOutputStream stream;
        stream.writeInt(tenths);
        stream.saveToFile(path);
    }
    return static_cast<float>(tenths) / 10;
}
