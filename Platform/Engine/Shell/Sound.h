#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Plays sound files, given by full path. Volumes are 0..1. Destroying the device silences it.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// An id above 0, or 0 when nothing plays.
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

/// Music and effects. The device opens on first use, and again after end(); the volumes outlive it.
class Sound {
public:
    using DeviceFactory = std::function<std::unique_ptr<SoundDevice>()>;

    /// Without one, sound goes to the app's Java side (docs/embedding.md).
    void setDeviceFactory(DeviceFactory factory);

    void playMusic(const std::string& path, bool loop) { device().playMusic(path, loop); }
    void stopMusic(bool releaseData) { device().stopMusic(releaseData); }
    unsigned playEffect(const std::string& path, bool loop = false) { return device().playEffect(path, loop); }
    void stopEffect(unsigned id) { device().stopEffect(id); }
    void unloadEffect(const std::string& path) { device().unloadEffect(path); }

    /// Clamped to 0..1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return m_musicVolume; }
    float effectsVolume() const { return m_effectsVolume; }

    void end() { m_device.reset(); }

private:
    SoundDevice& device();

    DeviceFactory m_factory;
    std::unique_ptr<SoundDevice> m_device;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

Sound& sound();

} // namespace engine
