#include "core/KeptState.h"

#include <stdexcept>

std::vector<std::unique_ptr<KeptState::Entry>>& KeptState::home() {
    // Static members refer into it from the start of the program, so it is made on first use.
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

KeptState::Entry* KeptState::find(std::string_view screen, std::string_view key, Lifetime lifetime,
                                  const std::type_info& type) {
    for (const auto& entry : home()) {
        if (entry->screen == screen && entry->key == key) {
            if (typeid(*entry) != type || entry->lifetime != lifetime) {
                throw std::logic_error(std::string(screen) + " keeps " + std::string(key) + " twice");
            }
            return entry.get();
        }
    }
    return nullptr;
}

void KeptState::reset(Lifetime lifetime) {
    for (const auto& entry : home()) {
        if (entry->lifetime == lifetime) {
            entry->reset();
        }
    }
}
