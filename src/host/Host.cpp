/*
 * Keeps the host's methods in one list, where class, name and signature together identify an
 * entry. define() removes an equal entry before it adds the new one, so find() has at most one
 * match.
 */
#include "host/Host.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

struct Definition {
    MethodId id;
    std::any body;
};

std::vector<Definition>& definitions() {
    static std::vector<Definition> all;
    return all;
}

} // namespace

void detail::define(const MethodId& id, std::any body) {
    std::erase_if(definitions(), [&](const Definition& earlier) { return earlier.id == id; });
    definitions().push_back({id, std::move(body)});
}

const std::any* detail::find(const MethodId& id) {
    const auto found = std::ranges::find(definitions(), id, &Definition::id);
    // Points into the vector, so it holds only until the list next changes.
    return found == definitions().end() ? nullptr : &found->body;
}

void forgetMethods() {
    definitions().clear();
}

} // namespace host
