/*
 * Reads the SVG sources of a folder and turns them into artworks that can be opened as drawings
 * later. The constructor loads the answers before the props, because prop files have answers
 * filled in too. After that the const methods only read both, so artworks() can pass its files to
 * read() through inParallel(). For each artwork, read() works out a fingerprint and a function
 * that makes the Drawing on demand.
 */
#include "baker/Content.h"

#include "baker/NodeAttributes.h"

namespace baker {
namespace {

// Elements are only handles into the document, so the artworks of one file share this and keep it
// alive through their open functions.
struct SourceFile {
    pugi::xml_document document;
    Definitions definitions;
};

// "key.svg" has the stem "key" and gives "key.png"; "key.jpg.svg" has the stem "key.jpg", which
// already names its format and stays.
std::string pictureName(const fs::path& file) {
    const std::string stem = file.stem();
    return stem.ends_with(".jpg") || stem.ends_with(".png") ? stem : stem + ".png";
}

std::vector<std::string> filesNamedIn(Element svg) {
    std::vector<std::string> names;
    forEachElement(svg, [&](Element element) {
        for (const char* attribute : {"data-picture", "data-pressed", "data-disabled", "data-effect"}) {
            if (const auto file = element.attribute(attribute)) {
                names.emplace_back(file.value());
            }
        }
        // An include gives the bare name of a screen, so "View1" becomes "View1.csb", the name
        // that the screen's job goes by.
        if (const auto screen = element.attribute("data-include")) {
            names.push_back(std::string(screen.value()) + ".csb");
        }
    });
    return names;
}

} // namespace

Content::Content(fs::path folder, Problems& problems) : folder_(std::move(folder)) {
    const fs::path answers = folder_ / "answers.txt";
    problems.attempt(answers, [&] { answers_.read(readFile(answers)); });
    for (const auto& file : filesUnder(folder_ / "props", ".svg")) {
        problems.attempt(file, [&] {
            // The parsed document lives only to the end of this statement, which is enough because
            // Definitions stores markup as text.
            props_.add(parseSvg(answers_.fillIn(readFile(file))).first_child(), file.lexically_relative(folder_));
        });
    }
}

std::vector<Artwork> Content::artworks(Problems& problems) const {
    auto files = filesUnder(folder_ / "screens", ".svg");
    // With 3 screens and 5 pictures, indices 0 to 2 are screens and 3 to 7 are pictures.
    const size_t screens = files.size();
    std::ranges::copy(filesUnder(folder_ / "pictures", ".svg"), std::back_inserter(files));

    // Each file has its own slot, so no two tasks touch the same vector and the order of the files
    // holds whichever finishes first.
    std::vector<std::vector<Artwork>> byFile(files.size());
    inParallel(files.size(), [&](size_t index) {
        problems.attempt(files[index], [&] { byFile[index] = read(files[index], index < screens); });
    });
    std::vector<Artwork> all;
    for (auto& some : byFile) {
        std::ranges::move(some, std::back_inserter(all));
    }
    return all;
}

std::vector<Artwork> Content::read(const fs::path& file, bool isScreen) const {
    const auto source = std::make_shared<SourceFile>();
    source->document = parseSvg(answers_.fillIn(readFile(file)));
    const Element root = source->document.first_child();
    forEachElement(root, checkAttributeNames);
    source->definitions.add(root, "this file");

    const auto withProps = [&](Element element) {
        return markup(element) + source->definitions.closure(referencesOf(element), &props_);
    };
    // All of the file but its pictures: the whole of a screen, or what several pictures have in common.
    pugi::xml_document copy;
    Element rest = copy.append_copy(root);
    while (const Element picture =
               rest.find_child([](Element child) { return !child.attribute("data-file").empty(); })) {
        rest.remove_child(picture);
    }
    // This goes into the digest of each picture below: a change to a shared part alters them all,
    // a change to one picture's own markup need not alter the others.
    const std::string common = digest(withProps(rest));

    std::vector<Artwork> artworks;
    const auto add = [&](const std::string& name, Element svg, const std::string& fingerprint) {
        // Captures `this` as well, since the Drawing refers to props_; the Content must therefore
        // outlive its artworks.
        const auto open = [this, source, svg] { return Drawing(svg, source->definitions, props_); };
        artworks.push_back({name, file, isScreen, fingerprint, filesNamedIn(svg), open});
    };
    for (const Element child : root) {
        const std::string name = child.attribute("data-file").value();
        if (name.empty()) {
            continue;
        }
        if (isScreen || name.find('/') != name.npos || !(name.ends_with(".png") || name.ends_with(".jpg"))) {
            throw Error("data-file=" + inQuotes(name) + " must be a plain .png or .jpg name, under pictures/");
        }
        add(name, child, digest(common + withProps(child)));
    }
    // Without any data-file child the whole file is one artwork, named after the file.
    if (artworks.empty()) {
        add(isScreen ? file.stem().string() : pictureName(file), root, common);
    }
    return artworks;
}

} // namespace baker
