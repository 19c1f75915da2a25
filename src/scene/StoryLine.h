#pragma once

#include "core/Conditions.h"
#include "scene/ObjectLayer.h"

#include <functional>
#include <optional>
#include <vector>

/// The chapters of the story, read against the flags: which one has begun, and which opening is due.
class StoryLine {
public:
    using LayerFactory = std::function<engine::Ref<ObjectLayer>()>;

    /// A stage of the story. Each begins when the one before it ends.
    struct Chapter {
        /// None for the last.
        std::optional<Conditions> endedBy;
        const char* sky;
        /// What the sound's stage rule plays; the scene itself asks for no particular track.
        const char* music;
        /// When the music ends before the chapter does.
        std::optional<Conditions> musicEndedBy;
        LayerFactory room;
        /// Shown once the chapter has begun, until the condition says that it has been seen.
        struct Opening {
            LayerFactory layer;
            Conditions seen;
        };
        std::optional<Opening> opening;
        /// Shows how to move when the chapter starts, until the condition says that it has been shown.
        std::optional<Conditions> howToMoveShown;
    };

    /// In the order of the story; at least one.
    explicit StoryLine(std::vector<Chapter> chapters) : chapters_(std::move(chapters)) {}

    const Chapter& first() const { return chapters_.front(); }
    /// The chapter that has begun last.
    const Chapter& current() const;
    /// The opening that is due, or null.
    const Chapter::Opening* dueOpening() const;

private:
    bool hasBegun(std::size_t chapter) const;

    std::vector<Chapter> chapters_;
};
