/*
 * Keeps the markup of elements by id and collects what a drawing needs in order to stand alone.
 * add() stores each element as text along with the ids it refers to, and closure() follows those
 * ids recursively, looking here first and then in the shared set. Nothing stored points back into
 * the parsed document.
 */
#include "baker/Definitions.h"

#include "baker/Support.h"

namespace baker {

void Definitions::add(Element root, const std::string& origin) {
    std::string repeats;
    forEachElement(root, [&](Element element) {
        const std::string id = element.attribute("id").value();
        if (id.empty()) {
            return;
        }
        // The first element with an id keeps its place; repeats are gathered so that one error
        // names them all.
        const auto [entry, added] = byId_.try_emplace(id, Definition{markup(element), referencesOf(element), origin});
        if (!added) {
            repeats += (repeats.empty() ? "id " : "; id ") + inQuotes(id) + " is already in " + entry->second.origin;
        }
    });
    if (!repeats.empty()) {
        throw Error(repeats);
    }
}

std::string Definitions::closure(const std::set<std::string>& ids, const Definitions* shared) const {
    std::string text;
    std::set<std::string> seen;
    const std::function<void(const std::string&, const Definition*)> take = [&](const auto& id, const auto* user) {
        const bool own = byId_.contains(id);
        const bool inShared = shared != nullptr && shared->byId_.contains(id);
        if (!own && !inShared) {
            throw Error("unknown prop " + inQuotes(id) + (user ? ", used in " + user->origin : ""));
        }
        const Definition& definition = (own ? this : shared)->byId_.at(id);
        // Say this file and the props both define "glow", and a prop uses it: the prop would get
        // this file's version, so that is an error. A use from within this file is fine. The test
        // stands before the `seen` check so that it covers each user, not just the first.
        if (own && inShared && user && user->origin != definition.origin) {
            throw Error("id " + inQuotes(id) + " hides a prop that " + user->origin + " needs");
        }
        // Marking the id before following its references ends the recursion when elements refer to
        // each other in a circle.
        if (!seen.insert(id).second) {
            return;
        }
        // What is used comes first: of two elements with one id, the renderer takes the first.
        for (const auto& reference : definition.references) {
            take(reference, &definition);
        }
        text += definition.markup;
    };
    for (const auto& id : ids) {
        take(id, nullptr);
    }
    return text;
}

} // namespace baker
