#include "engine/backend/Window.h"

#include "engine/Log.h"
#include "engine/backend/Surface.h"

#include <algorithm>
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
    if (blend == Mesh::Blend::Replace) {
        return SDL_BLENDMODE_NONE;
    }
    return blend == Mesh::Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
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
    renderer_.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) {
        throw failure("Cannot draw in the window");
    }
    partShown_ = PartShown::open(handle(), renderer_.get());
    SDL_SetWindowMinimumSize(handle(), SMALLEST_SIDE, SMALLEST_SIDE);
    if (const auto icon = loadPixels(iconPath)) {
        SDL_SetWindowIcon(handle(), asSurface(*icon).get());
    }
    SDL_ShowWindow(handle());
}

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

void Window::show(std::vector<Mesh> meshes) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    if (const SDL_Point last = std::exchange(shownSize_, size); last.x != size.x || last.y != size.y) {
        // The renderer learns of a new size only at a swap, and would draw at the old one until then.
        SDL_RenderPresent(renderer_.get());
        showsParts_ = partShown_ && partShown_->fits(size);
    }
    SDL_Texture* kept = showsParts_ ? nullptr : keptFrame(size);
    if (!showsParts_ && !kept) {
        redraw_.forget();
    }
    const std::vector<PixelBox> boxes = redraw_.next(meshes, {0, 0, size.x, size.y});
    if (boxes.empty()) {
        return;
    }
    SDL_SetRenderTarget(renderer_.get(), kept);
    for (const auto& mesh : within(std::move(meshes), boxes)) {
        draw(mesh);
    }
    if (showsParts_) {
        SDL_RenderFlush(renderer_.get());
        partShown_->show(boxes, size.y);
        return;
    }
    if (kept) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), kept, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
}

SDL_Texture* Window::keptFrame(SDL_Point size) {
    SDL_Point keptSize{};
    if (kept_ && SDL_QueryTexture(kept_.get(), nullptr, nullptr, &keptSize.x, &keptSize.y) == 0 &&
        keptSize.x == size.x && keptSize.y == size.y) {
        return kept_.get();
    }
    kept_.reset();
    redraw_.forget();
    if (SDL_RenderTargetSupported(renderer_.get()) == SDL_TRUE) {
        kept_.reset(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (kept_) {
            SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        }
    }
    return kept_.get();
}

SDL_Texture* Window::textureOf(const Ref<Pixels>& pixels) {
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

void Window::draw(const Mesh& mesh) {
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

} // namespace engine
