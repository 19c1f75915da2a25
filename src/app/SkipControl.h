#pragma once

#include "engine/Widget.h"

/// The host's button over the intro movie.
class SkipControl : public engine::Button {
public:
    static constexpr const char* NAME = "skipMovie";

    /// Shows one until the movie ends. Only the intro can be skipped, so over any other it does nothing.
    static void showOverMovie(float movieSeconds);

    void update(float seconds) override;

private:
    void init() override;
};
