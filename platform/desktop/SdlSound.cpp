#include "SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "Assets.h"
#include "Log.h"

namespace pf {

SdlSound::SdlSound(std::string soundsDir)
    : dir_(soundsDir.empty() ? (findAssets() / "sounds").string() : std::move(soundsDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        pf::log(std::string("no sound (") + SDL_GetError() + ")");
        return;
    }
    sdlAudio_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        pf::log(std::string("no sound (") + Mix_GetError() + ")");
        return;
    }
    open_ = true;
    channels_ = Mix_AllocateChannels(16);
    // The mixer keeps its device's id to itself; it is the one device playing now.
    for (SDL_AudioDeviceID id = 1; id < 64 && !device_; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
}

void SdlSound::idle() {
    if (!open_ || !device_ || paused_ || Mix_Playing(-1) > 0) return;
    SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
}

SdlSound::~SdlSound() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunk(const std::string& name) {
    auto it = chunks_.find(name);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    // A sound's name is a plain file name inside the sounds folder, never a path.
    if (!isPlainStoreName(name) || name.front() == '.') {
        pf::log(std::string("sound name \"") + name + "\" is not a plain name");
    } else {
        const std::string file = dir_ + "/" + name + ".wav";
        c = Mix_LoadWAV(file.c_str());
        if (!c) pf::log(std::string("sound \"") + name + "\": cannot read " + file + ": " + Mix_GetError());
    }
    chunks_[name] = c;
    return c;
}

void SdlSound::play(const std::string& name) {
    if (!open_) return;
    Mix_Chunk* c = chunk(name);
    if (!c) return;
    if (paused_) {
        SDL_PauseAudioDevice(device_, 0);
        paused_ = false;
    }
    if (Mix_PlayChannel(-1, c, 0) >= 0) return;
    // Every channel is busy: make more, so that this press is heard over the others.
    if (channels_ >= 256) return;  // a flood of presses: the ones already playing are enough
    channels_ = Mix_AllocateChannels(channels_ * 2);
    if (Mix_PlayChannel(-1, c, 0) < 0) pf::log(std::string("cannot play \"") + name + "\": " + Mix_GetError());
}

void SdlSound::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

int SdlSound::playing() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace pf
