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
    return START + polls_ / Director::STEPS_PER_SECOND;
}

void HeadlessBackend::showMessageBox(const std::string& title, const std::string& message) {
    messageBoxes_.push_back({title, message});
}

void HeadlessBackend::runLong(std::function<void(const std::stop_token&)> work, std::function<void()> done) {
    pending_.emplace_back([work = std::move(work)] { work({}); });
    pending_.push_back(std::move(done));
}

void HeadlessBackend::runAsync(std::function<void()> work, std::function<void()> done) {
    pending_.push_back(std::move(work));
    pending_.push_back(std::move(done));
}

void HeadlessBackend::poll() {
    ++polls_;
    for (const auto& job : std::exchange(pending_, {})) {
        job();
    }
}

Pixels HeadlessBackend::render(const DrawList& frame, const Rect& visibleRect) {
    const auto width = static_cast<int>(std::lround(visibleRect.width));
    const auto height = static_cast<int>(std::lround(visibleRect.height));
    return rasterise(toMeshes(frame, visibleRect, {0, 0, width, height}, fonts()), width, height);
}

void HeadlessBackend::screenshot(const DrawList& frame, const Rect& visibleRect, const std::string& path) {
    if (!savePng(render(frame, visibleRect), path)) {
        throw Error("Cannot write " + path);
    }
}

} // namespace engine
