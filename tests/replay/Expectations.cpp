/*
 * Turns the words of an expectation into a function that can be called again and again to see
 * whether it holds. Words are read and checked once, up front, and bad ones throw a Failure;
 * nodes, progress and sounds are looked up anew at each call. Each reader returns an empty
 * function for a kind that it does not know, and takes no word before it has recognised the kind,
 * so that the next reader finds the words untouched.
 */
#include "replay/Expectations.h"

#include "core/Progress.h"
#include "engine/Widget.h"
#include "replay/Place.h"
#include "replay/Screen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace replay {
namespace {

using engine::Node;
using Look = std::function<Finding()>;

// Takes a name or a number. The name is tried first, and a word that is no name has to be a number
// from `first` to `last`.
template <class Id>
Id readId(Words& words, const std::string& what, std::optional<Id> (*byName)(std::string_view), int first, int last) {
    const auto word = words.next(what);
    if (const auto named = byName(word)) {
        return *named;
    }
    const auto number = Words(word).nextNumber(what);
    // Compared as a float, before the cast, because converting a float that does not fit an int is
    // undefined.
    if (number < static_cast<float>(first) || number > static_cast<float>(last)) {
        throw Failure("expected " + what + ", found " + word);
    }
    return static_cast<Id>(static_cast<int>(number));
}

// Worded to follow "found" in a message: a condition that is not met gives "it not done".
Finding whether(bool holds, const std::string& state) {
    return {holds, (holds ? "it " : "it not ") + state};
}

// The quotes keep an empty text visible in the message.
Finding compare(const std::string& found, const std::string& expected) {
    return {found == expected, '"' + found + '"'};
}

// The path is resolved at each call, so a node that appears later can still meet the expectation.
// Until then the finding is a failed one, not an exception.
Look atNode(std::string path, std::function<Finding(Node&)> look) {
    return [path = std::move(path), look = std::move(look)] {
        auto* node = screen::find(path);
        return node ? look(*node) : Finding{false, "no such node shown in " + screen::topClass()};
    };
}

Look readProgress(const std::string& kind, Words& words) {
    if (kind == "done") {
        return [condition = readCondition(words)] { return whether(done(condition), "done"); };
    }
    if (kind == "got" || kind == "used") {
        return [kind, item = readItem(words)] { return whether(kind == "got" ? got(item) : used(item), kind); };
    }
    if (kind == "held") {
        return [item = readItem(words)] { return whether(screen::slotOf(item) != nullptr, "in a shown slot"); };
    }
    if (kind == "stored") {
        auto key = words.next("a key");
        return [key, value = words.text()] {
            const auto& store = engine::store();
            // The expected value decides the type that is read: true and false ask for a flag.
            if (value == "true" || value == "false") {
                return compare(store.getBool(key) ? "true" : "false", value);
            }
            const auto text = store.getString(key);
            // An empty string is taken as a sign that the key may hold a number. If 12 is expected
            // and the string is empty, the integer is read and compared as "12". If nothing is
            // expected, the empty string itself matches.
            return compare(text.empty() && !value.empty() ? std::to_string(store.getInt(key)) : text, value);
        };
    }
    return {};
}

Look readLayer(const std::string& kind, Words& words) {
    if (kind == "top") {
        return [name = words.next("a class")] { return compare(screen::topClass(), name); };
    }
    if (kind == "layer") {
        return [name = words.next("a class")] { return whether(screen::showsClass(name), "shown"); };
    }
    return {};
}

Look readNode(const std::string& kind, Words& words) {
    using Check = Finding (*)(Node&, const std::string& operand);
    struct Kind {
        // Whether text follows the node's path. If not, what is left in the words stays unread
        // here.
        bool hasOperand;
        Check check;
    };
    static const std::map<std::string, Kind> KINDS{
        {"shown",
         {false,
          [](Node& node, const std::string&) {
              // Holds without a test, as atNode() has already failed if the node is not shown.
              return Finding{true, screen::describe(node)};
          }}},
        {"visible",
         {false,
          [](Node& node, const std::string&) {
              return whether(!screen::isTransparent(node) && !screen::isFlattened(node), "visible");
          }}},
        {"touchable",
         {false,
          [](Node& node, const std::string&) {
              const auto obstacle = screen::obstacleTo(node);
              return Finding{!obstacle, obstacle.value_or("it touchable")};
          }}},
        {"text",
         {true, [](Node& node, const std::string& text) { return compare(screen::textOf(node).value_or(""), text); }}},
        {"contains",
         {true,
          [](Node& node, const std::string& part) {
              const auto text = screen::textOf(node).value_or("");
              return Finding{text.find(part) != std::string::npos, '"' + text + '"'};
          }}},
        {"picture",
         {true,
          [](Node& node, const std::string& file) {
              const auto* image = dynamic_cast<engine::ImageView*>(&node);
              const auto name = image ? image->textureName() : "";
              // Compares the file name without its folders: "rooms/door.png" gives "door.png".
              // Without a slash, rfind() gives npos, and adding 1 wraps it to 0, which keeps the
              // whole name. A node that is no image has an empty name.
              return compare(name.substr(name.rfind('/') + 1), file);
          }}},
    };
    const auto entry = KINDS.find(kind);
    if (entry == KINDS.end()) {
        return {};
    }
    auto path = words.next("a node");
    const auto operand = entry->second.hasOperand ? words.text() : "";
    return atNode(path, [check = entry->second.check, operand](Node& node) { return check(node, operand); });
}

// The order in which they stand from the left, as a row of books that two screens draw has to agree.
Look readOrder(Words& words) {
    std::vector<std::string> paths;
    while (!words.empty()) {
        paths.push_back(words.next("a node"));
    }
    if (paths.size() < 2) {
        throw Failure("expected two nodes or more");
    }
    return [paths] {
        std::vector<std::pair<float, std::string>> found;
        for (const auto& path : paths) {
            auto* node = screen::find(path);
            if (!node) {
                return Finding{false, "no node " + path + " shown in " + screen::topClass()};
            }
            found.emplace_back(screen::centerOf(*node).x, path);
        }
        // Stable, so nodes with the same x keep the order of the script and a tie does not fail.
        // With a at 300 and b at 120, `order a b` finds "them in the order b a".
        std::ranges::stable_sort(found, {}, &std::pair<float, std::string>::first);
        std::string order = "them in the order";
        bool holds = true;
        for (std::size_t index = 0; index < found.size(); ++index) {
            order += ' ' + found[index].second;
            holds = holds && found[index].second == paths[index];
        }
        return Finding{holds, order};
    };
}

// Within a unit of a point, so that a node that is dragged or put back can be followed.
Look readPosition(const std::string& kind, Words& words) {
    if (kind == "order") {
        return readOrder(words);
    }
    if (kind != "at") {
        return {};
    }
    // Read in a statement of its own, ahead of the place, which is the next word.
    auto path = words.next("a node");
    return atNode(path, [place = Place(words.next("a place"))](Node& node) {
        const auto center = screen::centerOf(node);
        const auto point = place.location();
        // The place is located anew at each look, and one that has no location fails. The limit is
        // strict: with the point at 100, a centre at 100.9 holds and one at 101 does not.
        const bool holds = point && std::abs(center.x - point->x) < 1 && std::abs(center.y - point->y) < 1;
        return Finding{holds,
                       "it at " + std::to_string(std::lround(center.x)) + ',' + std::to_string(std::lround(center.y))};
    });
}

// The function keeps a reference to the game, which therefore has to outlive it.
Look readSound(const std::string& kind, Words& words, Game& game, std::size_t firstSound) {
    if (kind == "logged") {
        return [&game, text = words.text()] { return whether(game.hasLogged(text), "logged"); };
    }
    if (kind == "played" || kind == "playing") {
        // The slash makes the whole file name count, so "rain.ogg" does not match
        // "sounds/train.ogg".
        return [kind, firstSound, &game, ending = "/" + words.text()] {
            const std::span sounds = game.headless().audio().played();
            const auto matches = [&](const engine::SilentAudio::Sound& sound) {
                // "playing" is about loops that can be heard now: one that is paused or turned
                // down to zero does not count.
                const bool audible = sound.loop && sound.state == engine::Audio::State::Playing && sound.volume > 0;
                return sound.path.ends_with(ending) && (kind == "played" || audible);
            };
            // "played" looks at the sounds from `firstSound` on, which must not lie beyond the end
            // of the list. "playing" looks at all of them, since a loop may have started long
            // before.
            return whether(std::ranges::any_of(sounds.subspan(kind == "played" ? firstSound : 0), matches), kind);
        };
    }
    return {};
}

} // namespace

Items readItem(Words& words) {
    return readId(words, "an item", itemByName, FIRST_ITEM, LAST_ITEM);
}

Conditions readCondition(Words& words) {
    return readId(words, "a condition", conditionByName, FIRST_CONDITION, LAST_CONDITION);
}

Look readExpectation(Words& words, Game& game, std::size_t firstSound) {
    const auto kind = words.next("what to expect");
    // These four share a signature. readSound() also needs the game and the first sound, so it is
    // asked separately, before the kind is given up as unknown.
    for (const auto read : {readProgress, readLayer, readNode, readPosition}) {
        if (auto look = read(kind, words)) {
            return look;
        }
    }
    if (auto look = readSound(kind, words, game, firstSound)) {
        return look;
    }
    throw Failure("unknown expectation \"" + kind + '"');
}

} // namespace replay
