/*
 * Brings an output folder up to date with its content. Jobs are planned from the content, their
 * results come from the cache and are copied into the output, and a manifest records which job
 * gave which files. Comparing the old manifest with the new one tells which files to copy, when to
 * look for stale ones and which archives to pack again.
 */
#include "baker/Bake.h"

#include "baker/Archive.h"
#include "baker/Jobs.h"
#include "baker/MarkCheck.h"

#include <nlohmann/json.hpp>

namespace baker {
namespace {

// The files in the output folder, by the key of the job that made them.
using Manifest = std::map<std::string, std::vector<std::string>>;

constexpr std::array archives{"font.zip", "font_korean.zip", "Sound.zip", "texture.zip"};

Manifest readManifest(const fs::path& file) {
    // With exceptions off, text that is not JSON gives a discarded value, which is no object. The
    // manifest is then empty, and bake treats the output as unknown.
    const auto json = nlohmann::json::parse(fs::exists(file) ? readFile(file) : "", nullptr, false);
    return json.is_object() ? json.get<Manifest>() : Manifest{};
}

std::vector<std::string> copyResults(const fs::path& entry, const fs::path& output) {
    std::vector<std::string> names;
    for (const auto& file : filesUnder(entry)) {
        // emplace_back returns the new name, so the list and the target path use the same relative
        // name.
        const fs::path target = output / names.emplace_back(file.lexically_relative(entry));
        fs::create_directories(target.parent_path());
        fs::copy_file(file, target, fs::copy_options::overwrite_existing);
    }
    return names;
}

// Looks only below res and packedFolder; an unlisted file elsewhere stays. A folder goes with its
// last file, but the folder above it is not looked at.
void removeUnlisted(const fs::path& output, const Manifest& manifest) {
    std::set<fs::path> listed;
    for (const auto& [key, names] : manifest) {
        for (const auto& name : names) {
            listed.insert(output / name);
        }
    }
    for (const fs::path& tree : {fs::path("res"), packedFolder}) {
        for (const auto& file : filesUnder(output / tree)) {
            if (!listed.contains(file) && fs::remove(file) && fs::is_empty(file.parent_path())) {
                fs::remove(file.parent_path());
            }
        }
    }
}

Manifest packedPart(Manifest manifest, const std::string& archive) {
    // Joining an empty part adds a closing separator, so a folder whose name merely begins the
    // same does not match.
    const std::string prefix = packedIn(archive) / "";
    std::erase_if(manifest, [&](const auto& entry) {
        return std::ranges::none_of(entry.second, [&](const auto& name) { return name.starts_with(prefix); });
    });
    return manifest;
}

} // namespace

int bake(const BakeOptions& options, Problems& problems) {
    const fs::path& output = options.output;
    fs::create_directories(output / "res");
    // Held until the function returns, so bakes into the same output take turns.
    const FileLock lock(output / "bake.lock");
    const Content content(options.content, problems);
    if (options.marks) {
        checkMarks(options.content, *options.marks, problems);
    }
    Cache cache(options.cache);
    const auto jobs = planJobs(content, options.fonts, cache, problems);

    // The manifest is away while files change, so a bake that is cut short is not taken for a whole one.
    const fs::path manifestFile = output / "manifest.json";
    const Manifest before = readManifest(manifestFile);
    fs::remove(manifestFile);

    Manifest after;
    std::mutex mutex;
    inParallel(jobs.size(), [&](size_t index) {
        problems.attempt(jobs[index].source, [&] {
            // The threads only read the old manifest and need no lock for it. A job that throws
            // never reaches the new one.
            const std::string key = Cache::keyOf(jobs[index]);
            const auto known = before.find(key);
            const auto exists = [&](const std::string& name) { return fs::exists(output / name); };
            // Only the presence of the files is checked, not their bytes. If one is missing, all
            // files of the job are copied again.
            const bool current = known != before.end() && std::ranges::all_of(known->second, exists);
            auto names = current ? known->second : copyResults(cache.fetch(jobs[index]), output);
            // Locked only after the slow work, so jobs do not wait for each other's copies.
            const std::lock_guard guard(mutex);
            after[key] = std::move(names);
        });
    });

    // Without an old manifest, files of unknown origin may lie about, so the cleaning runs even if
    // the new one is empty too.
    if (after != before || before.empty()) {
        removeUnlisted(output, after);
    }
    for (const char* name : archives) {
        const fs::path archive = output / "archives" / name;
        // Keys are compared along with names, so a job whose input changed causes a new archive
        // even if its files are called the same.
        if (before.empty() || !fs::exists(archive) || packedPart(before, name) != packedPart(after, name)) {
            packArchive(output / packedIn(name), archive);
        }
    }
    writeFile(manifestFile, nlohmann::json(after).dump());
    return cache.jobsRun();
}

} // namespace baker
