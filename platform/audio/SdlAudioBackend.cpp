// SDL2_mixer playback of in-memory clips. Chunks point into buffers this backend owns; a chunk is freed
// only once its clip is gone and no channel is playing it, so the mixer thread never reads freed memory.
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

// Turns a clip into a mixer chunk on its first play and serves later plays from the cache. Play
// asks ChunkFor, which looks the clip up by id and, on a miss, drops dead entries before it
// converts the new one. `open` guards the mixer calls in Play, StopAll, SetMasterVolume and Close.
// A chunk borrows the bytes stored beside it, so the two must go together, chunk first.
struct SdlAudioBackend::Impl {
    struct Converted {
        // Weak, so the cache keeps no clip alive; once it expires, ForgetDeadClips may drop the
        // entry.
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;  // null when the clip could not be converted
    };

    bool open = false;
    int channels = 0;
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    std::unordered_map<uint64_t, Converted> cache;

    bool Open(int mixChannels);
    void Close();
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    bool Convert(const AudioClip& clip, std::vector<Uint8>& out) const;
    bool ChunkPlaying(const Mix_Chunk* chunk) const;
    void ForgetDeadClips();
};

bool SdlAudioBackend::Impl::Open(int mixChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() + "); sound is off");
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: the audio device did not open (") + Mix_GetError() +
                     "); sound is off");
        // Close does nothing unless `open` is set, so the subsystem started above has to be
        // released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at another rate or channel count than was asked for, so Convert works
    // from what it reports.
    Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
    channels = Mix_AllocateChannels(mixChannels);
    open = true;
    return true;
}

void SdlAudioBackend::Impl::Close() {
    if (!open) return;
    // Channels stop before their chunks and buffers go, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [id, entry] : cache)
        if (entry.chunk) Mix_FreeChunk(entry.chunk);
    cache.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

bool SdlAudioBackend::Impl::Convert(const AudioClip& clip, std::vector<Uint8>& out) const {
    SDL_AudioFormat from = clip.Format() == SampleFormat::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS;
    SDL_AudioCVT cvt;
    // Negative means there is no conversion path, 0 that the clip already matches the device, and
    // 1 that work is needed.
    int needed = SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                                   deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate);
    if (needed < 0) return false;
    size_t size = clip.ByteSize();
    // Conversion happens in place and may grow the data, so the buffer gets `len_mult` times the
    // source size: 1000 bytes with a multiplier of 4 reserve 4000.
    out.assign(size * (needed ? static_cast<size_t>(cvt.len_mult) : 1), 0);
    std::memcpy(out.data(), clip.Data(), size);
    if (!needed) return true;
    cvt.buf = out.data();
    cvt.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    // `len_cvt` is the real converted length; without this cut the clip could end in leftover
    // bytes.
    out.resize(static_cast<size_t>(cvt.len_cvt));
    return true;
}

Mix_Chunk* SdlAudioBackend::Impl::ChunkFor(const AudioClipPtr& clip) {
    // A clip that failed earlier is found here with a null chunk, so it is neither converted nor
    // logged again.
    if (auto it = cache.find(clip->Id()); it != cache.end()) return it->second.chunk;
    ForgetDeadClips();
    Converted entry{clip, {}, nullptr};
    if (Convert(*clip, entry.bytes))
        entry.chunk = Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
    if (!entry.chunk)
        Log::Warning("Audio: clip '" + clip->Name() + "' could not be prepared for the device (" +
                     SDL_GetError() + ")");
    // Moving the vector keeps its buffer, so the chunk still points at valid memory.
    return cache.emplace(clip->Id(), std::move(entry)).first->second.chunk;
}

bool SdlAudioBackend::Impl::ChunkPlaying(const Mix_Chunk* chunk) const {
    // An idle channel can still report the last chunk it played, so Mix_Playing has to agree.
    for (int ch = 0; ch < channels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
}

void SdlAudioBackend::Impl::ForgetDeadClips() {
    for (auto it = cache.begin(); it != cache.end();) {
        Converted& entry = it->second;
        // A dead clip may still be sounding; its entry then stays until a later cache miss finds
        // it quiet.
        if (!entry.clip.expired() || (entry.chunk && ChunkPlaying(entry.chunk))) {
            ++it;
            continue;
        }
        if (entry.chunk) Mix_FreeChunk(entry.chunk);
        it = cache.erase(it);
    }
}

SdlAudioBackend::SdlAudioBackend(int mixChannels) : impl_(std::make_unique<Impl>()) {
    impl_->Open(mixChannels);
}

SdlAudioBackend::~SdlAudioBackend() {
    impl_->Close();
}

bool SdlAudioBackend::IsOpen() const {
    return impl_->open;
}

bool SdlAudioBackend::Play(const AudioClipPtr& clip) {
    if (!clip || !impl_->open) return false;
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    // -1 takes a free channel; with none free the call fails and Play returns false.
    return chunk && Mix_PlayChannel(-1, chunk, 0) >= 0;
}

void SdlAudioBackend::StopAll() {
    if (impl_->open) Mix_HaltChannel(-1);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    // Stored even with no device open, so MasterVolume still reports it.
    volume_ = volume;
    if (impl_->open) Mix_MasterVolume(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace platform
