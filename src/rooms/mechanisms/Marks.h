#pragma once

// The baker reads this too, so it includes nothing of the game.
#include <initializer_list>
#include <string>
#include <vector>

/// What the mechanisms read from their screens' layouts by name, and in which form. The baker fails a bake in which a
/// screen below lacks one of its marks or holds it in another form, or holds a marker that nothing here reads.
namespace marks {

enum class Kind {
    /// A named node of any kind.
    Node,
    Text,
    /// A named `<rect>` of kind "node": the code reads its box.
    Box,
    /// Markers, each holding that one value.
    X,
    Y,
    Scale,
    Rotation,
};

struct Mark {
    /// As a close-up looks it up: within "front" or else from the layout's root.
    std::string path;
    Kind kind;
};

using Marks = std::vector<Mark>;

inline std::string marker(const std::string& owner, const char* word) {
    return owner + '.' + word;
}

// The speech frame, its blinking triangle and the typed text.
inline constexpr const char* MESSAGE_FRAME = "frame";
inline constexpr const char* MESSAGE_TRIANGLE = "frame/sankaku";
inline constexpr const char* MESSAGE_TEXT = "message";
/// Within "base", where the pen draws.
inline constexpr const char* RUBBED_PAPER = "base/paper";
/// Where the air conditioner's "action" falls to.
inline constexpr const char* LANDED = "action.landed";

// Each mechanism's marks.

/// The drawer's y pushed in and wound out.
inline Marks crank(const std::string& drawer) {
    return {{marker(drawer, "shut"), Kind::Y}, {marker(drawer, "out"), Kind::Y}};
}

/// Each drawer's scale pushed in and pulled out.
inline Marks drawerSet(std::initializer_list<const char*> pictures = {"open"}) {
    Marks marks;
    for (const char* picture : pictures) {
        marks.push_back({marker(picture, "shut"), Kind::Scale});
        marks.push_back({marker(picture, "out"), Kind::Scale});
    }
    return marks;
}

/// The painting's tilt; where the item behind it rests, how high it can be pulled and the line below which it is
/// taken.
inline Marks paintingStash(const std::string& painting, const std::string& spot) {
    return {{marker(painting, "tilt"), Kind::Rotation},
            {marker(spot, "rest"), Kind::Y},
            {marker(spot, "top"), Kind::Y},
            {marker(spot, "taken"), Kind::Y}};
}

/// The stash of "card" behind "art", and where the card shows and comes to rest.
inline Marks paintingLock() {
    Marks marks = paintingStash("art", "card");
    marks.push_back({"card.reveal", Kind::Y});
    marks.push_back({"card.rest", Kind::Y});
    return marks;
}

/// The knob's travel, from least to full volume.
inline Marks recordPlayer() {
    return {{"tsumami.lowest", Kind::Y}, {"tsumami.highest", Kind::Y}};
}

/// The disc's scale as it rests in the tray.
inline Marks dvdTray() {
    return {{"action.rest", Kind::Scale}};
}

/// Where the plug falls to.
inline Marks slowingFan() {
    return {{"concent.dropped", Kind::Y}};
}

inline Marks rubbing() {
    return {{"base", Kind::Node}, {RUBBED_PAPER, Kind::Box}, {"action", Kind::Node}};
}

inline Marks airconCutIn() {
    return {{"open", Kind::Node}, {"action", Kind::Node}, {LANDED, Kind::Y}};
}

inline Marks typedMessage() {
    return {{MESSAGE_FRAME, Kind::Node}, {MESSAGE_TRIANGLE, Kind::Node}, {MESSAGE_TEXT, Kind::Text}};
}

struct Screen {
    /// The layout's name, without ".csb".
    std::string name;
    Marks marks;
};

/// Every screen whose mechanism reads marks from it.
inline std::vector<Screen> screens() {
    std::vector<Screen> all{
        {"CoffieMillLever3", crank("open")},
        {"CoffieMillLever11", crank("obj")},
        {"CoffieMillLever15", crank("open")},
        {"Chest3", drawerSet({"open1", "open2", "open3", "open4"})},
        {"Chest11", drawerSet({"open1", "open2", "open3", "open4"})},
        {"Chest15", drawerSet({"open1", "open2", "open3", "open4"})},
        {"Art3", paintingStash("art", "item")},
        {"Art11", paintingLock()},
        {"Art15", paintingLock()},
        {"Record1", recordPlayer()},
        {"Record11", recordPlayer()},
        {"Record13", recordPlayer()},
        {"DvdPlayer9", dvdTray()},
        {"DvdPlayer13", dvdTray()},
        {"Fan9", slowingFan()},
        {"Fan13", slowingFan()},
        {"Recipt7", rubbing()},
        {"Recipt20", rubbing()},
        {"Aircon3", airconCutIn()},
        {"Aircon15", airconCutIn()},
        {"BedLeftTelephone3", typedMessage()},
        {"BedLeftTelephone11", typedMessage()},
        {"Telephone15", typedMessage()},
        {"BedRightTablet3", typedMessage()},
    };
    for (const char* name : {"BedLeftDrawer3", "BedRightDrawer3", "WashbasinLeft4", "WashbasinRight4", "Drawer7_1",
                             "Drawer7_2", "BedLeft11", "BedRight11", "WashbasinLeft12", "WashbasinRight12", "BedLeft15",
                             "BedRight15", "WashbasinLeft16", "WashbasinRight16", "Drawer19_1", "Drawer19_2"}) {
        all.push_back({name, drawerSet()});
    }
    for (const char* board : {"Drawer1_", "TvBoard9_", "Drawer13_"}) {
        for (int drawer = 1; drawer <= 5; ++drawer) {
            all.push_back({board + std::to_string(drawer), drawerSet()});
        }
    }
    return all;
}

} // namespace marks
