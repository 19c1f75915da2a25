#pragma once

#include "engine/backend/Picture.h"

#include <map>
#include <memory>
#include <string_view>
#include <tuple>

namespace engine {

/// Measures and rasterises lines of text. A font that cannot be read is logged once and takes no room.
class Fonts {
public:
    struct Line {
        /// White. Null when there is nothing to see.
        Ref<Pixels> pixels;
        /// From the top row down to the baseline.
        int ascent = 0;
    };

    Fonts();
    ~Fonts();

    float width(const std::string& path, float size, std::string_view text);
    float lineHeight(const std::string& path, float size);
    /// From the bottom of the line's box up to the baseline.
    float descent(const std::string& path, float size);
    bool hasGlyph(const std::string& path, char32_t character);

    Line rasterise(const std::string& path, float pixelSize, const std::string& text);
    /// Forgets the lines that were not asked for since the last call.
    void dropUnusedLines();

private:
    struct Face;
    struct CachedLine {
        Line line;
        bool used = true;
    };

    Face* face(const std::string& path);

    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::map<std::tuple<int, std::string, std::string>, CachedLine> lines_;
};

} // namespace engine
