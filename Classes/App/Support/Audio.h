#pragma once

// Music and effects, named relative to "common/Audio/". A name that does not resolve plays nothing.

/// The name is remembered even while music is switched off.
void playBackgroundMusic(const char* name, bool loop = true);
void playLastBackgroudMusc();
void stopBackgroundMusic(bool releaseData = false);
void setBackGroundMusicEnable(bool enabled);

/// The id for stopEffect(), or 0 when nothing plays.
unsigned playEffectMusic(const char* name, bool loop = false);
void stopEffect(unsigned id);
/// Also switches the sounds of buttons and windows.
void setEffectMusicEnable(bool enabled);

bool isMusicExist(const char* name);

void setBackgroundMusicVolume(float volume);
float getBackgroundMusicVolume();
void setEffectsVolume(float volume);
float getEffectsVolume();
/// The volume stored at a full path; a missing file is created with 0.5.
float InitMusicVolume(const char* path);
