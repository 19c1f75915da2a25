/*
 * Passes reading, measuring and fetching on to the functions that do them; the fonts are the one
 * state kept here. Movies also get the audio() of the backend in use.
 */
#include "engine/backend/CommonBackend.h"

#include "engine/backend/Http.h"
#include "engine/backend/Media.h"
#include "engine/backend/Zip.h"

namespace engine {

Ref<Bitmap> CommonBackend::decodeImage(const std::string& path) {
    return loadPicture(path);
}

float CommonBackend::textWidth(const std::string& fontPath, float fontSize, std::string_view line) {
    return fonts_.width(fontPath, fontSize, line);
}

float CommonBackend::lineHeight(const std::string& fontPath, float fontSize) {
    return fonts_.lineHeight(fontPath, fontSize);
}

bool CommonBackend::hasGlyph(const std::string& fontPath, char32_t character) {
    return fonts_.hasGlyph(fontPath, character);
}

std::unique_ptr<Movie> CommonBackend::openMovie(const std::string& path) {
    return openMovieFile(path, audio());
}

std::unique_ptr<ZipReader> CommonBackend::openZip(const std::string& path) {
    return readZip(path);
}

HttpResponse CommonBackend::fetch(const std::string& url, const std::string& path, std::uint64_t limit,
                                  const std::stop_token& stop) {
    // The prefix picks the free function: without it, this method would call itself without end.
    return engine::fetch(url, path, limit, stop);
}

Language languageOf(std::string_view locale) {
    static const std::map<std::string_view, Language> LANGUAGES{
        {"", Language::English},    {"C", Language::English}, {"POSIX", Language::English}, {"en", Language::English},
        {"ja", Language::Japanese}, {"ko", Language::Korean}, {"zh", Language::Chinese},    {"ar", Language::Arabic},
    };
    // What comes before the first separator decides: "ko_KR.UTF-8" is looked up as "ko", and "ja"
    // as it stands. Case counts, and a language that is not listed, such as "fr", gives Other.
    const auto known = LANGUAGES.find(locale.substr(0, locale.find_first_of("_-.@:")));
    return known == LANGUAGES.end() ? Language::Other : known->second;
}

} // namespace engine
