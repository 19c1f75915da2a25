/*
 * Plays the game without a window and, where a redraw scale is set, compares two ways of drawing a
 * changed frame: over the last one, and from nothing. The backend is chosen before the base class
 * is built; the blind one reads picture sizes from file headers and decodes no pixels. The
 * comparison hangs on step(), so waits in the base class go through it as well.
 */
#include "replay/HeadlessGame.h"

#include "engine/Director.h"
#include "replay/Script.h"

#include <algorithm>
#include <fstream>

namespace replay {
namespace {

using engine::Size;

// The first byte is the highest: 0x89 and then 0x50 give 0x8950. Past the end of the file the
// result means nothing, and the state of the stream tells so.
float readNumber(std::istream& file, int bytes) {
    unsigned number = 0;
    for (; bytes > 0; --bytes) {
        number = number << 8 | static_cast<unsigned char>(file.get());
    }
    return static_cast<float>(number);
}

/// Of a PNG or a JPEG, as the baker writes them.
std::optional<Size> readSize(const std::string& path) {
    constexpr float PNG = 0x8950;
    constexpr float BASELINE_FRAME = 0xffc0;
    std::ifstream file(path, std::ios::binary);
    if (readNumber(file, 2) == PNG) {
        // Skips the other 6 bytes of the signature and the 8 of the first chunk's length and type;
        // width and height follow, 4 bytes each.
        file.ignore(14);
        return Size{readNumber(file, 4), readNumber(file, 4)};
    }
    while (file && readNumber(file, 2) != BASELINE_FRAME) {
        // A segment's length counts its own two bytes, which are already read. A missing or broken
        // file ends the loop through the stream's state.
        file.ignore(static_cast<std::streamsize>(readNumber(file, 2)) - 2);
    }
    // Passes the frame's length and its sample precision. A JPEG gives the height before the
    // width.
    file.ignore(3);
    const float height = readNumber(file, 2);
    const float width = readNumber(file, 2);
    return file ? std::optional(Size{width, height}) : std::nullopt;
}

class Outline : public engine::Bitmap {
public:
    explicit Outline(Size size) : size_(size) {}
    Size pixels() const override { return size_; }

private:
    Size size_;
};

class BlindBackend : public engine::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;

    engine::Ref<engine::Bitmap> decodeImage(const std::string& path) override {
        const auto size = readSize(path);
        return size ? std::make_shared<Outline>(*size) : nullptr;
    }
};

std::unique_ptr<engine::HeadlessBackend> backendFor(const Device& device) {
    const auto full = DesktopHost::FULL_VIEW;
    // The frame covers a strip at the top and one at the bottom, so 124.5 takes 249 off the
    // height.
    const auto view = device.tablet ? DesktopHost::TABLET_VIEW : Size{full.width, full.height - 2 * device.frameOut};
    if (device.blind) {
        return std::make_unique<BlindBackend>(view, device.language);
    }
    return std::make_unique<engine::HeadlessBackend>(view, device.language);
}

} // namespace

HeadlessGame::HeadlessGame(const Device& device)
    : Game(device, backendFor(device)), redrawScale_(device.redrawScale), part_(device.redrawPart),
      parts_(device.redrawParts) {}

bool HeadlessGame::checks(long frame) const {
    // Each run starts one frame early, so that the frame before it is drawn, and its first frame is drawn over it.
    constexpr long RUN = 200;
    // With 2 parts, part 1 checks frames 199 to 399: 199 by the second test, the others by the
    // first.
    return frame / RUN % parts_ == part_ || (frame + 1) / RUN % parts_ == part_;
}

void HeadlessGame::step() {
    Game::step();
    if (redrawScale_ <= 0 || !isLaunched()) {
        return;
    }
    engine::DrawList frame = engine::director().frame();
    // Nothing is remembered at first, so the first frame after the launch counts as a change.
    if (frame == lastFrame_) {
        return;
    }
    // Frames that are left out are counted too, so that processes playing the same replay agree on
    // the numbers.
    if (!checks(changingFrames_++)) {
        lastFrame_ = frame;
        return;
    }
    const engine::Rect visible = engine::director().visibleRect();
    const engine::Pixels& redrawn = headless().redraw(frame, visible, redrawScale_);
    lastFrame_ = frame;
    // Black under everything, and then all of it: that is the whole frame.
    if (headless().redrewWhole()) {
        return;
    }
    const engine::Pixels whole = headless().render(frame, visible, redrawScale_);
    const auto differing = std::ranges::mismatch(whole.data, redrawn.data).in1;
    if (differing != whole.data.end()) {
        // The index runs row by row: in a picture 100 wide, 250 is pixel 50,2.
        const auto at = differing - whole.data.begin();
        throw Failure("the frame at " + std::to_string(engine::director().seconds()) +
                      " s, drawn over the last one, differs from the whole frame at pixel " +
                      std::to_string(at % whole.width) + "," + std::to_string(at / whole.width));
    }
}

} // namespace replay
