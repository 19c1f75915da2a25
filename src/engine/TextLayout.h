#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::string text;
        float width = 0;
    };

    /// Wraps to `width`, unless that is 0.
    static TextLayout wrap(std::string_view text, const std::string& fontPath, float fontSize, float width);
    /// Wraps to the box, at the largest size down to 70% at which it fits. A side of 0 sets no limit.
    static TextLayout fit(std::string_view text, const std::string& fontPath, float fontSize, Size box);

    Size size() const;
    bool fitsIn(Size box) const;

    /// Never empty.
    std::vector<Line> lines;
    std::string fontPath;
    float fontSize = 0;
    float lineHeight = 0;
    bool splitsWord = false;
};

} // namespace engine
