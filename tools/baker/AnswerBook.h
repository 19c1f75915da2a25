#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

// The answers of the locks, as sources quote them: {{Name}}, {{Name.2}}, {{Name|left|right}}.
class AnswerBook {
public:
    void read(std::string_view text);
    std::string fillIn(std::string_view text) const;

private:
    std::string expand(const std::string& quote) const;

    std::map<std::string, std::vector<std::string>> answers_;
};

} // namespace baker
