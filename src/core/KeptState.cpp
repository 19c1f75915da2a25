/*
 * Registers pieces of state under a screen and a key, and resets those whose lifetime has ended. A
 * stored entry holds no value itself: it reads and writes a flag in the engine's store, where
 * false is the initial state.
 */
#include "core/KeptState.h"

#include "engine/Director.h"
#include "engine/Store.h"

#include <stdexcept>

class KeptState::Stored final : public Entry {
public:
    using Entry::Entry;

    void reset() override { engine::store().setBool(key, false); }
    bool isInitial() const override { return !engine::store().getBool(key); }
    // Flips the flag: a stored false counts as initial, so true is written, and the next call
    // writes false.
    void vary() override { engine::store().setBool(key, isInitial()); }
};

std::vector<std::unique_ptr<KeptState::Entry>>& KeptState::home() {
    // Static members refer into it from the start of the program, so it is made on first use.
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

KeptState::Entry* KeptState::find(std::string_view screen, std::string_view key, Lifetime lifetime,
                                  const std::type_info& type) {
    for (const auto& entry : home()) {
        if (entry->screen == screen && entry->key == key) {
            // The same state may be asked for repeatedly, but only with the same kind of entry and
            // lifetime.
            if (typeid(*entry) != type || entry->lifetime != lifetime) {
                throw std::logic_error(std::string(screen) + " keeps " + std::string(key) + " twice");
            }
            return entry.get();
        }
    }
    return nullptr;
}

void KeptState::keepStored(std::string_view screen, std::string_view key, Lifetime lifetime) {
    if (!find(screen, key, lifetime, typeid(Stored))) {
        home().emplace_back(std::make_unique<Stored>(std::string(screen), std::string(key), lifetime));
    }
}

void KeptState::reset(Lifetime ended) {
    for (const auto& entry : home()) {
        if (endsWith(entry->lifetime, ended)) {
            entry->reset();
        }
    }
}
