#pragma once

namespace engine {

class Application;
class DesktopBackend;
class Director;

/// Plays a launched game until its window is closed. Minimising and closing send it to the background.
void runDesktopLoop(DesktopBackend& backend, Director& director, Application& application);

} // namespace engine
