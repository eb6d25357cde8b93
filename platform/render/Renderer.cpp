// SDL2 drawing of the draw list: window or headless surface, quads, fills, text lines and screenshots.
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/BackdropCache.h"
#include "platform/render/FontCache.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Display.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Text.h"

namespace platform {

// Draws the engine's UI through an SDL renderer, onto a window or a memory surface. Create opens
// the output, builds the caches and registers the renderer for the Draw phase; each step then fits
// canvases and layout to the output size before Impl::Draw rebuilds the draw list. Draw clears the
// screen or copies a kept picture, then sends the remaining items through DrawItem to the image or
// text path. Whole rectangles end in DrawQuad, partial fills in DrawFill. These steps share the
// SDL renderer's clip and blend state, so each one that changes it must set or restore what the
// next relies on.
struct Renderer::Impl {
    explicit Impl(Engine& e) : engine(e) {}
    ~Impl();

    bool OpenWindow(const RendererSettings& settings);
    bool OpenHeadless(const RendererSettings& settings);
    void Draw();
    void DrawItem(const platform::DrawItem& item);
    void DrawImage(const platform::DrawItem& item, const Image& image);
    void DrawText(const platform::DrawItem& item, const Text& text);
    // sprite is passed for images only. Without it, as for text, DrawQuad makes no stretched or
    // modulated copies.
    void DrawQuad(const TextureCache::SpriteTexture& texture, const platform::DrawItem& item,
                  const Rect& local, Color color, const SpritePtr* sprite = nullptr);
    void DrawSkewedQuad(SDL_Texture* texture, const platform::DrawItem& item, const Rect& local, Color color);
    void DrawFill(SDL_Texture* texture, const platform::DrawItem& item, const Image& image, Color color);
    void SetClip(const platform::DrawItem& item);
    // clear is written only when the result is 1; otherwise the caller's colour stands.
    size_t BackgroundItems(Color& clear) const;
    bool CoversScreen(const platform::DrawItem& item, float minAlpha) const;
    size_t DrawUnderCover(size_t background, Color clear);
    // A null texture means the renderer's own mode, the one used by plain fills.
    void SetBlend(SDL_Texture* texture, bool blend);

    Engine& engine;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr;
    bool headless = false;
    bool videoStarted = false;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<BackdropCache> backdrop;
    DrawList list;
    std::vector<Canvas*> canvases;
    std::vector<Vec2> fillTriangles;  // reused by every fill
    std::vector<SDL_Vertex> fillVertices;
};

namespace {

SDL_Color ToSdl(Color c) {
    // Clamping comes first, since a value above 1 would not fit a Uint8. 0.5 gives lround(127.5) =
    // 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool StartVideo(const char* driver) {
    // SDL reads this hint when the video subsystem starts, so it has to be set before the init.
    // With a null driver SDL makes its own choice.
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

Color FrameCapture::At(int x, int y) const {
    // Points outside the frame read as transparent black instead of indexing past the buffer.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes a pixel, row after row: in a frame 100 wide, (3, 2) starts at byte (2 * 100 + 3)
    // * 4 = 812.
    size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return Color::FromBytes(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

Renderer::Impl::~Impl() {
    // The text measurer is installed by address, so it is withdrawn before the fonts are freed.
    // The comparison leaves alone a measurer that someone else has installed since.
    if (fonts && &CurrentTextMeasurer() == fonts.get()) InstallTextMeasurer(nullptr);
    // The caches go before the SDL renderer their textures belong to, and the surface goes after
    // it, because the software renderer draws into that memory.
    backdrop.reset();
    textures.reset();
    fonts.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Renderer::Impl::OpenWindow(const RendererSettings& settings) {
    if (!StartVideo(nullptr)) {
        Log::Info(std::string("Renderer: no display found (") + SDL_GetError() +
                  "); drawing headless with the dummy video driver");
        return false;
    }
    // Set before the driver is judged, so that a refused driver is still shut down by
    // OpenHeadless, or by the destructor.
    videoStarted = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers start without error on a machine with no screen, so a successful start does
    // not prove there is a display.
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        Log::Info(std::string("Renderer: the ") + driver + " video driver has no display; drawing headless");
        return false;
    }
    Uint32 flags = SDL_WINDOW_SHOWN | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.width, settings.height, flags);
    if (window) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync; App::Run's sleep still paces the loop.
    if (window && !sdl) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Catches both failures: no window, or a window for which neither renderer could be made.
    if (!sdl) {
        Log::Info(std::string("Renderer: cannot open a window (") + SDL_GetError() + "); drawing headless");
        if (window) SDL_DestroyWindow(window);
        // Cleared because the Impl lives on for the headless attempt, and its destructor would
        // destroy the window a second time.
        window = nullptr;
        return false;
    }
    return true;
}

bool Renderer::Impl::OpenHeadless(const RendererSettings& settings) {
    // Video may still be running from an OpenWindow that gave up. It has to stop first, because a
    // running subsystem would not switch to the dummy driver.
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = StartVideo("dummy");   // events still flow; nothing needs a screen
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a window opened later in this process looks for a display again
    if (!videoStarted)
        Log::Warning(std::string("Renderer: the dummy video driver did not start: ") + SDL_GetError());
    // Drawing goes into this memory, not through the video driver, which is why a dummy driver
    // that fails to start is only a warning.
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        Log::Error(std::string("Renderer: cannot draw headless: ") + SDL_GetError());
        return false;
    }
    headless = true;
    return true;
}

std::unique_ptr<Renderer> Renderer::Create(Engine& engine, const RendererSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0) {
        Log::Error("Renderer: the window size must be positive");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(engine);
    // A headless request skips the window altogether, and a window that fails falls through to
    // headless drawing. With a valid size, null is returned only when headless drawing fails too.
    bool open = !settings.headless && impl->OpenWindow(settings);
    if (!open && !impl->OpenHeadless(settings)) return nullptr;
    // Blending is the resting mode for fills; DrawQuad turns it off for an opaque one and straight
    // back on.
    SDL_SetRenderDrawBlendMode(impl->sdl, SDL_BLENDMODE_BLEND);
    impl->fonts = std::make_unique<FontCache>();
    impl->textures = std::make_unique<TextureCache>(impl->sdl);
    impl->backdrop = std::make_unique<BackdropCache>(impl->sdl);
    // From here on text is measured with the fonts that draw it. This must come before the first
    // layout pass in DrawFrame.
    InstallTextMeasurer(impl->fonts.get());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl->sdl, &info);
    Log::Info(std::string("Renderer: ") + (impl->headless ? "headless" : "window") + ", " +
              std::to_string(settings.width) + "x" + std::to_string(settings.height) + ", " +
              (info.name ? info.name : "?"));
    std::unique_ptr<Renderer> renderer(new Renderer(std::move(impl)));
    // The engine is given a plain pointer, which ~Renderer takes back before impl_ is destroyed.
    // The engine therefore has to outlive the renderer.
    engine.AddSystem(Phase::Draw, renderer.get());
    return renderer;
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Renderer::~Renderer() {
    impl_->engine.RemoveSystem(this);
}

bool Renderer::IsHeadless() const {
    return impl_->headless;
}

Vec2 Renderer::OutputSize() const {
    // The zeros are what a failed size query reports.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

size_t Renderer::CachedTextureCount() const {
    return impl_->textures->SpriteCount() + impl_->textures->TextCount();
}

void Renderer::StepFrame(Engine&, double) {
    DrawFrame();
    if (!impl_->headless) SDL_RenderPresent(impl_->sdl);
}

void Renderer::DrawFrame() {
    // The window may have been resized since the last frame: canvases and layouts follow before drawing.
    Vec2 size = OutputSize();
    Display::Of(impl_->engine).SetSize(size);
    Canvas::All(impl_->engine, impl_->canvases);
    for (Canvas* canvas : impl_->canvases) canvas->ApplyScreen(size);
    // Layout runs once every canvas has taken the new size, and before Draw builds its list from
    // the result.
    LayoutPass::Of(impl_->engine).Run();
    impl_->Draw();
}

void Renderer::Impl::Draw() {
    // A clip rectangle still in force would cut off the copy of the kept picture.
    SDL_RenderSetClipRect(sdl, nullptr);
    list.Build(engine);
    const auto& items = list.Items();
    Color clear{0, 0, 0, 1};
    size_t background = BackgroundItems(clear);
    // 0 is free to mean that nothing was drawn: a copied picture holds at least the cover itself,
    // so it gives 1 or more.
    size_t next = DrawUnderCover(background, clear);
    if (next == 0) {
        SDL_Color c = ToSdl(clear);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
        SDL_RenderClear(sdl);
        // The clear has already painted the background item, so drawing goes on from 1 if there is
        // one and from 0 if not.
        next = background;
    }
    for (size_t i = next; i < items.size(); ++i) DrawItem(items[i]);
    SDL_RenderSetClipRect(sdl, nullptr);
    textures->EndFrame();
}

// A plain, unclipped, upright fill at least minAlpha opaque over the whole screen.
bool Renderer::Impl::CoversScreen(const platform::DrawItem& item, float minAlpha) const {
    auto* image = dynamic_cast<const Image*>(item.graphic);
    // A sprite may have see-through pixels, and a partial fill or a clip may leave some of the
    // screen bare, so such items are turned down before any measuring.
    if (!image || image->GetSprite() || image->GetFillMethod() != FillMethod::None || item.clipped)
        return false;
    const Affine2& m = item.toWorld;
    // With b and c zero and a and d positive the element is neither turned nor mirrored, so two
    // opposite corners are enough to know its whole extent.
    if (image->DrawColor().a * item.alpha < minAlpha || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0)
        return false;
    // Element y runs up and screen y runs down, so the corner at y + height gives the smaller
    // screen coordinates.
    Vec2 lo = item.canvas->WorldToScreen(m.Apply({item.local.x, item.local.y + item.local.height}));
    Vec2 hi = item.canvas->WorldToScreen(m.Apply({item.local.x + item.local.width, item.local.y}));
    Vec2 size = item.canvas->ScreenSize();
    // Edges are rounded because DrawQuad puts upright quads on whole pixels: a left edge at 0.4
    // lands on pixel 0 and still counts as covering.
    return std::round(lo.x) <= 0 && std::round(lo.y) <= 0 && std::round(hi.x) >= size.x &&
           std::round(hi.y) >= size.y;
}

// Screens start with an opaque full-screen background: clearing to its colour draws it for the price of
// the clear. Returns how many items the clear draws (0 or 1).
size_t Renderer::Impl::BackgroundItems(Color& clear) const {
    const auto& items = list.Items();
    // Only the first item qualifies, since a clear comes before everything else and would lose
    // whatever lay beneath a later one.
    if (items.empty() || !CoversScreen(items.front(), 1)) return 0;
    // CoversScreen has already found this graphic to be an Image, so the static_cast holds.
    clear = static_cast<const Image*>(items.front().graphic)->DrawColor();
    return 1;
}

// A full-screen see-through cover (a dimming backdrop) hides most of what lies under it, which seldom
// changes while it is shown: that part of the frame is kept as one picture and copied while it holds.
// Returns the first item left to draw, or 0 when nothing was drawn.
size_t Renderer::Impl::DrawUnderCover(size_t background, Color clear) {
    constexpr float kCoverAlpha = 0.5f;  // a fainter cover leaves too much showing to be worth a picture
    const auto& items = list.Items();
    // The list's size stands for no cover found.
    size_t cover = items.size();
    // Searching from the top finds the last cover, so the picture takes in as many items as it
    // can. The test lowers i before the body uses it: with 5 items the first index is 4. Stopping
    // at background keeps the item drawn by the clear from being taken for a cover.
    for (size_t i = items.size(); i-- > background;)
        if (CoversScreen(items[i], kCoverAlpha)) {
            cover = i;
            break;
        }
    if (cover == items.size()) return 0;
    // cover + 1 takes in the cover itself, so its blend over the whole screen is part of the
    // picture too.
    SDL_Texture* picture = backdrop->Describe(items, cover + 1, clear);
    // Making a picture costs a full draw, so it waits for two equal frames. The first frame with a
    // cover only notes its items and is drawn the plain way, the second finds the same bytes and
    // makes the picture, and from the third on it is just copied. While something under the cover
    // moves, the bytes keep differing and no picture is made.
    if (!picture && backdrop->Held()) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        if (backdrop->BeginPicture(w, h)) {
            SDL_Color c = ToSdl(clear);
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
            SDL_RenderClear(sdl);
            // Begins at background because the clear above has painted that item into the picture.
            for (size_t i = background; i <= cover; ++i) DrawItem(items[i]);
            SDL_RenderSetClipRect(sdl, nullptr);
            picture = backdrop->EndPicture();
        }
    }
    // Runs with or without a picture, because Held compares the next frame with this one. It has
    // to follow EndPicture, which still needs this frame's bytes in current_.
    backdrop->EndFrame();
    if (!picture) return 0;
    // The picture already holds the finished pixels, cover included, so it replaces what is on the
    // screen.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, picture, nullptr, nullptr);
    return cover + 1;
}

// Blending costs the software renderer several times a plain copy; opaque pixels drawn at full alpha
// need none.
void Renderer::Impl::SetBlend(SDL_Texture* texture, bool blend) {
    SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(sdl, mode);
}

void Renderer::Impl::SetClip(const platform::DrawItem& item) {
    if (!item.clipped) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    // The clip's upper edge is y + height, as element y runs up; it becomes the smaller screen y,
    // which SDL wants as the rectangle's origin.
    Vec2 a = item.canvas->WorldToScreen({item.clip.x, item.clip.y + item.clip.height});
    Vec2 b = item.canvas->WorldToScreen({item.clip.x + item.clip.width, item.clip.y});
    SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
               static_cast<int>(std::ceil(b.x - a.x)), static_cast<int>(std::ceil(b.y - a.y))};
    // An empty clip rectangle would mean "no clip" to SDL; a zero-sized mask hides everything instead.
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(sdl, &r);
}

void Renderer::Impl::DrawItem(const platform::DrawItem& item) {
    if (item.alpha <= 0) return;
    SetClip(item);
    // A graphic that is neither an Image nor a Text draws nothing.
    if (auto* image = dynamic_cast<const Image*>(item.graphic))
        DrawImage(item, *image);
    else if (auto* text = dynamic_cast<const Text*>(item.graphic))
        DrawText(item, *text);
}

void Renderer::Impl::DrawImage(const platform::DrawItem& item, const Image& image) {
    Color color = image.DrawColor();
    // The item's alpha multiplies the image's own: 0.5 on an image at 0.8 draws at 0.4.
    color.a *= item.alpha;
    if (color.a <= 0 || item.local.width <= 0 || item.local.height <= 0) return;
    // Asked for only after the early returns, so an image that cannot be seen does not call on the
    // texture cache.
    TextureCache::SpriteTexture texture = textures->ForSprite(image.GetSprite());
    if (!texture.texture) return;
    // A fill of 1 or more is the whole rectangle, so it can use DrawQuad's cheaper copies instead
    // of triangles.
    if (image.GetFillMethod() == FillMethod::None || image.FillAmount() >= 1)
        DrawQuad(texture, item, item.local, color, &image.GetSprite());
    else
        DrawFill(texture.texture, item, image, color);
}

// A rectangle of the element's space as a rotated, scaled copy of a whole texture.
void Renderer::Impl::DrawQuad(const TextureCache::SpriteTexture& source, const platform::DrawItem& item,
                              const Rect& local, Color color, const SpritePtr* sprite) {
    SDL_Texture* texture = source.texture;
    // (a, b) and (c, d) are the directions of the element's x and y axes, and their dot product is
    // 0 while they stand at right angles. A turn of 30 degrees gives 0.866 * -0.5 + 0.5 * 0.866 =
    // 0. Squashed to half height afterwards, it gives 0.866 * -0.5 + 0.25 * 0.433 = -0.325, which
    // is skewed. Multiplying the tolerance by both scales makes the test independent of the
    // element's size.
    const Affine2& m = item.toWorld;
    // A turned element under a squashed parent is a parallelogram, which a rotated copy cannot draw.
    if (std::fabs(m.a * m.c + m.b * m.d) > 1e-4f * m.ScaleX() * m.ScaleY()) {
        DrawSkewedQuad(texture, item, local, color);
        return;
    }
    float scale = item.canvas->ScaleFactor();
    // The quad is placed by its centre because SDL turns a copy about the centre of dst when it is
    // given no pivot.
    Vec2 centre = item.canvas->WorldToScreen(m.Apply(local.Center()));
    float w = local.width * m.ScaleX() * scale;
    float h = local.height * m.ScaleY() * scale;
    if (w < 0.01f || h < 0.01f) return;
    float angle = -m.RotationDegrees();  // SDL turns clockwise on a y-down screen
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    // A turn this small counts as none, so rounding errors in the matrix do not send an upright
    // quad down the rotating path.
    if (std::fabs(angle) < 0.01f) {
        // Unrotated quads land on whole pixels, so text stays sharp.
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        dst.w = std::round(dst.w);
        dst.h = std::round(dst.h);
        angle = 0;
    }
    SDL_Color c = ToSdl(color);
    // A negative determinant means the element is mirrored. Any mirroring is a turn plus one
    // vertical flip, so a horizontal flip is not needed.
    SDL_RendererFlip flip = m.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // Plain copies and fills are far cheaper than the rotating path, above all in the software renderer.
    bool straight = angle == 0 && flip == SDL_FLIP_NONE;
    // A turned copy has see-through corners, so only straight copies skip blending.
    bool opaque = straight && source.opaque && c.a == 255;
    // A plain rectangle needs no texture: it is filled with the draw colour, which carries the
    // tint and alpha.
    if (straight && texture == textures->White()) {
        if (opaque) SetBlend(nullptr, false);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl, &dst);
        // Later see-through fills rely on the renderer being left in blend mode.
        if (opaque) SetBlend(nullptr, true);
        return;
    }
    // For a straight quad these are already whole numbers, and the copies below are made for
    // straight quads only.
    int pixelsW = static_cast<int>(dst.w), pixelsH = static_cast<int>(dst.h);
    // Stretching a large picture every frame is the software renderer's slowest copy: draw a copy made
    // at the drawn size instead.
    constexpr int kStretchCacheArea = 64 * 64;
    // 64 by 64 is 4096 pixels: a 128 by 32 quad just qualifies, while one of 100 by 40, with 4000,
    // is stretched by SDL as it is drawn. A picture already at the drawn size needs no copy.
    if (straight && sprite && *sprite && pixelsW * pixelsH >= kStretchCacheArea &&
        (pixelsW != source.width || pixelsH != source.height))
        if (SDL_Texture* stretched = textures->StretchedSprite(*sprite, source, pixelsW, pixelsH)) {
            texture = stretched;
            SetClip(item);  // making the copy drew into another target
        }
    // A large see-through picture drawn faded or tinted (a pulsing glow): blend a copy with the colour and
    // alpha applied, plainly, instead of modulating and blending every pixel of every frame.
    const bool atDrawnSize =
        texture != source.texture || (pixelsW == source.width && pixelsH == source.height);
    // White at full alpha changes no pixel, so no coloured copy is needed then.
    const bool modulated = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    if (straight && !source.opaque && modulated && atDrawnSize && sprite && *sprite &&
        pixelsW * pixelsH >= kStretchCacheArea)
        if (SDL_Texture* faded = textures->ModulatedSprite(*sprite, texture, pixelsW, pixelsH, c)) {
            SetClip(item);
            texture = faded;
            // The copy already contains the colour. Applied again, an alpha of 128 would end up
            // near 64.
            c = {255, 255, 255, 255};
        }
    // opaque requires source.opaque, while modulated copies are made only from sources that are
    // not, so a faded copy is still blended.
    if (opaque) SetBlend(texture, false);
    // A texture keeps its modulation from one draw to the next and may be shared by several items,
    // so both values are set each time, even for plain white.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (straight)
        SDL_RenderCopyF(sdl, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(sdl, texture, nullptr, &dst, angle, nullptr, flip);
    // The same texture may next be drawn faded or turned, and those draws do not set the blend
    // mode themselves.
    if (opaque) SetBlend(texture, true);
}

void Renderer::Impl::DrawSkewedQuad(SDL_Texture* texture, const platform::DrawItem& item, const Rect& local,
                                    Color color) {
    SDL_Color c = ToSdl(color);
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // from the bottom-left, counter-clockwise
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 point{local.x + uvs[i].x * local.width, local.y + uvs[i].y * local.height};
        Vec2 screen = item.canvas->WorldToScreen(item.toWorld.Apply(point));
        // v is turned over because texture rows start at the top and element y at the bottom: the
        // bottom-left corner (0, 0) takes texture point (0, 1).
        vertices[i] = {{screen.x, screen.y}, c, {uvs[i].x, 1 - uvs[i].y}};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // The tint travels in the vertices here, so the texture's own modulation is set to neutral
    // instead of keeping an earlier DrawQuad's colour.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(sdl, texture, vertices, 4, indices, 6);
}

void Renderer::Impl::DrawFill(SDL_Texture* texture, const platform::DrawItem& item, const Image& image,
                              Color color) {
    std::vector<Vec2>& triangles = fillTriangles;
    FillTriangles(image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(), image.FillAmount(),
                  triangles);
    if (triangles.empty()) return;
    SDL_Color c = ToSdl(color);
    const Rect& r = item.local;
    std::vector<SDL_Vertex>& vertices = fillVertices;
    vertices.clear();
    for (Vec2 uv : triangles) {
        // The points lie in a unit square and serve twice, as place in the element and as place in
        // the texture. For a 200 by 100 rectangle at the origin, uv (0.5, 1) is the top middle
        // (100, 100) and takes texture point (0.5, 0).
        Vec2 local{r.x + uv.x * r.width, r.y + uv.y * r.height};
        Vec2 screen = item.canvas->WorldToScreen(item.toWorld.Apply(local));
        vertices.push_back({{screen.x, screen.y}, c, {uv.x, 1 - uv.y}});
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // Without indices, each run of three vertices is one triangle.
    SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Renderer::Impl::DrawText(const platform::DrawItem& item, const Text& text) {
    Color color = text.DrawColor();
    color.a *= item.alpha;
    const auto& lines = text.Lines();
    if (color.a <= 0 || lines.empty()) return;
    float scale = item.canvas->ScaleFactor();
    // Glyphs are made at the size they have on the screen, so they need no enlarging: size 20 on a
    // canvas scaled by 1.5 asks for 30 pixels.
    int pixels = std::max(1, static_cast<int>(std::lround(text.DrawnFontSize() * scale)));
    float lineHeight = text.LineHeight();
    float block = lineHeight * static_cast<float>(lines.size());
    const Rect& r = item.local;
    // The alignment's number is read as a 3 by 3 grid, row by row from the top left: 5 gives
    // column 2 and row 1, the right edge at middle height. Reordering the enum would move texts.
    int align = static_cast<int>(text.Alignment());
    int column = align % 3, row = align / 3;
    // top is the upper edge of the first line, with y running up. Three lines of 20 in a box from
    // 0 to 100 start at 100 for the top row, 50 + 30 = 80 for the middle and 60 for the bottom.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height / 2 + block / 2 : r.y + block;
    for (size_t i = 0; i < lines.size(); ++i, top -= lineHeight) {
        const std::string& line = lines[i].text;
        // Nothing is drawn, but the loop still lowers top, so a blank line keeps its space.
        if (line.empty()) continue;
        // A line that ForDigits accepts is put together from one texture per character; any other
        // line gets a single texture of its own.
        const TextureCache::DigitGlyphs* digits = textures->ForDigits(line, pixels, text.Bold(), *fonts);
        TextureCache::TextTexture whole;
        if (!digits) whole = textures->ForText(line, pixels, text.Bold(), *fonts);
        if (!digits && !whole.texture) continue;
        // Texture pixels are divided by the canvas scale because DrawQuad multiplies by it again:
        // 45 pixels at 1.5 become 30 units and are drawn 45 wide.
        float w = static_cast<float>(digits ? digits->Width(line) : whole.width) / scale;
        float h = static_cast<float>(digits ? digits->glyphs[0].height : whole.height) / scale;
        float x = column == 0 ? r.x : column == 1 ? r.x + r.width / 2 - w / 2 : r.x + r.width - w;
        // The line's box is lineHeight tall; the glyph image is centred in it.
        float y = top - lineHeight / 2 - h / 2;
        if (!digits) {
            // Passed as not opaque, because the space around the letters has to stay see-through.
            DrawQuad({whole.texture, false, whole.width, whole.height}, item, {x, y, w, h}, color);
            continue;
        }
        // The pen counts whole texture pixels and is divided only when used, so no rounding error
        // builds up along the line.
        int pen = 0;
        for (char c : line) {
            const TextureCache::TextTexture& glyph = digits->Of(c);
            DrawQuad({glyph.texture, false, glyph.width, glyph.height}, item,
                     {x + static_cast<float>(pen) / scale, y, static_cast<float>(glyph.width) / scale, h},
                     color);
            pen += glyph.width;
        }
    }
}

FrameCapture Renderer::CaptureFrame() {
    FrameCapture capture;
    Vec2 size = OutputSize();
    capture.width = static_cast<int>(size.x);
    capture.height = static_cast<int>(size.y);
    capture.rgba.resize(static_cast<size_t>(capture.width) * capture.height * 4);
    // RGBA32 means the bytes red, green, blue, alpha in that order on any machine, which
    // FrameCapture::At depends on. The pitch of width * 4 leaves no gap between rows.
    if (SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, capture.rgba.data(),
                             capture.width * 4) != 0) {
        Log::Error(std::string("Renderer: cannot read the frame back: ") + SDL_GetError());
        // The empty pixel buffer is how SaveScreenshot recognises a failure.
        return {};
    }
    return capture;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    // The frame is drawn again and read before any present, since SDL does not promise what the
    // back buffer holds after SDL_RenderPresent.
    DrawFrame();
    FrameCapture capture = CaptureFrame();
    if (capture.rgba.empty()) return false;
    // The surface borrows the capture's bytes without copying them, so capture must stay alive and
    // unresized until the surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(capture.rgba.data(), capture.width, capture.height,
                                                        32, capture.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (ok)
        Log::Info("Screenshot written: " + path);
    else
        Log::Error("Screenshot not written to " + path + ": " + IMG_GetError());
    return ok;
}

}  // namespace platform
