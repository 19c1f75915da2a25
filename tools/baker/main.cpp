/*
 * Parses the command line into one of two jobs, baking resources or drawing a contact sheet, and
 * runs it against a content folder. Both jobs share the global --content option and the output
 * variable, which is unambiguous because exactly one subcommand must be given. The job runs inside
 * an attempt on a shared problem list, which is also handed down to the baker calls. Whatever that
 * list holds at the end goes to stderr and decides the exit code.
 */
#include "baker/Bake.h"
#include "baker/ContactSheet.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

namespace fs = std::filesystem;

fs::path findContent() {
    // A root path has no relative part, which ends the climb; parent_path() of a root is the root
    // itself, so the loop would otherwise never stop. The root folder itself is not searched.
    for (fs::path folder = fs::current_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "content/answers.txt")) {
            return folder / "content";
        }
    }
    throw baker::Error("no content/ here or above; name it with --content");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Bakes Tressolin's art, layouts, tables and sound from their sources.");
    // Subcommands inherit fallthrough when they are added, so this must come first. It lets
    // --content follow the subcommand's name too.
    app.require_subcommand(1)->fallthrough();
    std::string content;
    std::string output;
    std::string cache;
    std::string fonts;
    app.add_option("--content", content, "The sources; by default content/ here or above")
        ->check(CLI::ExistingDirectory);

    CLI::App* bake = app.add_subcommand("bake", "Bring res/ and archives/ up to date");
    bake->add_option("folder", output, "Where they go")->required();
    bake->add_option("--cache", cache, "By default build/bake-cache")->envname("TRESSOLIN_BAKE_CACHE");
    bake->add_option("--fonts", fonts, "The system's font folder; without it no fonts are copied");

    baker::SheetOptions sheetOptions;
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of screens and pictures");
    sheet->add_option("png", output, "The picture to write")->required();
    sheet->add_option("subjects", sheetOptions.subjects, "Names, SVG files or folders")->required();
    sheet->add_flag("--all", sheetOptions.all, "Show hidden and transparent nodes too");
    sheet->add_flag("--boxes", sheetOptions.boxes, "Outline what takes touches, and mark where the bars lie");
    sheet->add_option("--scale", sheetOptions.scale, "Pixels to a design unit")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    sheet->add_option("--width", sheetOptions.width, "Pixels after which a row ends")->capture_default_str();
    // Returns from main on bad arguments or --help, before any work starts.
    CLI11_PARSE(app, argc, argv);

    baker::Problems problems;
    problems.attempt("tressolin-bake", [&] {
        // Canonical form makes parent_path() below dependable: a bare "content" would have an
        // empty parent.
        const fs::path sources = content.empty() ? findContent() : fs::canonical(content);
        if (*sheet) {
            sheetOptions.content = sources;
            baker::writeFile(output, baker::drawContactSheet(sheetOptions, problems).png());
            return;
        }
        const fs::path cacheFolder = cache.empty() ? sources.parent_path() / "build/bake-cache" : fs::absolute(cache);
        if (const int baked = baker::bake({sources, output, cacheFolder, fonts, marks::screens()}, problems);
            baked > 0) {
            std::cout << "Baked " << baked << (baked == 1 ? " source\n" : " sources\n");
        }
    });
    const auto messages = problems.messages();
    for (const auto& message : messages) {
        std::cerr << message << '\n';
    }
    // One message is enough for exit code 1, even if some sources were baked.
    return messages.empty() ? 0 : 1;
}
