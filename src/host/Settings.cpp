/*
 * Holds the one Settings object, built on first use and shared by its callers.
 */
#include "host/Settings.h"

host::Settings& host::settings() {
    static Settings current;
    return current;
}
