#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

using Error = std::runtime_error;

// Collects failures, so that one broken source neither hides another nor stops the rest.
class Problems {
public:
    // Runs the work and notes what it throws against the file. Returns whether it succeeded.
    bool attempt(const fs::path& file, const std::function<void()>& work);
    std::vector<std::string> messages() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);
// The files below a folder, sorted, less hidden ones. A missing folder has none.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});

std::string digest(std::string_view bytes);
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\t\r\n");
// The lines of a text that are neither blank nor "#" comments.
std::vector<std::string> meaningfulLines(std::string_view text);
std::vector<double> parseNumbers(std::string_view text);
std::string inQuotes(std::string_view text);

// `input`, if given, is asked for the next bytes of the program's standard input until it has none.
void runProgram(std::vector<std::string> arguments, const std::function<std::string_view()>& input = {});
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace baker
