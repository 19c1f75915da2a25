/*
 * Fills a `Node` from the data- attributes of an SVG element, and throws an `Error` that quotes
 * the attribute when a value does not fit. `readNode` leads and the small readers each handle one
 * form of value, mostly taking an absent attribute as a default. `checkAttributeNames` is a
 * separate pass: `readNode` does not notice a misspelt name by itself.
 */
#include "baker/NodeAttributes.h"

#include "baker/Support.h"

#include <cctype>

namespace baker {
namespace {

// Gives messages such as: data-tag="1.5" is not a whole number. Since it never returns, callers
// need no return statement after it.
[[noreturn]] void reject(Element element, const char* name, const std::string& expected) {
    throw Error(name + ('=' + inQuotes(element.attribute(name).value())) + " is not " + expected);
}

// Only an absent attribute gives nothing. A blank one holds no number and is rejected, as is
// "10-5", which parses as two.
std::optional<double> readNumber(Element element, const char* name) {
    if (!element.attribute(name)) {
        return {};
    }
    const auto numbers = parseNumbers(element.attribute(name).value());
    if (numbers.size() != 1) {
        reject(element, name, "a number");
    }
    return numbers[0];
}

// The check is on the value and not the spelling, so "3.0" and "1e2" pass while "2.5" is rejected.
int readInteger(Element element, const char* name, int fallback) {
    const double number = readNumber(element, name).value_or(fallback);
    if (number != std::round(number)) {
        reject(element, name, "a whole number");
    }
    return static_cast<int>(number);
}

// An absent attribute and "none" both mean no colour. Where a caller adds a fallback, "none"
// therefore gives that fallback.
std::optional<Colour> readColour(Element element, const char* name) {
    std::string text = element.attribute(name).as_string("none");
    if (text == "none") {
        return {};
    }
    if (text == "white" || text == "black") {
        text = text == "white" ? "#fff" : "#000";
    }
    // Doubles each digit of the short form, so "#c95" becomes "#cc9955". Another word of four
    // letters also grows to seven characters, but fails the check for "#" below.
    if (text.size() == 4) {
        text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    }
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        reject(element, name, "a colour such as \"#c99159\"");
    }
    // For "#c99159" the shifts give 201, 145 and 89.
    const int value = std::stoi(text.substr(1), nullptr, 16);
    return Colour{value >> 16, value >> 8 & 255, value & 255};
}

// Only changes the flags that are named, so it must run after the defaults of the kind are set.
// The words apply from left to right, and of two that set the same member the last one wins.
void readFlags(Element element, Node& node) {
    static const std::map<std::string, std::pair<bool Node::*, bool>> flags{
        {"touchable", {&Node::touchable, true}},    {"untouchable", {&Node::touchable, false}},
        {"hidden", {&Node::hidden, true}},          {"clipping", {&Node::clipping, true}},
        {"own-opacity", {&Node::ownOpacity, true}}, {"own-tint", {&Node::ownTint, true}}};
    for (const auto& word : split(element.attribute("data-is").value())) {
        const auto flag = flags.find(word);
        if (flag == flags.end()) {
            throw Error("unknown data-is value " + inQuotes(word));
        }
        node.*flag->second.first = flag->second.second;
    }
}

// Size and colour fall back to the defaults of `Text`, while an absent outline stays absent.
Text readText(Element element) {
    Text text{.string = element.attribute("data-text").value()};
    text.size = readNumber(element, "data-font-size").value_or(text.size);
    text.colour = readColour(element, "data-color").value_or(text.colour);
    text.outline = readColour(element, "data-outline");
    text.align = readChoice(element, "data-align", {"center", "left", "right"});
    text.valign = readChoice(element, "data-valign", {"center", "top", "bottom"});
    return text;
}

// "10" becomes four tens. An absent attribute gives an empty vector, not four zeros.
std::vector<double> readSlice(Element element) {
    auto slice = parseNumbers(element.attribute("data-slice").value());
    if (slice.size() == 1) {
        return std::vector(4, slice[0]);
    }
    if (!slice.empty() && slice.size() != 4) {
        reject(element, "data-slice", "one or four numbers");
    }
    return slice;
}

// Words, each followed by its numbers: "y 642.5", "move 0 30", "scale 0.9 move 0 10".
Variant readVariant(Element element, const char* name) {
    constexpr const char* WORDS = "made of x, y, move and scale, each with its numbers";
    const std::vector<std::string> words = split(element.attribute(name).value());
    Variant variant;
    for (std::size_t at = 0; at < words.size();) {
        // The first word is taken as a keyword whatever it is, so a number with no keyword before
        // it ends in the rejection below.
        const std::string& word = words[at++];
        std::vector<double> numbers;
        // Numbers run up to the next word that starts with a letter: "scale 0.9 move 0 10" gives
        // scale one number and move two. The cast is needed because `isalpha` is undefined for
        // negative characters.
        for (; at < words.size() && !std::isalpha(static_cast<unsigned char>(words[at][0])); ++at) {
            numbers.push_back(parseNumbers(words[at]).at(0));
        }
        const auto expect = [&](std::size_t least, std::size_t most) {
            if (numbers.size() < least || numbers.size() > most) {
                reject(element, name, WORDS);
            }
        };
        if (word == "x" || word == "y") {
            expect(1, 1);
            (word == "x" ? variant.x : variant.y) = numbers[0];
        } else if (word == "move") {
            expect(2, 2);
            variant.move = {numbers[0], numbers[1]};
        } else if (word == "scale") {
            expect(1, 2);
            // With one number, front and back are the same element, so both axes get it.
            variant.scale = Point{numbers.front(), numbers.back()};
        } else {
            reject(element, name, WORDS);
        }
    }
    return variant;
}

} // namespace

// A name that `readNode` learns to read must be added to this set, or its use is refused. The set
// also holds names that `readNode` leaves alone, such as box and strips.
void checkAttributeNames(Element element) {
    static const std::set<std::string_view> ofNodes{
        "name",    "kind",    "is",    "box",    "anchor",  "pivot",   "x",       "y",         "scale", "rotation",
        "opacity", "tint",    "tag",   "z",      "picture", "slice",   "pressed", "disabled",  "text",  "font-size",
        "color",   "outline", "align", "valign", "effect",  "include", "strips",  "strips-as", "phone", "tablet"};
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        // These two are allowed on elements without a data-name, so they skip both checks.
        if (!name.starts_with("data-") || name == "data-light" || name == "data-file") {
            continue;
        }
        // Cuts after the first dash only, so "data-font-size" is looked up as "font-size".
        if (!ofNodes.contains(name.substr(name.find('-') + 1))) {
            throw Error("unknown attribute " + name);
        }
        if (!element.attribute("data-name")) {
            throw Error(name + " on a <" + element.name() + "> without data-name");
        }
    }
}

// `choices` must not be empty, since its first entry is the default. An attribute that is present
// but blank does not get the default; it has to match like any other value.
std::string readChoice(Element element, const char* name, const std::vector<std::string>& choices) {
    std::string value = element.attribute(name).as_string(choices[0].c_str());
    if (std::ranges::find(choices, value) != choices.end()) {
        return value;
    }
    std::string list = "one of:";
    for (const auto& choice : choices) {
        list += ' ' + choice;
    }
    reject(element, name, list);
}

// One number counts for both coordinates: "0.5" gives 0.5 and 0.5.
Point readPair(Element element, const char* name, Point fallback) {
    if (!element.attribute(name)) {
        return fallback;
    }
    const auto numbers = parseNumbers(element.attribute(name).value());
    if (numbers.empty() || numbers.size() > 2) {
        reject(element, name, "one or two numbers");
    }
    return {numbers.front(), numbers.back()};
}

Node readNode(Element element) {
    Node node{.name = element.attribute("data-name").value()};
    // The kind comes first because the touch default, the anchor, the fill and the text below
    // depend on it.
    node.kind =
        readChoice(element, "data-kind",
                   {"image", "area", "button", "text", "panel", "list", "scroll", "particles", "node", "marker"});
    // Set before the flags are read, so that "untouchable" can switch off a button and "touchable"
    // can switch on an image.
    node.touchable = node.kind == "area" || node.kind == "button";
    readFlags(element, node);
    node.anchor = readPair(element, "data-anchor", node.kind == "area" ? Point{} : node.anchor);
    // The position stays optional, so that an absent x can be told from an x of 0.
    node.x = readNumber(element, "data-x");
    node.y = readNumber(element, "data-y");
    node.scale = readPair(element, "data-scale", node.scale);
    node.rotation = readNumber(element, "data-rotation").value_or(0);
    node.opacity = readInteger(element, "data-opacity", node.opacity);
    if (node.opacity < 0 || node.opacity > 255) {
        reject(element, "data-opacity", "between 0 and 255");
    }
    node.tag = readInteger(element, "data-tag", node.tag);
    node.z = readInteger(element, "data-z", node.z);
    node.tint = readColour(element, "data-tint");
    if (node.kind == "panel") {
        // This is the plain SVG fill, not a data- attribute, and it is read for panels only.
        node.fill = readColour(element, "fill");
    }
    // A node of another kind gets text only through data-text or data-font-size; a data-color
    // alone does not give it any.
    if (node.kind == "text" || element.attribute("data-text") || element.attribute("data-font-size")) {
        node.text = readText(element);
    }
    node.slice = readSlice(element);
    // These strings are empty when their attribute is absent.
    node.picture = element.attribute("data-picture").value();
    node.pressed = element.attribute("data-pressed").value();
    node.disabled = element.attribute("data-disabled").value();
    node.effect = element.attribute("data-effect").value();
    node.include = element.attribute("data-include").value();
    for (const char* device : {"phone", "tablet"}) {
        const std::string name = std::string("data-") + device;
        // A device has an entry only if its attribute is present.
        if (element.attribute(name.c_str())) {
            node.variants[device] = readVariant(element, name.c_str());
        }
    }
    return node;
}

} // namespace baker
