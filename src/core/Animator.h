#pragma once

#include "core/Singleton.h"

#include <memory>
#include <string_view>

namespace engine {
class VideoPlayer;
}

/// Plays the two full-screen movies.
class Animator : public Singleton<Animator> {
public:
    /// Ships with the game.
    static constexpr const char* TITLE_MOVIE = "title.mp4";
    /// Is read from the writable folder.
    static constexpr const char* ENDING_MOVIE = "ending_movie.mp4";

    /// No movie plays while music is switched off.
    bool canShow(std::string_view name) const;
    /// Lays the movie over the scene and blocks touches, for `duration` seconds.
    void showMovie(std::string_view name, float duration);
    /// Skips from the title scene to the play scene; does nothing elsewhere.
    void stopVideo();

private:
    void removePlayer();

    std::weak_ptr<engine::VideoPlayer> player_;
};
