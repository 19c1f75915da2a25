#pragma once

#include "baker/AnswerBook.h"
#include "baker/Drawing.h"
#include "baker/Support.h"

namespace baker {

// A screen or a picture, with its answers filled in.
struct Artwork {
    // "View1" for a screen, "key.png" for a picture.
    std::string name;
    fs::path file;
    bool isScreen = false;
    // Changes whenever the art or a prop that it uses changes.
    std::string fingerprint;
    // The pictures, layouts and particle effects that it names.
    std::vector<std::string> needs;
    // Keeps its file's document alive; the drawing must not outlive this.
    std::function<Drawing()> open;
};

// The folder of sources.
class Content {
public:
    // Reads the answers and the props.
    Content(fs::path folder, Problems& problems);

    const fs::path& folder() const { return folder_; }
    const AnswerBook& answers() const { return answers_; }

    // Every screen and picture whose file can be read.
    std::vector<Artwork> artworks(Problems& problems) const;
    // The screen, or the pictures, of one file.
    std::vector<Artwork> read(const fs::path& file, bool isScreen) const;

private:
    fs::path folder_;
    AnswerBook answers_;
    Definitions props_;
};

} // namespace baker
