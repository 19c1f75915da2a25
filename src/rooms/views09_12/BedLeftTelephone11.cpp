#include "rooms/views09_12/BedLeftTelephone11.h"

#include <ranges>

namespace {
constexpr std::size_t PASSWORD_KEYS = 6;
static_assert(BedLeftTelephone11::CORRECT_ARRAY.size() == BedLeftTelephone11::PASSWORD.size());
} // namespace

bool BedLeftTelephone11::isAnswerSet() const {
    return Telephone::isAnswerSet() ||
           std::ranges::equal(recentPresses | std::views::drop(recentPresses.size() - PASSWORD_KEYS),
                              PASSWORD | std::views::take(PASSWORD_KEYS));
}
