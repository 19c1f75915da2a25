#pragma once

#include "engine/Audio.h"
#include "engine/DrawList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string_view>

namespace engine {

enum class Language { English, Japanese, Korean, Chinese, Arabic, Other };

struct HttpResponse {
    bool succeeded = false;
    long status = 0;
    std::string error;
};

class ZipReader {
public:
    struct Entry {
        /// A folder's ends with a slash.
        std::string name;
        /// As the archive states them.
        std::uint64_t size = 0;
        std::uint64_t packedSize = 0;
    };
    /// Gives a part of an entry, and whether to go on.
    using Take = std::function<bool(std::string_view bytes)>;

    virtual ~ZipReader() = default;
    /// In the archive's order.
    virtual std::vector<Entry> entries() const = 0;
    /// Whether all of the entry was read and found sound, and `take` took all of it.
    virtual bool read(const std::string& name, const Take& take) const = 0;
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
    /// Null when the file is no archive. May be called from any thread.
    virtual std::unique_ptr<ZipReader> openZip(const std::string& path) = 0;
    /// Writes the body to a new file at `path`, and ends the transfer when there would be more than `limit` bytes.
    /// Blocks, so call it from long work.
    virtual HttpResponse fetch(const std::string& url, const std::string& path, std::uint64_t limit,
                               const std::stop_token& stop) = 0;
    /// Runs `work` on another thread, which may take long and is asked to stop when the game ends, then `done` in a
    /// later poll().
    virtual void runLong(std::function<void(const std::stop_token&)> work, std::function<void()> done) = 0;
    /// Asks the long work to stop, and waits for it. The director's end calls it, while what the work uses is there.
    virtual void stopLongWork() {}
    /// Runs `work` on another thread, then `done` in a later poll().
    virtual void runAsync(std::function<void()> work, std::function<void()> done) = 0;
    /// May run `work` on another thread, or never: it only prepares what can also be done when it is needed.
    virtual void runAhead(std::function<void()> /*work*/) {}
    /// The director calls it at the start of each step.
    virtual void poll() = 0;
};

} // namespace engine
