/*
 * Replaces threads and the clock by a queue and a count of polls, and the window by pictures in
 * memory. Work and its completion are queued in order and run in poll(), on the caller's thread.
 * render() draws each picture from nothing, while redraw() keeps its layers, meshes and pixels
 * from one call to the next.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/backend/Png.h"
#include "engine/backend/Rasteriser.h"

#include <utility>

namespace engine {

HeadlessBackend::HeadlessBackend(Size viewSize, Language language) : viewSize_(viewSize), language_(language) {}

std::int64_t HeadlessBackend::wallClock() const {
    constexpr std::int64_t START = 1'700'000'000;
    // At 60 steps a second, the 59th poll is still in the first second and the 60th begins the
    // next.
    return START + polls_ / Director::STEPS_PER_SECOND;
}

void HeadlessBackend::showMessageBox(const std::string& title, const std::string& message) {
    messageBoxes_.push_back({title, message});
}

void HeadlessBackend::runLong(std::function<void(const std::stop_token&)> work, std::function<void()> done) {
    // An empty stop token never asks to stop. Queued first, the work has ended when `done` runs.
    pending_.emplace_back([work = std::move(work)] { work({}); });
    pending_.push_back(std::move(done));
}

void HeadlessBackend::runAsync(std::function<void()> work, std::function<void()> done) {
    pending_.push_back(std::move(work));
    pending_.push_back(std::move(done));
}

void HeadlessBackend::poll() {
    ++polls_;
    // The queue is emptied before the jobs run, so what a job queues waits for the next poll and
    // does not disturb this loop.
    for (const auto& job : std::exchange(pending_, {})) {
        job();
    }
}

namespace {

PixelBox canvasFor(const Rect& visibleRect, float scale) {
    return {0, 0, static_cast<int>(std::lround(visibleRect.width * scale)),
            static_cast<int>(std::lround(visibleRect.height * scale))};
}

} // namespace

Pixels HeadlessBackend::render(const DrawList& frame, const Rect& visibleRect, float scale) {
    const PixelBox canvas = canvasFor(visibleRect, scale);
    // Fresh layers, so that this leaves the state of redraw() alone.
    return rasterise(SoftLayers().apply(toMeshes(frame, visibleRect, canvas, fonts())), canvas.width(),
                     canvas.height());
}

const Pixels& HeadlessBackend::redraw(const DrawList& frame, const Rect& visibleRect, float scale) {
    const PixelBox canvas = canvasFor(visibleRect, scale);
    std::vector<Mesh> meshes = softLayers_.apply(toMeshes(frame, visibleRect, canvas, fonts()));
    const std::vector<PixelBox> boxes = redraw_.next(meshes, canvas);
    redrewWhole_ = boxes == std::vector{canvas};
    if (redrawn_.width != canvas.width() || redrawn_.height != canvas.height()) {
        redrawn_ = {canvas.width(), canvas.height(),
                    PixelData(static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height())),
                    true};
    }
    // Pixels outside the boxes stay as the last call left them.
    rasterise(within(prescaled_.apply(std::move(meshes), canvas, boxes), boxes), redrawn_);
    return redrawn_;
}

void HeadlessBackend::screenshot(const DrawList& frame, const Rect& visibleRect, const std::string& path) {
    if (!savePng(render(frame, visibleRect), path)) {
        throw Error("Cannot write " + path);
    }
}

} // namespace engine
