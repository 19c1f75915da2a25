/*
 * Lets a call through on either of two checks: the telephone's own, or the last six presses
 * matching the start of PASSWORD.
 */
#include "rooms/views09_12/BedLeftTelephone11.h"

#include <algorithm>

namespace {
constexpr std::size_t PASSWORD_KEYS = 6;
static_assert(BedLeftTelephone11::CORRECT_ARRAY.size() == BedLeftTelephone11::PASSWORD.size());
} // namespace

bool BedLeftTelephone11::isAnswerSet() const {
    return Telephone::isAnswerSet() ||
           std::equal(recentPresses.end() - PASSWORD_KEYS, recentPresses.end(), PASSWORD.begin());
}
