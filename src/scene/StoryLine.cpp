/*
 * Works out from the flags how far the story has come: a chapter has begun once the condition that
 * ends the one before it is met. Every question about the present state goes through hasBegun.
 */
#include "scene/StoryLine.h"

#include "core/Progress.h"

#include <algorithm>

bool StoryLine::hasBegun(std::size_t chapter) const {
    if (chapter == 0) {
        return true;
    }
    const std::optional<Conditions>& before = chapters_.at(chapter - 1).endedBy;
    return before && done(*before);
}

const StoryLine::Chapter& StoryLine::current() const {
    // Searched from the end, so the latest chapter wins; chapter 0 has always begun, which stops
    // the loop.
    std::size_t chapter = chapters_.size() - 1;
    while (!hasBegun(chapter)) {
        --chapter;
    }
    return chapters_[chapter];
}

const StoryLine::Chapter* StoryLine::chapterOf(StoryStage stage) const {
    const auto found = std::ranges::find(chapters_, stage, &Chapter::stage);
    return found == chapters_.end() ? nullptr : &*found;
}

const StoryLine::Chapter::Opening* StoryLine::dueOpening() const {
    for (std::size_t chapter = 0; chapter < chapters_.size(); ++chapter) {
        const auto& opening = chapters_[chapter].opening;
        if (opening && hasBegun(chapter) && !done(opening->seen)) {
            return &*opening;
        }
    }
    return nullptr;
}
