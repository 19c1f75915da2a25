/*
 * Turns a drawing into a tree of layers and renders that tree at a given time, as one bitmap or as
 * frames piped to ffmpeg. The constructor cuts the still art into bitmaps once; a frame then only
 * samples the keys and composites those bitmaps through cairo. Time and opacity are handed down
 * the tree, so a layer's keys count in the time that its parent has already shifted.
 */
#include "baker/Movie.h"

#include <numbers>
#include <utility>

namespace baker {
namespace {

// Both the rate told to ffmpeg and the spacing of the sampled frames come from here, which keeps
// picture and sound in step.
constexpr int framesPerSecond = 30;
// How far beyond the screen art is kept, so that it can move in.
constexpr double reach = 1024;

// Looks at the element and at its descendants, since a still group around a moving one cannot be
// baked into one picture. A pivot, period or lead alone changes nothing over time and does not
// count.
bool moves(Element element) {
    bool found = false;
    forEachElement(element, [&](Element each) {
        for (const char* name : {"move", "zoom", "turn", "fade", "during"}) {
            found = found || each.attribute(name);
        }
    });
    return found;
}

// A missing attribute gives an empty vector, which `paint` takes to mean that the feature is off.
std::vector<double> numbersOf(Element element, const char* attribute, size_t count) {
    const auto numbers = parseNumbers(element.attribute(attribute).value());
    if (!numbers.empty() && numbers.size() != count) {
        throw Error(inQuotes(attribute) + " takes " + std::to_string(count) + " numbers");
    }
    return numbers;
}

} // namespace

// "0: 0 0; 2~ 40 10" splits into two keys, the second at time 2 with the values 40 and 10. A lone
// value is spread, so "1: 0.5" on a zoom shrinks both axes. The times must rise strictly, as `at`
// divides by the difference between neighbours.
Keys::Keys(Element element, const char* attribute, const std::vector<double>& resting) {
    for (const auto& text : split(element.attribute(attribute).value(), ";")) {
        const size_t mark = text.find_first_of(":~");
        const auto time = parseNumbers(text.substr(0, mark));
        auto values = mark == text.npos ? std::vector<double>() : parseNumbers(text.substr(mark + 1));
        if (values.size() == 1) {
            values = std::vector(resting.size(), values[0]);
        }
        if (time.size() != 1 || values.size() != resting.size() || (!keys_.empty() && time[0] <= keys_.back().time)) {
            throw Error(inQuotes(text) + " cannot be the next key of " + inQuotes(attribute));
        }
        // A piece without a mark has no values and was rejected above, so `mark` is a real
        // position here.
        keys_.push_back({time[0], text[mark] == '~', values});
    }
    // `at` reads a key without asking whether there is one, so the list must never stay empty.
    if (keys_.empty()) {
        keys_.push_back({.values = resting});
    }
}

std::vector<double> Keys::at(double time) const {
    // Finds the first key later than `time`; a key exactly at `time` counts as reached. The mark
    // of the key being approached decides the easing: with "0: 0 0; 2~ 40 10" at 0.5 the share is
    // 0.25, the eased progress 0.15625 and the values 6.25 and 1.5625.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) {
        return next->values;
    }
    const Key& last = *std::prev(next);
    auto values = last.values;
    if (next != keys_.end()) {
        const double share = (time - last.time) / (next->time - last.time);
        const double progress = next->eased ? share * share * (3 - 2 * share) : share;
        for (size_t index = 0; index < values.size(); ++index) {
            values[index] = std::lerp(values[index], next->values[index], progress);
        }
    }
    return values;
}

// A null element has no attributes, so these keys hold their resting values throughout.
Movie::Layer::Layer(Cutout cutout)
    : move({}, "", {0, 0}), zoom({}, "", {1, 1}), turn({}, "", {0}), fade({}, "", {1}), picture(std::move(cutout)) {}

Movie::Layer::Layer(Drawing& drawing, Element group)
    : move(group, "move", {0, 0}), zoom(group, "zoom", {1, 1}), turn(group, "turn", {0}), fade(group, "fade", {1}),
      pivot(numbersOf(group, "pivot", 2)), during(numbersOf(group, "during", 2)), period(numbersOf(group, "period", 1)),
      lead(numbersOf(group, "lead", 1)) {
    std::vector<Element> still;
    // Bakes the run of still elements gathered so far and empties the list for the next run.
    const auto cutStill = [&] {
        if (Cutout cutout = drawing.cut(std::exchange(still, {}), drawing.viewBox().grown(reach), ""); cutout.bitmap) {
            layers.emplace_back(std::move(cutout));
        }
    };
    // A moving element that is not a group is its own only art; this layer's keys move it. The
    // root is an <svg>, so it has to be let through by identity.
    if (group.name() != std::string_view("g") && group != drawing.root()) {
        still.push_back(group);
    } else {
        for (const Element child : group) {
            if (!isDrawn(child)) {
                continue;
            }
            if (moves(child)) {
                // The run must be baked before the moving child is added, or the stacking order
                // would change: still A and B, moving C, still D become the layers AB, C, D.
                cutStill();
                layers.emplace_back(drawing, child);
            } else {
                still.push_back(child);
            }
        }
    }
    cutStill();
}

void Movie::Layer::paint(cairo_t* pen, double time, double alpha) const {
    // The span includes its start but not its end, and the keys count from its start. With during
    // "2 5", lead 1 and period 2, time 4.5 becomes 2.5, then 3.5, then 1.5.
    if (!during.empty()) {
        if (time < during[0] || time >= during[1]) {
            return;
        }
        time -= during[0];
    }
    if (!lead.empty()) {
        time += lead[0];
    }
    if (!period.empty()) {
        time = std::fmod(time, period[0]);
    }
    alpha *= fade.at(time)[0];
    if (alpha <= 0) {
        return;
    }

    cairo_save(pen);
    if (picture.bitmap) {
        // The bitmap has `pixelsPerUnit` pixels to a unit, so it is scaled back to drawing units
        // at the place it was cut from.
        cairo_translate(pen, picture.box.x, picture.box.y);
        cairo_scale(pen, 1 / pixelsPerUnit, 1 / pixelsPerUnit);
        cairo_set_source_surface(pen, picture.bitmap.surface(), 0, 0);
        // The default filter takes ten times as long.
        cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(pen, alpha);
    } else {
        const Point centre = pivot.empty() ? Point{} : Point{pivot[0], pivot[1]};
        const auto offset = move.at(time);
        const auto scale = zoom.at(time);
        // Cairo applies the last call to a point first: the pivot goes to the origin, then come
        // zoom, turn and the way back with the offset. With the pivot at x 100 and a zoom of 2, x
        // 110 lands on 120, and the offset itself is never zoomed.
        cairo_translate(pen, centre.x + offset[0], centre.y + offset[1]);
        cairo_rotate(pen, turn.at(time)[0] * std::numbers::pi / 180);
        cairo_scale(pen, scale[0], scale[1]);
        cairo_translate(pen, -centre.x, -centre.y);
        // Layers that fade together must not show through each other.
        const bool asOne = alpha < 1 && layers.size() > 1;
        // Two overlapping layers at half opacity would cover 75% where they meet. The group is
        // therefore painted opaque to a surface of its own and faded once; a lone layer takes the
        // alpha directly.
        if (asOne) {
            cairo_push_group(pen);
        }
        for (const Layer& layer : layers) {
            layer.paint(pen, time, asOne ? 1 : alpha);
        }
        if (asOne) {
            cairo_pop_group_to_source(pen);
            cairo_paint_with_alpha(pen, alpha);
        }
    }
    cairo_restore(pen);
}

Movie::Movie(Drawing drawing)
    : screen_(drawing.viewBox()), seconds_(drawing.root().attribute("seconds").as_double()),
      root_(drawing, drawing.root()) {
    // A missing attribute reads as 0 and ends here too.
    if (seconds_ <= 0) {
        throw Error("a movie needs its \"seconds\"");
    }
}

Bitmap Movie::frameAt(double time) const {
    Bitmap frame(static_cast<int>(screen_.width), static_cast<int>(screen_.height));
    root_.paint(frame.pen().get(), time, 1);
    // Cairo asks for a flush before pixels are read directly, as `encode` does.
    cairo_surface_flush(frame.surface());
    return frame;
}

void Movie::encode(const fs::path& sound, const fs::path& output) const {
    const auto width = static_cast<size_t>(screen_.width);
    const auto height = static_cast<size_t>(screen_.height);
    std::vector<std::string> command;
    // Splits at spaces without any quoting, so the paths are pushed separately and may contain
    // spaces.
    const auto say = [&](const std::string& words) { std::ranges::move(split(words, " "), back_inserter(command)); };
    say("ffmpeg -v error -f rawvideo -pixel_format bgr0 -framerate " + std::to_string(framesPerSecond) +
        " -video_size " + std::to_string(width) + 'x' + std::to_string(height) + " -i - -i");
    command.push_back(fs::absolute(sound));
    say("-c:v libx264 -preset superfast -crf 20 -pix_fmt yuv420p -threads 2 -c:a aac -b:a 160k -t " +
        std::to_string(seconds_));
    command.push_back(fs::absolute(output));

    fs::create_directories(output.parent_path());
    int next = 0;
    // Lives outside the callback because the returned view points into its pixels until the
    // callback is asked again.
    Bitmap frame;
    runProgram(command, [&]() -> std::string_view {
        // At 2.5 seconds the frames 0 to 74 are sent; the empty view after them ends the input.
        if (next >= seconds_ * framesPerSecond) {
            return {};
        }
        frame = frameAt(static_cast<double>(next++) / framesPerSecond);
        return {reinterpret_cast<const char*>(frame.row(0)), 4 * width * height};
    });
}

} // namespace baker
