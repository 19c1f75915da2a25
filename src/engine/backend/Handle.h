#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// Calls a C library's function for freeing, whether it takes the pointer or the pointer's address.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(release), T*>) {
            release(object);
        } else {
            release(&object);
        }
    }
};

/// Owns an object of a C library.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace engine
