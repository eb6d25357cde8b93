// Validation and storage of in-memory PCM clips.
#include "platform/audio/AudioClip.h"

#include <atomic>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Clips are built through one checked path, Make, which refuses a bad format with a warning and a
// null pointer. Clips given samples hold them from the start; a generated one holds only its
// length and a render function until a reader of the samples goes through Ready, which fills them
// in once.
std::atomic<uint64_t> nextClipId{1};

std::string Describe(const std::string& name) {
    return name.empty() ? std::string("a clip") : "clip '" + name + "'";
}

}  // namespace

AudioClip::AudioClip(Samples samples, int sampleRate, int channels, std::string name)
    : samples_(std::move(samples)),
      count_(std::visit([](const auto& v) { return v.size(); }, samples_)),
      sampleRate_(sampleRate),
      channels_(channels),
      name_(std::move(name)),
      id_(nextClipId++) {}

// Channels are checked before the count, so the remainder below and the division in FrameCount
// never divide by zero. Five stereo samples leave a remainder of 1 and are refused.
AudioClipPtr AudioClip::Make(Samples samples, size_t count, int sampleRate, int channels, std::string name) {
    if (sampleRate <= 0 || (channels != 1 && channels != 2)) {
        Log::Warning("Audio: " + Describe(name) + " has an unusable format (" + std::to_string(sampleRate) +
                     " Hz, " + std::to_string(channels) + " channels)");
        return nullptr;
    }
    if (count == 0 || count % static_cast<size_t>(channels) != 0) {
        Log::Warning("Audio: " + Describe(name) + " has no samples or a partial frame");
        return nullptr;
    }
    return AudioClipPtr(new AudioClip(std::move(samples), sampleRate, channels, std::move(name)));
}

AudioClipPtr AudioClip::FromSamples(std::vector<float> samples, int sampleRate, int channels,
                                    std::string name) {
    size_t count = samples.size();
    return Make(std::move(samples), count, sampleRate, channels, std::move(name));
}

AudioClipPtr AudioClip::Generated(size_t count, int sampleRate, int channels,
                                  std::function<std::vector<float>()> render, std::string name) {
    // The empty float vector already fixes the variant's type, so Format answers Float32 without
    // rendering.
    AudioClipPtr made = Make(std::vector<float>{}, count, sampleRate, channels, std::move(name));
    if (!made) return nullptr;
    // The object was created non-const in Make and no one else holds it yet, so writing to it here
    // is allowed.
    auto* clip = const_cast<AudioClip*>(made.get());
    // The constructor counted the empty vector as 0.
    clip->count_ = count;
    clip->render_ = std::move(render);
    return made;
}

const AudioClip::Samples& AudioClip::Ready() const {
    // Concurrent first readers wait here until one has rendered; if the render throws, the next
    // call tries again.
    std::call_once(rendered_, [this] {
        if (!render_) return;
        std::vector<float> samples = render_();
        // A short render is padded with zeros, a long one cut.
        samples.resize(count_);  // the length told up front holds
        samples_ = std::move(samples);
        // Frees whatever the function captured.
        render_ = nullptr;
    });
    return samples_;
}

AudioClipPtr AudioClip::FromSamples(std::vector<int16_t> samples, int sampleRate, int channels,
                                    std::string name) {
    size_t count = samples.size();
    return Make(std::move(samples), count, sampleRate, channels, std::move(name));
}

SampleFormat AudioClip::Format() const {
    return std::holds_alternative<std::vector<float>>(samples_) ? SampleFormat::Float32 : SampleFormat::Int16;
}

size_t AudioClip::FrameCount() const {
    // Reads the stored count, so asking for the length or duration renders nothing.
    size_t count = count_;
    return count / static_cast<size_t>(channels_);
}

const void* AudioClip::Data() const {
    return std::visit([](const auto& v) { return static_cast<const void*>(v.data()); }, Ready());
}

size_t AudioClip::ByteSize() const {
    return std::visit([](const auto& v) { return v.size() * sizeof(v[0]); }, Ready());
}

std::span<const int16_t> AudioClip::Int16Samples() const {
    // The span points into the clip's own storage, so it must not outlive the clip.
    if (auto* v = std::get_if<std::vector<int16_t>>(&Ready())) return *v;
    return {};
}

std::span<const float> AudioClip::FloatSamples() const {
    if (auto* v = std::get_if<std::vector<float>>(&Ready())) return *v;
    return {};
}

}  // namespace platform
