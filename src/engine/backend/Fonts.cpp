/*
 * Keeps open fonts by path, and rasterised lines by size, path and text. Measuring uses a font at
 * one fixed large size and scales the result, while drawing uses a second copy that is set to the
 * size in pixels. Each request for a line marks it as used, and dropUnusedLines() removes the
 * unmarked ones and clears the marks.
 */
#include "engine/backend/Fonts.h"

#include "engine/Log.h"
#include "engine/backend/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace engine {
namespace {

/// Text is measured large and unhinted, so that it wraps alike in every window.
constexpr int MEASURING_SIZE = 128;
/// Sizes are whole points; at a ninth of 72 dpi a point is a ninth of a pixel.
constexpr int POINTS_PER_PIXEL = 9;
constexpr unsigned DPI = 72 / POINTS_PER_PIXEL;

using Font = Handle<TTF_Font, TTF_CloseFont>;

/// Such a file still opens, and then draws nothing. The list of its tables tells how long it should be.
bool isCutOff(const std::string& path) {
    constexpr std::int64_t COLLECTION = 0x74746366;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::int64_t size = file.tellg();
    const auto numberAt = [&](std::int64_t offset, int bytes) {
        std::int64_t number = 0;
        for (file.seekg(offset); bytes > 0; --bytes) {
            number = number << 8 | static_cast<unsigned char>(file.get());
        }
        return number;
    };
    // A collection holds several fonts, and the place of the first one's header stands at byte 12.
    const std::int64_t start = numberAt(0, 4) == COLLECTION ? numberAt(12, 4) : 0;
    for (std::int64_t table = numberAt(start + 4, 2) - 1; table >= 0; --table) {
        const std::int64_t entry = start + 12 + 16 * table;
        // Place and length of a table: one of 2000 bytes at 9000 needs a file of 11,000. Reading
        // past the end gives bytes of 255, so a missing file counts as cut off, too.
        if (numberAt(entry + 8, 4) + numberAt(entry + 12, 4) > size) {
            return true;
        }
    }
    return false;
}

Font openFont(const std::string& path) {
    Font font(isCutOff(path) ? nullptr : TTF_OpenFont(path.c_str(), MEASURING_SIZE));
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    return font;
}

float atSize(int measured, float size) {
    // A width of 64 measured at 128 is 16 at size 32.
    return static_cast<float>(measured) * size / MEASURING_SIZE;
}

} // namespace

// The file is opened twice, since drawing changes the size of its font and measuring relies on a
// fixed one.
struct Fonts::Face {
    Font measuring;
    Font drawing;
    int drawingPoints = 0;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) {
        throw Error(std::string("Cannot draw text: ") + TTF_GetError());
    }
}

Fonts::~Fonts() {
    // Fonts must be closed before the library shuts down, and the members would be destroyed only
    // after this body.
    faces_.clear();
    TTF_Quit();
}

Fonts::Face* Fonts::face(const std::string& path) {
    // An empty entry stays behind for a font that failed, and keeps the message from being logged
    // again.
    const auto [entry, isNew] = faces_.try_emplace(path);
    // One that could not be read is tried again, since it may have been unpacked anew.
    if (!entry->second) {
        if (Face opened{openFont(path), openFont(path)}; opened.measuring && opened.drawing) {
            entry->second = std::make_unique<Face>(std::move(opened));
        } else if (isNew) {
            logError("Cannot read the font \"%s\"", path.c_str());
        }
    }
    return entry->second.get();
}

float Fonts::width(const std::string& path, float size, std::string_view text) {
    int measured = 0;
    if (const auto* font = face(path)) {
        TTF_SizeUTF8(font->measuring.get(), std::string(text).c_str(), &measured, nullptr);
    }
    return atSize(measured, size);
}

float Fonts::lineHeight(const std::string& path, float size) {
    const auto* font = face(path);
    return font ? atSize(TTF_FontHeight(font->measuring.get()), size) : 0;
}

float Fonts::descent(const std::string& path, float size) {
    const auto* font = face(path);
    return font ? lineHeight(path, size) - atSize(TTF_FontAscent(font->measuring.get()), size) : 0;
}

bool Fonts::hasGlyph(const std::string& path, char32_t character) {
    const auto* font = face(path);
    return font && TTF_GlyphIsProvided32(font->measuring.get(), character) != 0;
}

Fonts::Line Fonts::rasterise(const std::string& path, float pixelSize, const std::string& text) {
    // 12.3 pixels become 111 points, which is 12.33 pixels. The least is 9 points, one pixel.
    const int points = std::max(POINTS_PER_PIXEL, static_cast<int>(std::lround(pixelSize * POINTS_PER_PIXEL)));
    const auto [entry, isNew] = lines_.try_emplace({points, path, text});
    auto& [line, used] = entry->second;
    used = true;
    // A cached line needs no font and is returned as it is.
    auto* font = isNew ? face(path) : nullptr;
    if (!font) {
        return line;
    }
    if (std::exchange(font->drawingPoints, points) != points) {
        TTF_SetFontSizeDPI(font->drawing.get(), points, DPI, DPI);
    }
    line.pixels = toPixels(Surface(TTF_RenderUTF8_Blended(font->drawing.get(), text.c_str(), {255, 255, 255, 255})));
    line.ascent = TTF_FontAscent(font->drawing.get());
    return line;
}

void Fonts::dropUnusedLines() {
    for (auto entry = lines_.begin(); entry != lines_.end();) {
        // A line that was last asked for before the previous call goes now.
        entry = std::exchange(entry->second.used, false) ? std::next(entry) : lines_.erase(entry);
    }
}

} // namespace engine
