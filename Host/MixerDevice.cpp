/*
 * Plays one piece of music and many short effects through SDL_mixer. Effects are loaded on first
 * use and kept by path, and each start gets an id that is noted against its mixer channel, which
 * is how stopEffect finds it again. If the device did not open, playEffect returns 0 and nothing
 * is played.
 */
#include "Host/MixerDevice.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume)
{
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

} // namespace

MixerDevice::MixerDevice() : m_open(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
{
    if (m_open)
        Mix_AllocateChannels(kChannels);
    else
        engine::log("no sound: %s", Mix_GetError());
}

MixerDevice::~MixerDevice()
{
    // Music and chunks have to be freed while the mixer is still open.
    m_music.reset();
    m_effects.clear();
    if (m_open)
        Mix_CloseAudio();
}

void MixerDevice::playMusic(const std::string& path, bool loop)
{
    if (!m_open)
        return;
    m_music.reset(Mix_LoadMUS(path.c_str()));
    // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel below counts repeats, so there 0
    // is once.
    if (!m_music || Mix_PlayMusic(m_music.get(), loop ? kForever : 1) != 0)
        engine::logError("cannot play %s: %s", path.c_str(), Mix_GetError());
}

void MixerDevice::stopMusic(bool releaseData)
{
    if (m_open)
        Mix_HaltMusic();
    if (releaseData)
        m_music.reset();
}

void MixerDevice::setMusicVolume(float volume)
{
    if (m_open)
        Mix_VolumeMusic(mixerVolume(volume));
}

unsigned MixerDevice::playEffect(const std::string& path, bool loop)
{
    if (!m_open)
        return 0;
    // A failed load stays in the map as null, so it is logged once and not tried again until
    // unloadEffect.
    const auto [effect, isNew] = m_effects.try_emplace(path);
    if (isNew) {
        effect->second.reset(Mix_LoadWAV(path.c_str()));
        if (!effect->second)
            engine::logError("cannot play %s: %s", path.c_str(), Mix_GetError());
    }
    const int channel = effect->second ? Mix_PlayChannel(kAnyChannel, effect->second.get(), loop ? kForever : 0) : -1;
    if (channel < 0)
        return 0;

    static unsigned lastId = 0; // across devices, since the game keeps ids through the background
    return m_effectOnChannel[channel] = ++lastId;
}

void MixerDevice::stopEffect(unsigned id)
{
    const auto channel = std::ranges::find(m_effectOnChannel, id);
    // Channels not yet used hold 0, so id 0 must not match. The id of an effect whose channel was
    // taken over finds nothing.
    if (id != 0 && channel != m_effectOnChannel.end())
        Mix_HaltChannel(static_cast<int>(channel - m_effectOnChannel.begin()));
}

void MixerDevice::setEffectsVolume(float volume)
{
    if (m_open)
        Mix_Volume(kAllChannels, mixerVolume(volume));
}

} // namespace host
