/*
 * Gathers the shared helpers for files, text, child processes and threads. They report failure by
 * throwing `Error`, and `Problems::attempt` turns what is thrown into a message, so that one piece
 * of work can fail while others go on.
 */
#include "baker/Support.h"

#include <glib.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace baker {

// The work runs without the lock, which is taken only to add a message, so several threads can
// attempt work at once.
bool Problems::attempt(const fs::path& file, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex_);
        messages_.push_back(file.string() + ": error: " + error.what());
        return false;
    }
}

std::vector<std::string> Problems::messages() const {
    const std::lock_guard lock(mutex_);
    // Sorted because the order in which threads add messages varies between runs.
    auto sorted = messages_;
    std::ranges::sort(sorted);
    return sorted;
}

std::string readFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path; making it absolute first gives a folder that can
    // be created.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a write that fails late would only surface in the destructor, which
    // reports nothing.
    if (!(stream << bytes << std::flush)) {
        throw Error("cannot write " + file.string());
    }
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    gchar* sum =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text = sum;
    g_free(sum);
    return text;
}

// A run of separators counts as one and no empty words come out: "a,,b " gives "a" and "b". For
// the last word `end` is npos, which `substr` cuts to the end of the text.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    size_t start = text.find_first_not_of(separators);
    while (start != text.npos) {
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::vector<std::string> meaningfulLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const auto& line : split(text, "\r\n")) {
        const size_t first = line.find_first_not_of(" \t");
        if (first != line.npos && line[first] != '#') {
            // For "  a b  " the first character kept is at 2 and the last at 4, so 4 + 1 - 2 = 3
            // characters remain.
            lines.push_back(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
        }
    }
    return lines;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& word : split(text)) {
        // SVG lets numbers run together, as in "10-5".
        for (const char* next = word.c_str(); *next != '\0';) {
            char* end = nullptr;
            // This reads a point as the decimal mark whatever the locale. In "10-5" it stops at
            // the minus sign, and the next round reads -5.
            numbers.push_back(g_ascii_strtod(next, &end));
            // Nothing was consumed, so going on would loop forever.
            if (end == next) {
                throw Error(inQuotes(word) + " is not a number");
            }
            next = end;
        }
    }
    return numbers;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Takes a copy because the spawn call wants writable strings. No shell is involved, so arguments
// need no quoting.
void runProgram(std::vector<std::string> arguments, const std::function<std::string_view()>& input) {
    std::vector<char*> pointers;
    for (auto& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    // A socket, since writing to a pipe whose reader has failed would end the baker as well.
    int ends[2];
    // Close-on-exec keeps both ends out of the program, save for the copy on its standard input.
    // If it inherited the writing end, it would never see the end of its input.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw Error("cannot connect to " + arguments[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, sending fails once the program has gone.
    close(ends[0]);
    for (std::string_view bytes; started && input;) {
        if (bytes.empty()) {
            bytes = input();
        }
        // May send only part, so the rest goes out in the next round. When the input has no more,
        // this sends zero bytes, returns 0 and ends the loop.
        const ssize_t sent = send(ends[1], bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            break;
        }
        bytes.remove_prefix(sent);
    }
    // Marks the end of input, and must come before the wait, or a program that reads to the end
    // would never exit.
    close(ends[1]);
    if (!started) {
        throw Error("cannot run " + arguments[0]);
    }
    int status = 0;
    // A status other than 0 covers both error codes and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw Error(arguments[0] + " failed");
    }
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // The core count may be reported as 0, hence at least one worker. The threads join when the
    // vector is destroyed, so the function returns after the last item is done.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter gives each index to exactly one worker. `work` must not throw,
            // since an exception that leaves a thread ends the process.
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

} // namespace baker
