#include "rooms/views13_16/Closet15.h"

#include "rooms/views13_16/Chest15.h"
#include "rooms/views13_16/ChestPaper15.h"

#include <Answers.h>

namespace {
constexpr auto GARMENT = Answers::Closet15[0];
constexpr auto HOME = Answers::Closet15[1];
} // namespace

// A garment hangs from its hook, a little below the finger's reach.
Closet15::Closet15() : Screen("wear_", 5, {40, 200}) {}

void Closet15::build() {
    opens<ChestPaper15>("touch");
    opens<Chest15>("chest");
    answerPlace_ = node(numbered("wear_", HOME)).position();
    Bookshelf::build();
}

bool Closet15::areBooksInOrder() const {
    return node(numbered("wear_", GARMENT)).position() == answerPlace_;
}

// Only this visit is solved: the next one starts from the layout again.
void Closet15::close() {
    reveal("touch");
    open();
}
