/*
 * Keeps a stack of destroy functions, each pushed right after its singleton's constructor returns,
 * so a singleton made inside another's constructor is destroyed after it.
 */
#include "core/Singleton.h"

#include <vector>

namespace {

std::vector<void (*)()>& destructors() {
    static std::vector<void (*)()> all;
    return all;
}

} // namespace

void detail::onDestroySingletons(void (*destroy)()) {
    destructors().push_back(destroy);
}

void destroySingletons() {
    while (!destructors().empty()) {
        const auto destroy = destructors().back();
        // Popped before the call, since a destructor may register a singleton anew and grow the
        // vector.
        destructors().pop_back();
        destroy();
    }
}
