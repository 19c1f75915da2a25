#pragma once

#include <functional>

namespace engine {

class Application;
class DesktopBackend;
class Director;

inline constexpr const char* FIRST_FRAME_LOG = "The first frame is shown";

/// Plays a launched game until its window is closed, or `until` holds. Minimising and closing send it to the
/// background.
void runDesktopLoop(DesktopBackend& backend, Director& director, Application& application,
                    const std::function<bool()>& until = {});

} // namespace engine
