/*
 * Plans the jobs that turn the content folder into resource files and archives. Planner has a
 * function for each kind of source, which registers jobs by unique name; the rendering and
 * encoding wait in each job's make function, while plain files are read during planning. Sheets
 * look up the jobs that art() has added, and checkNeeds() runs once all names are known. Sheets
 * and movies fetch the results of other jobs from the cache when they are made, so the cache must
 * outlive the jobs.
 */
#include "baker/Jobs.h"

#include "baker/LayoutFile.h"
#include "baker/Movie.h"
#include "baker/Strips.h"

#include <nlohmann/json.hpp>

namespace baker {
namespace {

using Json = nlohmann::json;

// The sheets read baked layouts back from this same place, so both sides have to use this path.
const fs::path layoutFolder = "res/ObjectLayers";

void bakeScreen(const Artwork& screen, const fs::path& folder) {
    Drawing drawing = screen.open();
    const Layout layout = cutLayout(drawing);
    const LayoutFile file(screen.name, layout);
    writeFile(folder / layoutFolder / (screen.name + ".csb"), file.json);
    for (const auto& [name, bytes] : file.pictures) {
        writeFile(folder / layoutFolder / "Images" / name, bytes);
    }
    if (layout.hasStrips) {
        const fs::path strips = folder / packedIn("texture.zip") / "texture";
        // A layout can name its strips itself; without that they take the screen's name, as in
        // "View1 3.jpg" for the top and "View1 4.jpg" for the bottom.
        const std::string& name = layout.stripsName.empty() ? screen.name : layout.stripsName;
        writeFile(strips / (name + " 3.jpg"), stripPicture(layout, Edge::Top).jpeg());
        writeFile(strips / (name + " 4.jpg"), stripPicture(layout, Edge::Bottom).jpeg());
    }
}

void bakePicture(const Artwork& picture, const fs::path& folder) {
    const Bitmap bitmap = picture.open().whole();
    writeFile(folder / "res/Images" / picture.name, picture.name.ends_with(".jpg") ? bitmap.jpeg() : bitmap.png());
}

// Walks the whole tree of a baked layout; the set keeps a picture that is used many times just
// once.
void gatherPictures(const Json& node, std::set<std::string>& names) {
    if (node.contains("picture")) {
        names.insert(node["picture"]["file"].get<std::string>());
    }
    for (const Json& child : node.value("children", Json::array())) {
        gatherPictures(child, names);
    }
}

// Each kind of source has a function here that adds its jobs.
struct Planner {
    const Content& content;
    Cache& cache;
    Problems& problems;
    std::vector<Job> jobs;
    // Holds positions in `jobs` rather than pointers, which would break when the vector grows.
    std::map<std::string, size_t> byName;

    void add(Job job) {
        // The size before the push is the index that the new job will get. A taken name leaves
        // both containers as they were and throws.
        const auto [other, added] = byName.try_emplace(job.name, jobs.size());
        if (!added) {
            throw Error(inQuotes(job.name) + " is also made from " + jobs[other->second].source.string());
        }
        jobs.push_back(std::move(job));
    }

    void addFile(const fs::path& source, const fs::path& output, const std::string& bytes) {
        // The job goes by the bare file name, so two outputs of the same name clash even in
        // different folders. The bytes are copied into the job, and it writes just what was
        // digested.
        add({source, output.filename(), digest(bytes),
             [=](const fs::path& folder) { writeFile(folder / output, bytes); }});
    }

    void forEach(const char* folder, const char* extension, const std::function<void(const fs::path&)>& plan) {
        for (const auto& file : filesUnder(content.folder() / folder, extension)) {
            // Each file gets its own attempt, so an error is recorded against the file that caused
            // it.
            problems.attempt(file, [&] { plan(file); });
        }
    }

    void art() {
        for (const Artwork& artwork : content.artworks(problems)) {
            problems.attempt(artwork.file, [&] {
                // The suffix keeps a screen's name in line with the needs listed by other
                // artworks. bind_front stores a copy of the artwork, which holds the document
                // until the job is gone.
                add({.source = artwork.file,
                     .name = artwork.name + (artwork.isScreen ? ".csb" : ""),
                     .fingerprint = artwork.fingerprint,
                     .make = std::bind_front(artwork.isScreen ? bakeScreen : bakePicture, artwork),
                     .needs = artwork.needs});
            });
        }
    }

    void tables() {
        forEach("tables", ".csv", [&](const fs::path& file) {
            // The answers are filled in before the digest is taken, so a changed answer gives a
            // new fingerprint to the tables that use it.
            addFile(file, "res/CsvData" / file.filename(), content.answers().fillIn(readFile(file)));
        });
    }

    void particles() {
        forEach("particles", ".json", [&](const fs::path& file) {
            // Parsing and dumping again rejects malformed JSON at planning time and drops the
            // layout of the text, so a change of whitespace alone leaves the fingerprint as it is.
            addFile(file, "res/Particle" / file.filename().replace_extension(".plist"),
                    Json::parse(readFile(file)).dump());
        });
    }

    // Comes after art(): a screen's pictures are only known once it is baked.
    void sheets() {
        forEach("sheets", ".txt", [&](const fs::path& file) {
            std::vector<Job> members;
            std::string fingerprint;
            for (const auto& line : meaningfulLines(readFile(file))) {
                // A line is tried as it stands, then as a screen: "key.png" is found directly,
                // "View1" as "View1.csb".
                const auto member = byName.find(byName.contains(line) ? line : line + ".csb");
                if (member == byName.end()) {
                    throw Error("no screen or picture " + inQuotes(line));
                }
                // Joins the keys of the members in order, so a change in any of them changes the
                // sheet. The members are copied because the job runs after planning.
                fingerprint += Cache::keyOf(members.emplace_back(jobs[member->second]));
            }
            const std::string name = file.stem().string() + ".plist";
            add({file, name, fingerprint, [&cache = cache, members, name](const fs::path& folder) {
                     std::set<std::string> names;
                     for (const Job& member : members) {
                         if (member.name.ends_with(".csb")) {
                             // Fetches the baked screen and reads its layout, since the pictures
                             // cut from it are named there.
                             gatherPictures(Json::parse(readFile(cache.fetch(member) / layoutFolder / member.name)),
                                            names);
                         } else {
                             names.insert(member.name);
                         }
                     }
                     writeFile(folder / "res" / name, Json(names).dump());
                 }});
        });
    }

    // Renders a score or a recipe into that folder of the job's results.
    Job soundJob(const fs::path& file, const fs::path& place) const {
        const fs::path tools = content.folder().parent_path() / "tools/sound";
        // The digest covers the place, the extension, the source and all the tool files, so an
        // edited tool gives each sound a new fingerprint.
        std::string text = place.string() + file.extension().string() + readFile(file);
        for (const auto& tool : filesUnder(tools)) {
            text += readFile(tool);
        }
        // Only the last extension is dropped: "tap.ogg.txt" would give the output "tap.ogg".
        const std::string name = file.stem();
        const auto render = [=](const fs::path& folder) {
            const fs::path output = folder / place / name;
            fs::create_directories(output.parent_path());
            runProgram({tools / "render", file, output});
            // A program can end without an error and still write nothing, so the output itself is
            // checked.
            if (!fs::exists(output)) {
                throw Error("nothing was rendered");
            }
        };
        return {.source = file, .name = name, .fingerprint = digest(text), .make = render, .delegated = true};
    }

    void sound() {
        forEach("sound", "", [&](const fs::path& file) { add(soundJob(file, packedIn("Sound.zip") / "Sound")); });
    }

    void movies() {
        forEach("movies", ".svg", [&](const fs::path& file) {
            // Read as a screen, a file yields exactly one artwork or throws, so front() is always
            // there.
            const Artwork art = content.read(file, true).front();
            const Element root = art.open().root();
            // This job isn't added to the plan: the movie fetches the score through the cache
            // itself. The empty place puts the result at the top of the fetched folder, where
            // encode() is told to find it.
            const Job score = soundJob(file.parent_path() / root.attribute("score").value(), {});
            const std::string archive = root.attribute("archive").value();
            const fs::path output = (archive.empty() ? "res" : packedIn(archive)) / (art.name + ".mp4");
            // Both fingerprints are joined, so the movie is made again when either the art or the
            // score changes.
            add({file, output.filename(), art.fingerprint + score.fingerprint,
                 [&cache = cache, art, score, output](const fs::path& folder) {
                     Movie(art.open()).encode(cache.fetch(score) / score.name, folder / output);
                 }});
        });
    }

    void fonts(const fs::path& installed) {
        constexpr auto japanese = "opentype/mplus/Mplus1-Regular.otf";
        constexpr auto korean = "truetype/nanum/NanumBarunGothic.ttf";
        constexpr auto chinese = "truetype/wqy/wqy-microhei.ttc";
        // One font can serve several outputs. Their file names must differ, because addFile() uses
        // them as job names.
        const std::pair<const char*, fs::path> copies[]{
            {japanese, "res/mgenplus-1c-regular.ttf"},
            {japanese, "res/mplus-1c-regular.ttf"},
            {japanese, "res/Dubai-Regular.ttf"},
            {korean, packedIn("font_korean.zip") / "NanumBarunGothic.ttf"},
            {chinese, packedIn("font.zip") / "ZCOOLQingKeHuangYou-Regular.ttf"},
            {chinese, packedIn("font.zip") / "wt011.ttf"}};
        for (const auto& [font, output] : copies) {
            const fs::path file = installed / font;
            problems.attempt(file, [&, &output = output] { addFile(file, output, readFile(file)); });
        }
    }

    void checkNeeds() const {
        for (const Job& job : jobs) {
            problems.attempt(job.source, [&] {
                // The first missing name ends the check of this job, so at most one is reported
                // for each.
                for (const std::string& name : job.needs) {
                    if (!byName.contains(name)) {
                        throw Error("nothing makes " + inQuotes(name));
                    }
                }
            });
        }
    }
};

} // namespace

std::vector<Job> planJobs(const Content& content, const fs::path& fonts, Cache& cache, Problems& problems) {
    Planner planner{content, cache, problems};
    // The longest jobs come first, so that none of them is left to run alone at the end.
    planner.movies();
    planner.sound();
    planner.art();
    planner.tables();
    planner.particles();
    planner.sheets();
    if (!fonts.empty()) {
        planner.fonts(fonts);
    }
    // Has to come last, as a need may be met by a job of any kind, such as a particle effect
    // planned after the art.
    planner.checkNeeds();
    // A member of a local object isn't moved on return by itself; without std::move all the jobs
    // would be copied.
    return std::move(planner.jobs);
}

} // namespace baker
