/*
 * Opens a sound device on demand and keeps the volumes outside it, so that a device opened later
 * starts with them. Playing goes through device(), which uses the factory if one is set and
 * otherwise a device that forwards each call to static Java methods.
 */
#include "Engine/Shell/Sound.h"

#include "Engine/Shell/Java.h"

#include <algorithm>

namespace engine {
namespace {

/// Leaves the playing to the app.
class JavaSoundDevice : public SoundDevice {
public:
    ~JavaSoundDevice() override { tell("end", "()V", {}); }

    void playMusic(const std::string& path, bool loop) override
    {
        // Flags travel as ints, since java::Value has no bool.
        tell("playMusic", "(Ljava/lang/String;I)V", {path, int{loop}});
    }
    void stopMusic(bool releaseData) override { tell("stopMusic", "(I)V", {int{releaseData}}); }
    void setMusicVolume(float volume) override { tell("setMusicVolume", "(F)V", {volume}); }

    unsigned playEffect(const std::string& path, bool loop) override
    {
        // A missing or throwing Java method gives 0, the id for nothing playing.
        return static_cast<unsigned>(
            java::call({kClass, "playEffect", "(Ljava/lang/String;I)I"}, {path, int{loop}}, 0));
    }
    void stopEffect(unsigned id) override { tell("stopEffect", "(I)V", {static_cast<int>(id)}); }
    void unloadEffect(const std::string& path) override { tell("unloadEffect", "(Ljava/lang/String;)V", {path}); }
    void setEffectsVolume(float volume) override { tell("setEffectsVolume", "(F)V", {volume}); }

private:
    static constexpr const char* kClass = "submarine/engine/Sound";

    // The result is dropped, so a method that the app lacks is passed over silently.
    static void tell(const char* name, const char* signature, const java::Arguments& arguments)
    {
        java::invoke({kClass, name, signature}, arguments);
    }
};

// -0.5 gives 0 and 1.7 gives 1. NaN fails the comparison and gives 0 as well.
float clampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Sound& sound()
{
    static auto& instance = *new Sound; // the app's device may be gone by the time the process exits
    return instance;
}

void Sound::setDeviceFactory(DeviceFactory factory)
{
    // The old device is closed first, so the next use opens one from the new factory.
    end();
    m_factory = std::move(factory);
}

SoundDevice& Sound::device()
{
    if (!m_device) {
        m_device = m_factory ? m_factory() : std::make_unique<JavaSoundDevice>();
        m_device->setMusicVolume(m_musicVolume);
        m_device->setEffectsVolume(m_effectsVolume);
    }
    return *m_device;
}

void Sound::setMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    // Setting a volume does not open a device; device() applies the stored value later.
    if (m_device)
        m_device->setMusicVolume(m_musicVolume);
}

void Sound::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    if (m_device)
        m_device->setEffectsVolume(m_effectsVolume);
}

} // namespace engine
