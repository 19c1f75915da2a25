/*
 * Compares the marks wanted of a screen with what its SVG holds, in both directions. checkMarks
 * pairs screens with files by the file's stem. checkScreen looks up each wanted path, first inside
 * "front" and then from the root, tests its kind, and afterwards reports markers that no mark
 * asked for. The SVG itself is read and not a cut layout, so namedChild and gatherMarkers both
 * have to pass through unnamed groups to see the nesting that the nodes will have.
 */
#include "baker/MarkCheck.h"

#include "baker/Svg.h"

#include <map>
#include <pugixml.hpp>
#include <set>

namespace baker {
namespace {

using marks::Kind;

std::string_view nameOf(Element element) {
    return element.attribute("data-name").value();
}

// The named element that is a direct child node of `scope`, as the layout nests them: unnamed groups do not count.
Element namedChild(Element scope, std::string_view name) {
    for (const Element child : scope.children()) {
        if (!isDrawn(child)) {
            continue;
        }
        if (!nameOf(child).empty()) {
            // A named element is a scope of its own: one with a different name is passed over
            // without looking inside, so names deeper down need a longer path.
            if (nameOf(child) == name) {
                return child;
            }
        } else if (const Element inside = namedChild(child, name)) {
            return inside;
        }
    }
    return {};
}

Element atPath(Element scope, std::string_view path) {
    for (const std::string& name : split(path, "/")) {
        if (!(scope = namedChild(scope, name))) {
            return {};
        }
    }
    return scope;
}

// A kind added to the enum needs a case here and in isOfKind, or it has no description and matches
// no element.
const char* described(Kind kind) {
    switch (kind) {
    case Kind::Node:
        return "a node";
    case Kind::Text:
        return "a node of data-kind \"text\"";
    case Kind::Box:
        return "a <rect> of data-kind \"node\" with a width and a height";
    case Kind::X:
        return "a marker with data-x";
    case Kind::Y:
        return "a marker with data-y";
    case Kind::Scale:
        return "a marker with data-scale";
    case Kind::Rotation:
        return "a marker with data-rotation";
    }
    return "";
}

bool isOfKind(Element element, Kind kind) {
    const std::string_view dataKind = element.attribute("data-kind").value();
    const auto isMarkerWith = [&](const char* attribute) {
        return dataKind == "marker" && element.attribute(attribute);
    };
    switch (kind) {
    case Kind::Node:
        return true;
    case Kind::Text:
        return dataKind == "text";
    case Kind::Box:
        // A missing width or height reads as 0, so both have to be given.
        return element.name() == std::string_view("rect") && dataKind == "node" &&
               element.attribute("width").as_double() > 0 && element.attribute("height").as_double() > 0;
    case Kind::X:
        return isMarkerWith("data-x");
    case Kind::Y:
        return isMarkerWith("data-y");
    case Kind::Scale:
        return isMarkerWith("data-scale");
    case Kind::Rotation:
        return isMarkerWith("data-rotation");
    }
    return false;
}

// The paths of every marker in the screen, from its root.
void gatherMarkers(Element scope, const std::string& path, std::set<std::string>& markers) {
    for (const Element child : scope.children()) {
        if (!isDrawn(child)) {
            continue;
        }
        if (nameOf(child).empty()) {
            gatherMarkers(child, path, markers);
            continue;
        }
        // A marker "lid.open" in "box" in "front" gets the path "front/box/lid.open".
        const std::string childPath = path + std::string(nameOf(child));
        if (child.attribute("data-kind").value() == std::string_view("marker")) {
            markers.insert(childPath);
        }
        gatherMarkers(child, childPath + "/", markers);
    }
}

void checkScreen(Element svg, const marks::Marks& wanted) {
    const Element front = namedChild(svg, "front");
    std::set<std::string> read;
    // Faults are gathered and thrown as one error, so that a single run names them together.
    std::vector<std::string> faults;
    for (const marks::Mark& mark : wanted) {
        const Element inFront = front ? atPath(front, mark.path) : Element{};
        const Element found = inFront ? inFront : atPath(svg, mark.path);
        // This has to be spelled from the root, as gatherMarkers does it, or a marker found inside
        // the front would be reported as unread.
        read.insert(inFront ? "front/" + mark.path : mark.path);
        if (!found) {
            faults.push_back(inQuotes(mark.path) + " is missing: it should be " + described(mark.kind));
        } else if (!isOfKind(found, mark.kind)) {
            faults.push_back(inQuotes(mark.path) + " should be " + described(mark.kind));
        }
    }
    std::set<std::string> markers;
    gatherMarkers(svg, "", markers);
    for (const std::string& marker : markers) {
        if (!read.contains(marker)) {
            faults.push_back("nothing reads the marker " + inQuotes(marker));
        }
    }
    if (!faults.empty()) {
        std::string message = "its mechanism's marks are wrong:";
        for (const std::string& fault : faults) {
            message += "\n  " + fault;
        }
        throw Error(message);
    }
}

} // namespace

void checkMarks(const fs::path& content, const std::vector<marks::Screen>& screens, Problems& problems) {
    std::map<std::string, marks::Marks> wanted;
    for (const marks::Screen& screen : screens) {
        wanted[screen.name] = screen.marks;
    }
    for (const fs::path& file : filesUnder(content / "screens", ".svg")) {
        const auto found = wanted.find(file.stem().string());
        const bool mayHoldMarkers = readFile(file).find("\"marker\"") != std::string::npos;
        // Parsing is spared for files that no mark is wanted of and whose text holds no quoted
        // "marker".
        if (found == wanted.end() && !mayHoldMarkers) {
            continue;
        }
        problems.attempt(file, [&] {
            pugi::xml_document document;
            if (!document.load_file(file.c_str())) {
                return; // The screen's own job says what is broken.
            }
            // A screen that nobody listed is checked against an empty list, so the markers it
            // holds are reported as unread.
            checkScreen(document.document_element(), found == wanted.end() ? marks::Marks{} : found->second);
        });
        // Erased after the check, which still refers to found->second. What remains after the loop
        // has no file.
        if (found != wanted.end()) {
            wanted.erase(found);
        }
    }
    for (const auto& left : wanted) {
        problems.attempt(content / "screens",
                         [&] { throw Error("the screen " + inQuotes(left.first) + " is missing"); });
    }
}

} // namespace baker
