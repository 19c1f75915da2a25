#pragma once

/// Ends every singleton, the youngest first. Call it once the director is gone: scenes use them as they die.
void destroySingletons();

namespace detail {
void onDestroySingletons(void (*destroy)());
}

/// The one instance of a service, made on first use.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* getInstance() {
        if (!instance_) {
            instance_ = new T;
            detail::onDestroySingletons([] {
                delete instance_;
                instance_ = nullptr;
            });
        }
        return instance_;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};
