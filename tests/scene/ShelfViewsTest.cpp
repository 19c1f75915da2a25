#include "DialogTest.h"
#include "rooms/views01_04/Bookshelf3.h"
#include "rooms/views01_04/IhHeater3.h"
#include "rooms/views01_04/MiniBar3.h"
#include "rooms/views01_04/View1_4.h"
#include "rooms/views09_12/Art11.h"
#include "rooms/views09_12/Bookshelf11.h"
#include "rooms/views09_12/MiniBar11.h"
#include "rooms/views09_12/View9_12.h"
#include "rooms/views13_16/Art15.h"
#include "rooms/views13_16/Bookshelf15.h"
#include "rooms/views13_16/BookshelfView15.h"
#include "rooms/views13_16/IhHeater15.h"
#include "rooms/views13_16/Minibar15.h"
#include "rooms/views13_16/View13_16.h"

#include <algorithm>
#include <functional>
#include <numeric>

using namespace engine;

namespace {

struct View {
    const char* name;
    std::function<Ref<ObjectLayer>()> create;
    std::string row;
};

template <class Layer>
View view(const char* name, std::string row) {
    return {name, [] { return Ref<ObjectLayer>(Layer::create()); }, std::move(row)};
}

/// A shelf's close-up and every screen that draws the same shelf.
struct Shelf {
    const char* name;
    const char* prefix;
    int books;
    Conditions sorted;
    std::function<void()> forget;
    std::vector<View> views;
    View closeUp;
};

template <class Close>
Shelf shelf(const char* name, std::vector<View> views) {
    return {name,
            Close::PREFIX,
            Close::BOOKS,
            Close::SORTED,
            [] { Close::keepOrder({}); },
            std::move(views),
            view<Close>(Close::LAYER_NAME, "front")};
}

class ShelfViewsTest : public DialogTest {
protected:
    void SetUp() override {
        // The evening's books lie fallen until the stand holds them up; they stand in order behind all the same.
        scene().inventory().addItem(Items::BookStand, false);
        scene().inventory().removeItem(Items::BookStand, true);
    }

    /// The numbers of the books from the left, as the layer stands them.
    std::vector<int> booksOf(const Shelf& shelf, const View& view) {
        scene().addObjectLayer(view.create());
        wait(0.5f);
        const Node& root = *scene().getCurrentObjectLayer()->children().front();
        std::vector<std::pair<float, int>> books;
        for (int number = 1; number <= shelf.books; ++number) {
            books.emplace_back(root.child(view.row + "/" + numbered(shelf.prefix, number)).position().x, number);
        }
        scene().removeObjectLayer();
        wait(0.5f);
        std::ranges::sort(books);
        std::vector<int> numbers;
        for (const auto& book : books) {
            numbers.push_back(book.second);
        }
        return numbers;
    }

    const std::vector<Shelf> shelves{
        shelf<Bookshelf3>("first stage",
                          {view<View1_4>("View1_4", "left/books"), view<MiniBar3>("MiniBar3", "front/books"),
                           view<IhHeater3>("IhHeater3", "front/books")}),
        shelf<Bookshelf11>("morning",
                           {view<View9_12>("View9_12", "left/books"), view<MiniBar11>("MiniBar11", "front/books"),
                            view<Art11>("Art11", "front/books")}),
        shelf<Bookshelf15>("evening",
                           {view<View13_16>("View13_16", "left/books"), view<Minibar15>("Minibar15", "front/books"),
                            view<IhHeater15>("IhHeater15", "front/books"), view<Art15>("Art15", "front/books"),
                            view<BookshelfView15>("BookshelfView15", "front/books")}),
    };
};

// Whichever view of a shelf is seen first deals the books; the close-up, opened later, stands them so too, and so
// does every other view. Once sorted, all stand them in order.
TEST_F(ShelfViewsTest, EveryViewStandsTheBooksAsTheCloseUpDoes) {
    for (const Shelf& shelf : shelves) {
        SCOPED_TRACE(shelf.name);
        std::vector<int> inOrder(static_cast<std::size_t>(shelf.books));
        std::iota(inOrder.begin(), inOrder.end(), 1);
        for (const View& first : shelf.views) {
            shelf.forget();
            const std::vector<int> dealt = booksOf(shelf, first);
            EXPECT_NE(dealt, inOrder) << first.name << " deals a solved shelf";
            EXPECT_EQ(booksOf(shelf, shelf.closeUp), dealt) << first.name;
            for (const View& view : shelf.views) {
                EXPECT_EQ(booksOf(shelf, view), dealt) << view.name << " after " << first.name;
            }
        }
        complete(shelf.sorted);
        EXPECT_EQ(booksOf(shelf, shelf.closeUp), inOrder);
        for (const View& view : shelf.views) {
            EXPECT_EQ(booksOf(shelf, view), inOrder) << view.name;
        }
    }
}

// A deal in order would look solved, the more likely the fewer the books; so would a new game that kept the last
// one's sorted order, unless a sorted order alone does not solve the shelf.
TEST_F(ShelfViewsTest, NoDealLooksSolved) {
    for (const bool maySortUnsolved : {false, true}) {
        for (int deal = 0; deal < 16; ++deal) {
            Bookshelf::Order kept;
            EXPECT_EQ(Bookshelf::shownOrder(kept, std::nullopt, 2, maySortUnsolved), (Bookshelf::Order{1, 0}));
        }
        Bookshelf::Order kept{0, 1, 2};
        const Bookshelf::Order shown = Bookshelf::shownOrder(kept, std::nullopt, 3, maySortUnsolved);
        EXPECT_EQ(shown == Bookshelf::Order({0, 1, 2}), maySortUnsolved);
        EXPECT_EQ(kept, shown);
    }
}

} // namespace
