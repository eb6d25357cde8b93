// A sound held whole in memory as PCM: sample rate, channel count and interleaved 16-bit or float samples.
// Clips are shared and immutable; a null AudioClipPtr is the "empty clip" that plays nothing. A generated
// clip knows its length at once and makes its samples when first asked for them (when a device plays it),
// so sounds nobody can hear cost nothing.
// Decoding files is deliberately absent: the client's sounds are generated in code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class SampleFormat { Int16, Float32 };

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // Interleaved samples (floats in -1..1). Returns null, with a log line, for a rate that is not positive,
    // a channel count other than 1 or 2, no samples, or a sample count that is not whole frames.
    static AudioClipPtr FromSamples(std::vector<float> samples, int sampleRate, int channels,
                                    std::string name = {});
    static AudioClipPtr FromSamples(std::vector<int16_t> samples, int sampleRate, int channels,
                                    std::string name = {});
    // `count` interleaved float samples that `render` makes on first use (it must make exactly that many).
    static AudioClipPtr Generated(size_t count, int sampleRate, int channels,
                                  std::function<std::vector<float>()> render, std::string name = {});

    const std::string& Name() const { return name_; }
    // Unique per clip for the life of the process, so caches never confuse a new clip with a freed one.
    uint64_t Id() const { return id_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    SampleFormat Format() const;
    size_t FrameCount() const;
    double Duration() const { return static_cast<double>(FrameCount()) / sampleRate_; }

    // The raw interleaved bytes, in Format().
    const void* Data() const;
    size_t ByteSize() const;
    std::span<const int16_t> Int16Samples() const;
    std::span<const float> FloatSamples() const;

private:
    using Samples = std::variant<std::vector<int16_t>, std::vector<float>>;
    AudioClip(Samples samples, int sampleRate, int channels, std::string name);
    static AudioClipPtr Make(Samples samples, size_t count, int sampleRate, int channels, std::string name);
    const Samples& Ready() const;

    mutable Samples samples_;
    mutable std::function<std::vector<float>()> render_;
    mutable std::once_flag rendered_;
    size_t count_ = 0;
    int sampleRate_;
    int channels_;
    std::string name_;
    uint64_t id_;
};

}  // namespace platform
