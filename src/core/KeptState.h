#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// How long state that outlives its screen lasts.
enum class Lifetime {
    Game,          ///< until a new game
    Evening,       ///< until the evening chapter is reset: a new game keeps it
    EveningOrGame, ///< until the evening chapter is reset or a new game
    Process,       ///< as long as the process
};

/// The one home of what screens keep between their openings, so that each reset clears what it must by itself.
/// An entry is made on first use, which for a static member is when the program starts. Nothing of it is saved but
/// the results that a screen keeps in the store.
class KeptState {
public:
    class Entry {
    public:
        Entry(std::string screen, std::string key, Lifetime lifetime)
            : screen(std::move(screen)), key(std::move(key)), lifetime(lifetime) {}
        virtual ~Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        virtual void reset() = 0;
        virtual bool isInitial() const = 0;
        /// Makes it differ from its initial value, as a player would.
        virtual void vary() = 0;

        const std::string screen;
        const std::string key;
        const Lifetime lifetime;
    };

    /// The value that a screen keeps under this key. It stays at one place for as long as the process.
    template <class T>
    static T& keep(std::string_view screen, std::string_view key, Lifetime lifetime, T initial);

    /// A result that a screen saves in the store under this key, false until it is reached.
    static void keepStored(std::string_view screen, std::string_view key, Lifetime lifetime);

    /// Whether what is kept for so long ends with this reset.
    static bool endsWith(Lifetime kept, Lifetime reset) {
        return kept == reset || (kept == Lifetime::EveningOrGame && reset != Lifetime::Process);
    }
    /// Puts back the initial value of each entry that ends with this reset.
    static void reset(Lifetime ended);
    static const std::vector<std::unique_ptr<Entry>>& entries() { return home(); }

private:
    template <class T>
    class Value;
    class Stored;

    static std::vector<std::unique_ptr<Entry>>& home();
    /// Throws if the entry is of another type or lifetime: two screens would share one name.
    static Entry* find(std::string_view screen, std::string_view key, Lifetime lifetime, const std::type_info& type);
};

template <class T>
class KeptState::Value final : public Entry {
public:
    Value(std::string_view screen, std::string_view key, Lifetime lifetime, T initial)
        : Entry(std::string(screen), std::string(key), lifetime), initial_(initial), value(std::move(initial)) {}

    void reset() override { value = initial_; }
    bool isInitial() const override { return value == initial_; }
    void vary() override { varied(value); }

private:
    template <class U>
    static void varied(U& part) {
        if constexpr (std::is_same_v<U, bool>) {
            part = !part;
        } else if constexpr (std::is_arithmetic_v<U>) {
            ++part;
        } else if constexpr (requires { part.x; }) {
            ++part.x;
        } else if constexpr (requires { part.emplace_back(); }) {
            part.emplace_back();
        } else {
            varied(part.front());
        }
    }

    const T initial_;

public:
    T value;
};

template <class T>
T& KeptState::keep(std::string_view screen, std::string_view key, Lifetime lifetime, T initial) {
    if (Entry* kept = find(screen, key, lifetime, typeid(Value<T>))) {
        return static_cast<Value<T>&>(*kept).value;
    }
    auto& kept = home().emplace_back(std::make_unique<Value<T>>(screen, key, lifetime, std::move(initial)));
    return static_cast<Value<T>&>(*kept).value;
}
