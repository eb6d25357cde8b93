// Pixel storage and alpha lookup for sprites made in code.
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {
// Builds sprites from checked pixel arrays, replaces their pixels and looks up alpha. FromPixels
// and SetPixels share ValidSize, so the lookups can rely on the array matching the dimensions. Ids
// come from this atomic counter, starting at 1 and distinct across threads; SetPixels keeps the id
// and raises the version.
std::atomic<uint64_t> nextSpriteId{0};
// Guards against absurd sizes before multiplying (a 16384 square is far beyond any texture we make).
constexpr int kMaxSide = 16384;

bool ValidSize(int width, int height, size_t bytes) {
    // The side limits come before the product, which therefore stays within 2^30 bytes; a 2x3
    // picture needs exactly 24.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           bytes == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                           std::string name) {
    if (!ValidSize(width, height, rgba.size())) {
        Log::Error("Sprite '" + name + "': pixel array does not match " + std::to_string(width) + "x" +
                   std::to_string(height));
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot be used here.
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->width_ = width;
    sprite->height_ = height;
    sprite->pixels_ = std::move(rgba);
    sprite->name_ = std::move(name);
    sprite->id_ = ++nextSpriteId;
    sprite->version_ = 1;
    return sprite;
}

bool Sprite::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (!ValidSize(width, height, rgba.size())) {
        Log::Error("Sprite '" + name_ + "': new pixel array does not match its size; kept the old pixels");
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
    return true;
}

float Sprite::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Alpha is the fourth byte of a pixel: at width 4, pixel (1, 2) reads index (2 * 4 + 1) * 4 +
    // 3 = 39.
    return pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3] / 255.0f;
}

float Sprite::AlphaAtUv(float u, float v) const {
    int x = std::clamp(static_cast<int>(std::floor(u * width_)), 0, width_ - 1);
    // Flips v because rows are stored top first. At height 4, v = 1 gives row 0, and v = 0 gives
    // 4, clamped to the last row, 3.
    int y = std::clamp(static_cast<int>(std::floor((1.0f - v) * height_)), 0, height_ - 1);
    return AlphaAt(x, y);
}

}  // namespace platform
