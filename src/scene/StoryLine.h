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
        /// What its items and steps say of themselves where they are declared.
        StoryStage stage = StoryStage::None;
        /// None for the last.
        std::optional<Conditions> endedBy;
        const char* sky;
        /// What the sound's stage rule plays; the scene itself asks for no particular track.
        const char* music;
        /// When the music ends before the chapter does.
        std::optional<Conditions> musicEndedBy;
        /// The chapter's rooms, the one that it begins in first. A door asks for another by its place here.
        std::vector<LayerFactory> rooms;
        /// Held items that the bar keeps out of view while they are elsewhere in the chapter's room.
        std::function<bool(Items)> outOfView;
        /// The close-up that the chapter's air conditioner cuts in to when the remote starts it; none skips it.
        LayerFactory airconCutIn;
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
    /// The chapter of this stage, or null.
    const Chapter* chapterOf(StoryStage stage) const;

private:
    bool hasBegun(std::size_t chapter) const;

    std::vector<Chapter> chapters_;
};
