#include "rooms/views09_12/Record11.h"

#include "rooms/mechanisms/Telephone.h"

#include <Answers.h>

namespace {
/// Each text is silent for as long as the other speaks, so that the stops put the record's half first.
constexpr int SILENCE_IN_STOPS = 15;
} // namespace

std::vector<std::string> Record11::halfOfNumber(bool first) {
    constexpr auto& number = Answers::BedLeftTelephone11;
    constexpr std::size_t half = number.size() / 2;
    std::vector<std::string> keys;
    for (std::size_t index = first ? 0 : half; index < (first ? half : number.size()); ++index) {
        keys.push_back(Telephone::symbolOf(number[index]));
    }
    const std::vector<std::string> silence(SILENCE_IN_STOPS, ".");
    std::vector<std::string> pieces = first ? keys : silence;
    const std::vector<std::string>& after = first ? silence : keys;
    pieces.insert(pieces.end(), after.begin(), after.end());
    return pieces;
}

Record11::Record11() : Screen(Items::MorningDisc, halfOfNumber(true), 0.2f) {}
