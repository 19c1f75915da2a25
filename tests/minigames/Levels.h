#pragma once

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

/// Every match of the pattern in a mini-game's screen, each as its groups. The screens hold the levels.
inline std::vector<std::vector<std::string>> findInScreen(const std::string& screen, const char* pattern) {
    std::ostringstream source;
    source << std::ifstream(CONTENT_DIR "/screens/minigames/" + screen + ".svg").rdbuf();
    const std::string text = source.str();
    const std::regex expression(pattern);
    std::vector<std::vector<std::string>> matches;
    for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
        matches.emplace_back(match->begin() + 1, match->end());
    }
    return matches;
}
