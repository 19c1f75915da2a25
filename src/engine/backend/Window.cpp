#include "engine/backend/Window.h"

#include "engine/Log.h"
#include "engine/backend/Bands.h"
#include "engine/backend/Prescaled.h"
#include "engine/backend/Rasteriser.h"
#include "engine/backend/Surface.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace engine {
namespace {

/// Leaves room for the window's frame.
constexpr float SHARE_OF_DISPLAY = 0.9f;
constexpr int SMALLEST_SIDE = 240;

Error failure(const std::string& what) {
    return Error(what + ": " + SDL_GetError());
}

SDL_BlendMode toBlendMode(Mesh::Blend blend) {
    if (blend == Mesh::Blend::Replace || blend == Mesh::Blend::Copy) {
        return SDL_BLENDMODE_NONE;
    }
    return blend == Mesh::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

class Window::Screen {
public:
    virtual ~Screen() = default;
    /// In pixels, of the next frame; none while there is nowhere to draw.
    virtual std::optional<SDL_Point> size() = 0;
    /// Whether the last frame is still there to be drawn over.
    virtual bool keepsFrame() const = 0;
    /// Draws the frame within the boxes, over the last one, and shows them.
    virtual void show(std::vector<Mesh> meshes, const std::vector<PixelBox>& boxes) = 0;
    /// Lets go of what it made of the pictures that are gone, and tells how many bytes they had.
    virtual std::size_t freeUnused() = 0;
    /// Whether soft pictures are to be drawn in layers, where a large window pays for each pixel.
    virtual bool drawsLayers() const = 0;
};

/// Draws each frame on the window's own pixels, and gives the display only the boxes. Where the display takes
/// pixels as they are, as X does, a frame costs what changed and nothing else, whether there is a graphics card or
/// not; a software renderer would wake a thread for each core at every frame, and draw a pixel slower.
class Window::DrawnScreen : public Window::Screen {
public:
    /// Null where the window has no pixels of the kind drawn here.
    static std::unique_ptr<DrawnScreen> open(SDL_Window* window) {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
            return nullptr;
        }
        auto screen = std::make_unique<DrawnScreen>(window);
        return screen->size() ? std::move(screen) : nullptr;
    }

    explicit DrawnScreen(SDL_Window* window)
        : window_(window), bands_(std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_BANDS)) {}

    std::optional<SDL_Point> size() override {
        surface_ = SDL_GetWindowSurface(window_);
        if (!surface_ || !isDrawable(*surface_)) {
            return std::nullopt;
        }
        return SDL_Point{surface_->w, surface_->h};
    }

    bool keepsFrame() const override { return true; }
    bool drawsLayers() const override { return true; }

    void show(std::vector<Mesh> meshes, const std::vector<PixelBox>& boxes) override {
        const Canvas canvas{static_cast<std::uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                            surface_->pitch / static_cast<int>(sizeof(std::uint32_t))};
        int top = canvas.height;
        int bottom = 0;
        long area = 0;
        std::vector<SDL_Rect> rects;
        for (const PixelBox& box : boxes) {
            top = std::min(top, box.top);
            bottom = std::max(bottom, box.bottom);
            area += static_cast<long>(box.width()) * box.height();
            rects.push_back({box.left, box.top, box.width(), box.height()});
        }
        const auto drawCopy = [this](const std::vector<Mesh>& picture, const Canvas& copy) {
            drawInBands(picture, copy, copy.top, copy.top + copy.height,
                        static_cast<long>(copy.width) * copy.height / PIXELS_IN_A_BAND);
        };
        meshes =
            within(prescaled_.apply(std::move(meshes), {0, 0, canvas.width, canvas.height}, boxes, drawCopy), boxes);
        const bool whole = boxes == std::vector{PixelBox{0, 0, canvas.width, canvas.height}};
        drawInBands(meshes, canvas, top, bottom, area / (whole ? PIXELS_IN_A_BAND : PIXELS_IN_A_BAND_OF_A_PART));
        if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
            logError("Cannot show the frame: %s", SDL_GetError());
        }
        for (const Mesh& mesh : meshes) {
            if (mesh.texture) {
                seen_.try_emplace(mesh.texture, sizeof(std::uint32_t) * mesh.texture->data.size());
            }
        }
    }

    std::size_t freeUnused() override {
        std::size_t bytes = 0;
        std::erase_if(seen_, [&](const auto& entry) {
            bytes += entry.first.expired() ? entry.second : 0;
            return entry.first.expired();
        });
        return bytes;
    }

private:
    /// No more bands than threads: one is drawn on this thread, and wakes no other.
    void drawInBands(const std::vector<Mesh>& meshes, const Canvas& canvas, int top, int bottom, long bands) {
        const auto count = static_cast<unsigned>(std::clamp(bands, 1L, long{bands_.threads()}));
        bands_.run(count, [&](unsigned band) {
            const auto rowAt = [&](unsigned part) {
                return top + (bottom - top) * static_cast<int>(part) / static_cast<int>(count);
            };
            rasterise(meshes, canvas, rowAt(band), rowAt(band + 1));
        });
    }

    /// Beyond these, more threads would mostly wait for the memory.
    static constexpr unsigned MOST_BANDS = 8;
    /// A frame drawn whole follows a tap or a new size, and is shared out to be shown soonest; so is a picture's
    /// copy, which is made within a frame. Threads that draw side by side slow each other down, though: the part of
    /// a frame that an animation draws again goes on one thread until it is large, since it has until the next step.
    static constexpr long PIXELS_IN_A_BAND = 64 * 1024;
    static constexpr long PIXELS_IN_A_BAND_OF_A_PART = 512 * 1024;

    static bool isDrawable(const SDL_Surface& surface) {
        const SDL_PixelFormat& format = *surface.format;
        return format.BytesPerPixel == sizeof(std::uint32_t) && format.Rmask == 0xff0000 && format.Gmask == 0xff00 &&
               format.Bmask == 0xff && surface.pitch % sizeof(std::uint32_t) == 0 && !SDL_MUSTLOCK(&surface);
    }

    SDL_Window* window_;
    /// The window's, which it replaces when its size changes.
    SDL_Surface* surface_ = nullptr;
    Bands bands_;
    Prescaled prescaled_;
    /// The bytes of each picture drawn, to tell what its end gives back.
    std::map<std::weak_ptr<Pixels>, std::size_t, std::owner_less<>> seen_;
};

/// Draws with a renderer of SDL's, on a texture that keeps the frame and is copied whole to the window.
class Window::RendererScreen : public Window::Screen {
public:
    explicit RendererScreen(SDL_Window* window) {
        renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
        if (!renderer_) {
            throw failure("Cannot draw in the window");
        }
    }

    std::optional<SDL_Point> size() override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        if (const SDL_Point last = std::exchange(shownSize_, size); last.x != size.x || last.y != size.y) {
            // The renderer learns of a new size only at a swap, and would draw at the old one until then.
            SDL_RenderPresent(renderer_.get());
        }
        keptFrame(size);
        return size;
    }

    bool keepsFrame() const override { return kept_ != nullptr; }
    /// A renderer pays little for a pixel.
    bool drawsLayers() const override { return false; }

    void show(std::vector<Mesh> meshes, const std::vector<PixelBox>& boxes) override {
        SDL_SetRenderTarget(renderer_.get(), kept_.get());
        for (const auto& mesh : within(std::move(meshes), boxes)) {
            draw(mesh);
        }
        if (kept_) {
            SDL_SetRenderTarget(renderer_.get(), nullptr);
            SDL_RenderSetClipRect(renderer_.get(), nullptr);
            SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
        }
        SDL_RenderPresent(renderer_.get());
    }

    std::size_t freeUnused() override {
        std::size_t bytes = 0;
        std::erase_if(textures_, [&](const auto& entry) {
            if (!entry.first.expired()) {
                return false;
            }
            SDL_Point size{};
            SDL_QueryTexture(entry.second.get(), nullptr, nullptr, &size.x, &size.y);
            bytes += sizeof(std::uint32_t) * size.x * size.y;
            return true;
        });
        return bytes;
    }

private:
    /// Of the window's size. Null where the renderer cannot draw on a texture.
    void keptFrame(SDL_Point size) {
        SDL_Point keptSize{};
        if (kept_ && SDL_QueryTexture(kept_.get(), nullptr, nullptr, &keptSize.x, &keptSize.y) == 0 &&
            keptSize.x == size.x && keptSize.y == size.y) {
            return;
        }
        kept_.reset();
        if (SDL_RenderTargetSupported(renderer_.get()) == SDL_TRUE) {
            kept_.reset(
                SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
            if (kept_) {
                SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
            }
        }
    }

    SDL_Texture* textureOf(const Ref<Pixels>& pixels) {
        const auto [entry, isNew] = textures_.try_emplace(pixels);
        auto& texture = entry->second;
        if (isNew) {
            texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            pixels->width, pixels->height));
            if (!texture) {
                logError("Cannot show a picture of %d by %d: %s", pixels->width, pixels->height, SDL_GetError());
            }
        }
        if (texture && !pixels->data.empty()) {
            const auto uploaded = std::exchange(pixels->data, {});
            SDL_UpdateTexture(texture.get(), nullptr, uploaded.data(), pixels->width * 4);
        }
        return texture.get();
    }

    void draw(const Mesh& mesh) {
        SDL_Texture* texture = nullptr;
        if (!mesh.texture) {
            SDL_SetRenderDrawBlendMode(renderer_.get(), toBlendMode(mesh.blend));
        } else if (texture = textureOf(mesh.texture); texture) {
            SDL_SetTextureBlendMode(texture, toBlendMode(mesh.blend));
        } else {
            return;
        }
        const SDL_Color color{mesh.color.r, mesh.color.g, mesh.color.b, mesh.opacity};
        const auto& first = mesh.vertices.front();
        for (const auto& clip : mesh.clips) {
            const SDL_Rect box{clip.left, clip.top, clip.width(), clip.height()};
            SDL_RenderSetClipRect(renderer_.get(), &box);
            SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof first, &color, 0, &first.uv.x,
                                  sizeof first, static_cast<int>(mesh.vertices.size()), nullptr, 0, 0);
        }
    }

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_Point shownSize_{};
    Handle<SDL_Texture, SDL_DestroyTexture> kept_;
    /// Kept here and not with the pixels, which may outlive the window.
    std::map<std::weak_ptr<Pixels>, Handle<SDL_Texture, SDL_DestroyTexture>, std::owner_less<>> textures_;
};

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own pixels go to the display as they are, not by way of a renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");

    // Left to itself, SDL would settle for a driver that shows nothing.
    std::string drivers;
    if (SDL_getenv("DISPLAY")) {
        drivers += "x11,";
    }
    if (SDL_getenv("WAYLAND_DISPLAY")) {
        drivers += "wayland,";
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, (drivers + "KMSDRM").c_str());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw Error("Cannot open a window: there is no display");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Size shape, const std::string& iconPath, std::optional<WindowPlace> place) {
    SDL_Rect display{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &display);
    const float aspect = shape.width / shape.height;
    const float height =
        std::floor(SHARE_OF_DISPLAY * std::min(static_cast<float>(display.h), static_cast<float>(display.w) / aspect));
    windowed_ = {static_cast<int>(std::ceil(height * aspect)), static_cast<int>(height)};
    if (place && std::clamp(place->width, SMALLEST_SIDE, display.w) == place->width &&
        std::clamp(place->height, SMALLEST_SIDE, display.h) == place->height) {
        windowed_ = {place->width, place->height};
    }
    const Uint32 fullscreen = place && place->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowed_.x,
                                   windowed_.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | fullscreen));
    if (!window_) {
        throw failure("Cannot open a window");
    }
    screen_ = DrawnScreen::open(handle());
    if (!screen_) {
        screen_ = std::make_unique<RendererScreen>(handle());
    }
    SDL_SetWindowMinimumSize(handle(), SMALLEST_SIDE, SMALLEST_SIDE);
    if (const auto icon = loadPixels(iconPath)) {
        SDL_SetWindowIcon(handle(), asSurface(*icon).get());
    }
    SDL_ShowWindow(handle());
}

Window::~Window() = default;

bool Window::isFullscreen() const {
    return (SDL_GetWindowFlags(handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowPlace Window::place() const {
    SDL_Point size = windowed_;
    if (!isFullscreen()) {
        SDL_GetWindowSize(handle(), &size.x, &size.y);
    }
    return {size.x, size.y, isFullscreen()};
}

void Window::toggleFullscreen() {
    const bool fullscreen = isFullscreen();
    if (!fullscreen) {
        SDL_GetWindowSize(handle(), &windowed_.x, &windowed_.y);
    }
    if (SDL_SetWindowFullscreen(handle(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logError("Cannot change to or from fullscreen: %s", SDL_GetError());
    } else if (fullscreen) {
        SDL_SetWindowSize(handle(), windowed_.x, windowed_.y);
    }
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(handle(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::density() const {
    int width = 0;
    SDL_GetWindowSize(handle(), &width, nullptr);
    return pixelSize().width / static_cast<float>(std::max(width, 1));
}

std::size_t Window::freeUnusedTextures() {
    return screen_->freeUnused();
}

void Window::show(std::vector<Mesh> meshes) {
    const std::optional<SDL_Point> size = screen_->size();
    if (!size) {
        redraw_.forget();
        return;
    }
    if (!screen_->keepsFrame()) {
        redraw_.forget();
    }
    if (screen_->drawsLayers()) {
        meshes = softLayers_.apply(std::move(meshes));
    }
    const std::vector<PixelBox> boxes = redraw_.next(meshes, {0, 0, size->x, size->y});
    if (!boxes.empty()) {
        screen_->show(std::move(meshes), boxes);
    }
}

} // namespace engine
