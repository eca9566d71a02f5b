/*
 * Declares the sound device that owns the SDL_mixer connection along with the music and effects
 * loaded through it. Loaded data sits in unique_ptrs that free it with the matching mixer call.
 */
#pragma once

#include "Engine/Shell/Sound.h"

#include <SDL_mixer.h>

#include <array>
#include <map>

namespace host {

/// Sound through SDL2_mixer. A missing device is logged, and the game goes on in silence.
class MixerDevice : public engine::SoundDevice {
public:
    MixerDevice();
    ~MixerDevice() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void setMusicVolume(float volume) override;

    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void unloadEffect(const std::string& path) override { m_effects.erase(path); }
    void setEffectsVolume(float volume) override;

private:
    static constexpr int kChannels = 24;

    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    bool m_open = false;
    std::unique_ptr<Mix_Music, Free> m_music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> m_effects;
    // Id of the effect last started on each channel, 0 if none was. It is not cleared when the
    // effect ends, only overwritten by the next.
    std::array<unsigned, kChannels> m_effectOnChannel{};
};

} // namespace host
