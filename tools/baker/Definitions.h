#pragma once

#include "baker/Svg.h"

#include <map>

namespace baker {

// Elements by id. The renderer follows no reference into another file, so what a drawing uses is copied into it.
class Definitions {
public:
    // Adds every element with an id within the root. `origin` names it in errors.
    void add(Element root, const std::string& origin);
    // The markup of these ids and of all that they refer to in turn; ids that this lacks come from `shared`.
    std::string closure(const std::set<std::string>& ids, const Definitions* shared = nullptr) const;

private:
    struct Definition {
        std::string markup;
        std::set<std::string> references;
        std::string origin;
    };

    std::map<std::string, Definition> byId_;
};

} // namespace baker
