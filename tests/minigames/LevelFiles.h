#pragma once

#include "core/CsvData.h"

#include <fstream>
#include <sstream>

/// The text of a file under content/.
inline std::string contentFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(CONTENT_DIR "/" + path).rdbuf();
    return text.str();
}

inline CsvData shippedTable(const std::string& name) {
    return {name, contentFile("tables/" + name)};
}
