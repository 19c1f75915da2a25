#pragma once

#include "engine/Backend.h"
#include "engine/backend/Fonts.h"

namespace engine {

/// What works alike with and without a window: reading pictures, fonts, movies and archives, and downloads.
class CommonBackend : public Backend {
public:
    Ref<Bitmap> decodeImage(const std::string& path) override;
    float textWidth(const std::string& fontPath, float fontSize, std::string_view line) override;
    float lineHeight(const std::string& fontPath, float fontSize) override;
    bool hasGlyph(const std::string& fontPath, char32_t character) override;
    std::unique_ptr<Movie> openMovie(const std::string& path) override;
    std::unique_ptr<ZipReader> openZip(const std::string& path) override;
    HttpResponse fetch(const std::string& url, const std::string& path, std::uint64_t limit,
                       const std::stop_token& stop) override;

    /// Whether the keyboard has been started for a box.
    virtual bool isTakingText() const = 0;

protected:
    Fonts& fonts() { return fonts_; }

private:
    Fonts fonts_;
};

/// Of a locale or a language tag, such as "ja", "ko_KR.UTF-8" or "zh-Hant".
Language languageOf(std::string_view locale);

} // namespace engine
