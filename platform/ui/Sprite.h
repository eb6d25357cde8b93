// A picture made at run time from RGBA pixels (8 bits per channel, straight alpha, top row first). The
// pixels stay on the CPU for alpha hit tests; the renderer keeps the texture, keyed by Id and refreshed
// when Version changes. Shared by every image that shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Sprite {
public:
    // Null (and a log line) when the pixel array does not hold width x height x 4 bytes.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                              std::string name = "");

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // 0..1; pixel (0, 0) is the top-left corner. Outside the picture: 0.
    float AlphaAt(int x, int y) const;
    // Alpha at a point given in 0..1 of the picture, v growing upwards as in the UI.
    float AlphaAtUv(float u, float v) const;

    // Replaces the pixels (same rules as FromPixels); returns false and keeps the old ones on a bad size.
    bool SetPixels(int width, int height, std::vector<uint8_t> rgba);

    uint64_t Id() const { return id_; }
    uint64_t Version() const { return version_; }

private:
    Sprite() = default;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string name_;
    uint64_t id_ = 0;
    uint64_t version_ = 0;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform
