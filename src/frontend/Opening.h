#pragma once

#include "core/Conditions.h"
#include "scene/LayoutLayer.h"
#include "scene/Narrated.h"
#include "scene/SwipeHold.h"
#include "scene/Timeline.h"

/// A chapter's story in three drifting pictures. It counts as seen only when its last curtain has lifted.
class Opening : public LayoutLayer, public Narrated, public Verbs<Opening> {
public:
    struct Chapter {
        Conditions seen;
        /// The first picture stands still, under a beckoning hand, until it is tapped.
        bool waitsForTap = false;
        /// The how-to-play pages follow, and hand over the controls in the opening's place.
        bool teachesControls = false;
    };

    Role role() const override { return Role::Opening; }

    int pictureCounter() const override { return pictureCounter_; }
    void nextScene() override;
    void close() override;
    using LayoutLayer::close;

protected:
    explicit Opening(const Chapter& chapter) : chapter_(chapter) {}

private:
    void init() override;
    void awaitTap();
    void start();
    void changePicture();
    static void finish(const Chapter& chapter);

    SwipeHold swipeHold_;
    Chapter chapter_;
    /// How many pictures have started.
    int pictureCounter_ = 0;
    bool closing_ = false;
};

/// Arriving at the inn at night.
class Opening1 final : public Screen<Opening1, Opening> {
public:
    static constexpr auto LAYER_NAME = "Opening1.csb";

    Opening1() : Screen(Chapter{.seen = Conditions::Opening1Seen, .teachesControls = true}) {}
    bool entersSilently() const override { return true; }
};

/// Breakfast in the dining room.
class Opening2 final : public Screen<Opening2, Opening> {
public:
    static constexpr auto LAYER_NAME = "Opening2.csb";

    Opening2() : Screen(Chapter{.seen = Conditions::Opening2Seen, .waitsForTap = true}) {}
    bool entersSilently() const override { return true; }
};

/// Back in the room, to leave.
class Opening3 final : public Screen<Opening3, Opening> {
public:
    static constexpr auto LAYER_NAME = "Opening3.csb";

    Opening3() : Screen(Chapter{.seen = Conditions::Opening3Seen, .waitsForTap = true}) {}
};
