/*
 * Plays one movie at a time: play() opens it and notes the director's clock, and each paint asks
 * for the frame at the time passed since then. Leaving the running state drops the movie.
 */
#include "engine/VideoPlayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Painter.h"

#include <algorithm>

namespace engine {

VideoPlayer::VideoPlayer() {
    setAnchor({0.5f, 0.5f});
}

void VideoPlayer::play(std::string_view file) {
    // The old movie goes first, so that a file that is not found leaves none playing.
    stop();
    if (const std::optional<std::string> path = files().find(file)) {
        movie_ = backend().openMovie(*path);
    }
    if (!movie_) {
        logError("cannot play the movie %s", std::string(file).c_str());
    }
    startedAt_ = director().seconds();
}

void VideoPlayer::stop() {
    movie_.reset();
}

void VideoPlayer::runningChanged() {
    if (!isRunning()) {
        stop();
    }
}

void VideoPlayer::paint(Painter& painter) const {
    if (!movie_) {
        return;
    }
    painter.fill(box(), BLACK);
    const Movie::Frame frame = movie_->frameAt(static_cast<float>(director().seconds() - startedAt_));
    if (!frame.bitmap) {
        return;
    }
    const Size pixels = frame.bitmap->pixels();
    // The smaller ratio keeps the whole frame in view: 1920x1080 in a box of 960x640 gets 0.5,
    // with black bands of 50 above and below.
    const float zoom = std::min(size().width / pixels.width, size().height / pixels.height);
    const Vec2 origin = size().center() - pixels.center() * zoom;
    painter.draw(DrawImage{.bitmap = frame.bitmap,
                           .target = {origin.x, origin.y, pixels.width * zoom, pixels.height * zoom},
                           .revision = frame.revision});
}

} // namespace engine
