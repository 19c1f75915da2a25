/*
 * Compares the order of the books on one shelf across all the screens that draw it. Each round
 * forgets the kept order, opens one view first, and expects the close-up and every view to repeat
 * what that view showed. Since each layer is removed again before the next is opened, the order
 * has to outlive the layers.
 */
#include "DialogTest.h"
#include "rooms/views13_16/Art15.h"
#include "rooms/views13_16/Bookshelf15.h"
#include "rooms/views13_16/BookshelfView15.h"
#include "rooms/views13_16/IhHeater15.h"
#include "rooms/views13_16/Minibar15.h"
#include "rooms/views13_16/View13_16.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

class EveningShelfTest : public DialogTest {
protected:
    struct View {
        const char* name;
        std::function<Ref<ObjectLayer>()> create;
        std::string row;
    };

    /// The numbers of the books from the left, as the layer stands them.
    std::vector<int> booksOf(const View& view) {
        scene().addObjectLayer(view.create());
        wait(0.5f);
        const Node& root = *scene().getCurrentObjectLayer()->children().front();
        // Sorting pairs of x and number gives the numbers from left to right: books 1, 2 and 3 at
        // x 300, 100 and 200 come out as 2, 3, 1.
        std::vector<std::pair<float, int>> books;
        for (int number = 1; number <= Bookshelf15::BOOKS; ++number) {
            books.emplace_back(root.child(view.row + "/" + numbered("book_", number)).position().x, number);
        }
        // The root node belongs to this layer and must not be used from here on.
        scene().removeObjectLayer();
        wait(0.5f);
        std::ranges::sort(books);
        std::vector<int> numbers;
        for (const auto& book : books) {
            numbers.push_back(book.second);
        }
        return numbers;
    }

    const std::vector<View> views{
        {"View13_16", [] { return Ref<ObjectLayer>(View13_16::create()); }, "left/books"},
        {"Minibar15", [] { return Ref<ObjectLayer>(Minibar15::create()); }, "front/books"},
        {"IhHeater15", [] { return Ref<ObjectLayer>(IhHeater15::create()); }, "front/books"},
        {"Art15", [] { return Ref<ObjectLayer>(Art15::create()); }, "front/books"},
        {"BookshelfView15", [] { return Ref<ObjectLayer>(BookshelfView15::create()); }, "front/books"},
    };
    const View closeUp{"Bookshelf15", [] { return Ref<ObjectLayer>(Bookshelf15::create()); }, "front"};
};

// Whichever view of the shelf is seen first deals the books; the close-up, opened later, stands them so too, and so
// does every other view. Once sorted, all stand them in order.
TEST_F(EveningShelfTest, EveryViewStandsTheBooksAsTheCloseUpDoes) {
    // Adding the stand and then removing it with true marks it as used, which the assertion below
    // confirms before any shelf is opened.
    scene().inventory().addItem(Items::BookStand, false);
    scene().inventory().removeItem(Items::BookStand, true);
    ASSERT_TRUE(used(Items::BookStand));
    for (const View& first : views) {
        // Without this, later rounds would find the order of the first round, and only one view
        // would ever be tried as the dealer.
        Bookshelf15::keepOrder({});
        const std::vector<int> dealt = booksOf(first);
        EXPECT_EQ(booksOf(closeUp), dealt) << first.name;
        for (const View& view : views) {
            EXPECT_EQ(booksOf(view), dealt) << view.name;
        }
    }
    complete(Conditions::EveningBooksSorted);
    for (const View& view : views) {
        EXPECT_EQ(booksOf(view), (std::vector{1, 2, 3, 4, 5, 6, 7})) << view.name;
    }
}

} // namespace
