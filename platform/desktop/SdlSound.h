#pragma once
// Sounds through SDL2_mixer: the library sound NAME is sounds/NAME.wav of the assets folder
// (Assets.h), read once on its first play. Each play takes a free channel (more are made when
// all are busy), so quick presses overlap; stopAll() halts every channel. While no sound
// plays, idle() pauses the audio device (it mixes nothing then); the next play starts it
// again. Without an audio device the service stays silent and every call is harmless.

#include <map>
#include <string>

#include "Services.h"

struct Mix_Chunk;

namespace pf {

class SdlSound : public SoundService {
public:
    // soundsDir empty: sounds/ of the game's assets folder.
    explicit SdlSound(std::string soundsDir = {});
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const std::string& name) override;
    void stopAll() override;

    // False when there is no audio device: every play is silent.
    bool available() const { return open_; }
    // Channels playing now.
    int playing() const;
    // Pauses the device when nothing plays (the window calls it after each wake).
    void idle();
    bool paused() const { return paused_; }

private:
    Mix_Chunk* chunk(const std::string& name);

    std::string dir_;
    bool sdlAudio_ = false;
    bool open_ = false;
    int channels_ = 0;
    unsigned device_ = 0;  // the mixer's audio device
    bool paused_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be read (said once)
};

}  // namespace pf
