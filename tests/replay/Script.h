#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

/// The game did not do what the script expects, or the script makes no sense.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a line, taken from the left.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skipBlanks(); }

    bool empty() const { return rest_.empty(); }
    /// `what` names the word for the failure when there is none.
    std::string next(std::string_view what);
    float nextNumber(std::string_view what);
    /// Takes the next word if it is this one.
    bool take(std::string_view word);
    /// The rest of the line, without quotes around it, and with a line break for each "\n".
    std::string text();
    void expectEnd() const;

private:
    void skipBlanks();

    std::string_view rest_;
};

struct Line {
    /// As "file:number".
    std::string origin;
    std::string text;
};

using Script = std::vector<Line>;

/// Leaves out comments and blank lines, and splices in what `include` names.
Script readScript(const std::string& path);

} // namespace replay
