#pragma once

#include "engine/Node.h"

namespace engine {

class Movie;

/// Shows a movie with its sound, as large as fits its box, on black. Anchored at its centre.
class VideoPlayer : public Node {
public:
    VideoPlayer();

    /// A name on the search paths, or a full path.
    void play(std::string_view file);
    void stop();

protected:
    void paint(Painter& painter) const override;
    void runningChanged() override;

private:
    Ref<Movie> movie_;
    double startedAt_ = 0;
};

} // namespace engine
