#pragma once

#include "engine/Audio.h"
#include "engine/DrawList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

enum class Language { English, Japanese, Korean, Chinese, Arabic, Other };

struct HttpResponse {
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

class ZipReader {
public:
    virtual ~ZipReader() = default;
    /// In the archive's order; a folder's name ends with a slash.
    virtual std::vector<std::string> names() const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
};

/// Its sound plays from the moment it is opened until it is destroyed.
class Movie {
public:
    struct Frame {
        Ref<Bitmap> bitmap;
        int revision = 0;
    };
    virtual ~Movie() = default;
    /// The picture at this time, which never goes back.
    virtual Frame frameAt(float seconds) = 0;
};

/// The one seam between the engine and the machine.
class Backend {
public:
    virtual ~Backend() = default;

    /// The shape of the area that the game is shown in.
    virtual Size viewSize() const = 0;
    virtual Language language() const = 0;
    /// Epoch seconds.
    virtual std::int64_t wallClock() const = 0;
    virtual void keepScreenOn() = 0;
    virtual void showMessageBox(const std::string& title, const std::string& message) = 0;
    /// Starts the keyboard for a box at this place in the world, or ends it.
    virtual void setTextInput(std::optional<Rect> box) = 0;

    /// May be called from any thread. Null when the file is no picture.
    virtual Ref<Bitmap> decodeImage(const std::string& path) = 0;
    virtual float textWidth(const std::string& fontPath, float fontSize, std::string_view line) = 0;
    virtual float lineHeight(const std::string& fontPath, float fontSize) = 0;
    virtual bool hasGlyph(const std::string& fontPath, char32_t character) = 0;

    virtual Audio& audio() = 0;
    /// Null when the file is no movie.
    virtual std::unique_ptr<Movie> openMovie(const std::string& path) = 0;
    /// Null when the bytes are no archive. They have to outlive the reader.
    virtual std::unique_ptr<ZipReader> openZip(std::string_view bytes) = 0;
    /// `done` runs in a later poll().
    virtual void httpGet(const std::string& url, std::function<void(const HttpResponse&)> done) = 0;
    /// Runs `work` on another thread, then `done` in a later poll().
    virtual void runAsync(std::function<void()> work, std::function<void()> done) = 0;
    /// May run `work` on another thread, or never: it only prepares what can also be done when it is needed.
    virtual void runAhead(std::function<void()> /*work*/) {}
    /// The director calls it at the start of each step.
    virtual void poll() = 0;
};

} // namespace engine
