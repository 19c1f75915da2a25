#pragma once

#include <algorithm>
#include <vector>

/// The chapter of the story that an item or a step belongs to, as it says where it is declared. The evening's reset
/// clears what is the evening's; the story, the tutorial and the mini-games belong to none.
enum class StoryStage { None, Night, Dining, Morning, Evening };

/// From the first to the last, both included.
template <class Id>
struct IdRange {
    Id first;
    Id last;

    bool holds(Id id) const { return id >= first && id <= last; }
};

template <class Id>
struct Declared {
    Id id;
    StoryStage stage;
};

template <class Id, class List>
constexpr StoryStage stageIn(Id id, const List& declared) {
    for (const Declared<Id>& one : declared) {
        if (one.id == id) {
            return one.stage;
        }
    }
    return StoryStage::None;
}

/// The runs of ids that a stage's declarations span: a row of the tables that no code names belongs to the stage
/// of the ids around it, so that the runs end only where another stage's id lies.
template <class Id, class List>
std::vector<IdRange<Id>> spansOf(StoryStage stage, const List& declared) {
    std::vector<Declared<Id>> sorted(std::begin(declared), std::end(declared));
    std::ranges::sort(sorted, {}, &Declared<Id>::id);
    std::vector<IdRange<Id>> spans;
    bool open = false;
    for (const Declared<Id>& one : sorted) {
        if (one.stage != stage) {
            open = false;
        } else if (open) {
            spans.back().last = one.id;
        } else {
            spans.push_back({one.id, one.id});
            open = true;
        }
    }
    return spans;
}
