/*
 * Draws chosen screens and pictures onto one labelled sheet. Subjects are looked up as artworks
 * and become cells, the cells are drawn in parallel, those without a bitmap are dropped, and the
 * rest are laid out in rows and painted. A subject or cell that fails is recorded as a problem and
 * does not stop the others.
 */
#include "baker/ContactSheet.h"

#include "baker/Content.h"
#include "baker/LayoutPainter.h"

namespace baker {
namespace {

constexpr double gap = 10;
constexpr double labelHeight = 22;
constexpr double labelSize = 14;

// Filled in stages: the artwork when the subject is looked up, the bitmap by the drawing threads,
// and the place by arrange.
struct Cell {
    Artwork artwork;
    Bitmap bitmap;
    Point place;
};

class Catalogue {
public:
    // Only what is wrong with the subjects is reported; the rest is the build's business.
    Catalogue(const fs::path& folder, Problems& problems) : content_(folder, problems) {
        Problems elsewhere;
        artworks_ = content_.artworks(elsewhere);
    }

    // Null if there is none. The pointer leads into the catalogue's own list, which does not
    // change after construction.
    const Artwork* find(const std::string& name) const {
        const auto found = std::ranges::find(artworks_, name, &Artwork::name);
        return found == artworks_.end() ? nullptr : &*found;
    }

    // Tries the subject as the path of an .svg file, then as an artwork's name as it stands, with
    // .png and with .jpg, and last as the bare name of a source file. A source may give several
    // artworks, a name gives one.
    std::vector<Artwork> lookUp(const std::string& subject) const {
        if (fs::is_regular_file(subject) && subject.ends_with(".svg")) {
            return readSource(subject);
        }
        for (const auto& name : {subject, subject + ".png", subject + ".jpg"}) {
            if (const Artwork* artwork = find(name)) {
                return {*artwork};
            }
        }
        // Screens come first, so a screen wins over a picture whose file has the same name.
        for (const char* folder : {"screens", "pictures"}) {
            for (const auto& file : filesUnder(content_.folder() / folder, ".svg")) {
                if (file.stem() == subject) {
                    return readSource(file);
                }
            }
        }
        throw Error("no such screen or picture, or its file is broken");
    }

private:
    std::vector<Artwork> readSource(const fs::path& file) const {
        // The path is made absolute so that a relative one, given from inside the pictures folder,
        // is still recognised. Elsewhere, the mention of data-file marks a picture source.
        const bool isPicture = fs::absolute(file).string().find("/pictures/") != std::string::npos ||
                               readFile(file).find("data-file") != std::string::npos;
        return content_.read(file, !isPicture);
    }

    Content content_;
    std::vector<Artwork> artworks_;
};

Layout layoutOf(const Artwork& screen) {
    Drawing drawing = screen.open();
    return cutLayout(drawing);
}

Bitmap drawCell(const Artwork& artwork, const LayoutPainter& painter, double scale) {
    const Box view = artwork.open().viewBox();
    // Rounded outwards, so a part of a pixel at the edge still gets a whole one: 50.25 wide
    // becomes 51.
    const Box pixels = Box{0, 0, view.width, view.height}.scaled(scale).roundedOut();
    Bitmap cell(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Pen pen = cell.pen();
    // A grey ground, on which transparent parts show up.
    cairo_set_source_rgb(pen.get(), 0.42, 0.42, 0.45);
    cairo_paint(pen.get());
    cairo_scale(pen.get(), scale, scale);
    // From here on the pen works in the drawing's own units, with the corner of its view box at
    // the cell's 0, 0.
    cairo_translate(pen.get(), -view.x, -view.y);
    if (artwork.isScreen) {
        painter.paint(pen.get(), layoutOf(artwork));
    } else {
        artwork.open().whole().drawInto(pen.get(), view);
    }
    return cell;
}

// Places the cells in rows, and returns the size that they take.
Point arrange(std::vector<Cell>& cells, double widest) {
    Point next{gap, gap};
    Point size{gap, gap};
    for (Cell& cell : cells) {
        // An estimate of the label's width, 0.6 of the font size for each character: ten
        // characters take about 84. A narrow picture with a long name thus gets room for the name.
        const double label = static_cast<double>(cell.artwork.name.size()) * labelSize * 0.6;
        const double width = std::ceil(std::max<double>(cell.bitmap.width(), label)) + gap;
        // The first cell of a row never wraps, even if it is wider than the sheet should be. With
        // a limit of 300, a cell of 200 leaves next.x at 210, so one of 160 moves down to size.y,
        // below the tallest cell so far.
        if (next.x > gap && next.x + width > widest) {
            next = {gap, size.y};
        }
        cell.place = next;
        next.x += width;
        size = {std::max(size.x, next.x), std::max(size.y, next.y + labelHeight + cell.bitmap.height() + gap)};
    }
    return size;
}

Bitmap mount(std::vector<Cell>& cells, double widest) {
    // Must run before the painting, since it also sets each cell's place. Without cells it returns
    // just the gap, and the sheet is 10 by 10.
    const Point size = arrange(cells, widest);
    Bitmap sheet(static_cast<int>(size.x), static_cast<int>(size.y));
    const Pen pen = sheet.pen();
    cairo_set_source_rgb(pen.get(), 0.12, 0.12, 0.13);
    cairo_paint(pen.get());
    cairo_set_font_size(pen.get(), labelSize);
    for (const Cell& cell : cells) {
        drawLabel(pen.get(), cell.artwork.name, {cell.place.x, cell.place.y + labelSize}, {255, 255, 255});
        cairo_set_source_surface(pen.get(), cell.bitmap.surface(), cell.place.x, cell.place.y + labelHeight);
        cairo_paint(pen.get());
    }
    return sheet;
}

} // namespace

Bitmap drawContactSheet(const SheetOptions& options, Problems& problems) {
    const Catalogue catalogue(options.content, problems);
    std::vector<Cell> cells;
    const auto add = [&](const std::string& subject) {
        problems.attempt(subject, [&] {
            for (const Artwork& artwork : catalogue.lookUp(subject)) {
                cells.push_back({artwork});
            }
        });
    };
    for (const auto& subject : options.subjects) {
        if (fs::is_directory(subject)) {
            // Each .svg file below a folder becomes a subject of its own, so a broken one is
            // reported by itself.
            std::ranges::for_each(filesUnder(subject, ".svg"), add);
        } else {
            add(subject);
        }
    }

    // An unknown picture gives an empty bitmap, whereas an unknown screen throws from lookUp, and
    // the problem is noted for the cell being drawn.
    const auto picture = [&](const std::string& name) {
        const Artwork* found = catalogue.find(name);
        return found ? found->open().whole() : Bitmap();
    };
    const auto screen = [&](const std::string& name) { return layoutOf(catalogue.lookUp(name).at(0)); };
    const LayoutPainter painter{options.all, options.boxes, picture, screen};
    // Each thread writes only to its own cell and the vector keeps its size meanwhile, so no lock
    // is needed.
    inParallel(cells.size(), [&](size_t index) {
        Cell& cell = cells[index];
        problems.attempt(cell.artwork.file, [&] { cell.bitmap = drawCell(cell.artwork, painter, options.scale); });
    });
    // A cell whose drawing threw still has an empty bitmap, which has no size to lay out.
    std::erase_if(cells, [](const Cell& cell) { return !cell.bitmap; });
    return mount(cells, options.width);
}

} // namespace baker
