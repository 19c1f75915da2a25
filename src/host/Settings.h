#pragma once

#include <string>

namespace host {

/// What the host may set before the game starts.
struct Settings {
    /// Each is named after its button. An empty link opens nothing.
    struct Links {
        /// Also opened by "aboutAs".
        std::string otherApp;
        std::string share;
        std::string review;
        std::string follow;
    };

    Links links;
    /// The address of the folder that holds the four archives; empty for those that came with the game.
    std::string archives;
    /// The entry that the numeric keypad keeps.
    std::string passcode = "284639";
};

Settings& settings();

} // namespace host
