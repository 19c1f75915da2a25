#pragma once

#include "core/CsvData.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

inline std::string contentFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(CONTENT_DIR "/" + path).rdbuf();
    return text.str();
}

inline CsvData shippedTable(const std::string& name) {
    return {name, contentFile("tables/" + name)};
}

/// Every match of the pattern in a mini-game's screen, each as its groups. The screens hold the levels.
inline std::vector<std::vector<std::string>> findInScreen(const std::string& screen, const char* pattern) {
    const std::string text = contentFile("screens/minigames/" + screen + ".svg");
    const std::regex expression(pattern);
    std::vector<std::vector<std::string>> matches;
    for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
        matches.emplace_back(match->begin() + 1, match->end());
    }
    return matches;
}
