#pragma once

#include "core/StoryStage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Every step of progress: its name, its id in "Condition.csv" and its stage. A lock is Unlocked by its answer, and
/// what it guards is Opened once the player has seen it open.
// clang-format off
#define TRESSOLIN_CONDITIONS(X) \
    /* The story */ \
    X(TutorialDone, 2001, None) \
    X(GameCleared, 2002, None) \
    X(HowToMoveShown, 2003, Evening) \
    X(Stage1Left, 2016, None) \
    X(Stage2Left, 2017, None) \
    X(Stage3Left, 2018, None) \
    X(Opening1Seen, 2019, None) \
    X(Opening2Seen, 2020, None) \
    X(Opening3Seen, 2021, None) \
    /* The tutorial */ \
    X(TutorialBoxUnlocked, 2197, None) \
    X(TutorialBoxOpened, 2198, None) \
    /* The mini-games */ \
    X(SlideRulesSeen, 2004, None) \
    X(SlideSolved, 2005, None) \
    X(SortingRulesSeen, 2006, None) \
    X(SortingSolved, 2007, None) \
    X(DangoRulesSeen, 2008, None) \
    X(DangoSolved, 2009, None) \
    X(HanoiRulesSeen, 2010, None) \
    X(HanoiSolved, 2011, None) \
    X(HexagonRulesSeen, 2012, None) \
    X(HexagonSolved, 2015, None) \
    X(PanelRulesSeen, 2013, None) \
    X(PanelSolved, 2014, None) \
    X(StarLineRulesSeen, 2100, None) \
    X(StarLineSolved, 2101, None) \
    /* The guest room at night */ \
    X(TvDrawerUnlocked, 2022, Night) \
    X(TvDrawerOpened, 2023, Night) \
    X(AirCleanerUnlocked, 2024, Night) \
    X(AirCleanerOpened, 2025, Night) \
    X(WoodbagUnlocked, 2026, Night) \
    X(WoodbagOpened, 2027, Night) \
    X(BedRightDrawerUnlocked, 2028, Night) \
    X(BedRightDrawerOpened, 2029, Night) \
    X(BedLeftDrawerUnlocked, 2030, Night) \
    X(BedLeftDrawerOpened, 2031, Night) \
    X(CupboardUnlocked, 2032, Night) \
    X(CupboardOpened, 2033, Night) \
    X(SuitcaseUnlocked, 2034, Night) \
    X(SuitcaseOpened, 2035, Night) \
    X(BooksSorted, 2036, Night) \
    X(TabletUnlocked, 2037, Night) \
    X(WashbasinRightUnlocked, 2038, Night) \
    X(WashbasinRightOpened, 2039, Night) \
    X(FireplaceOpened, 2041, Night) \
    X(TissuesPulled, 2042, Night) \
    X(CallMade, 2043, Night) \
    X(IceArrived, 2044, Night) \
    X(AirconStarted, 2045, Night) \
    X(PhoneUnlocked, 2047, Night) \
    X(ChestUnlocked, 2048, Night) \
    X(ChestOpened, 2049, Night) \
    X(ClosetOpened, 2050, Night) \
    X(WaterHeaterUnlocked, 2051, Night) \
    X(BathFilled, 2052, Night) \
    X(WashbasinLeftOpened, 2054, Night) \
    /* The dining room */ \
    X(RiceServed, 2046, Dining) \
    X(BarBellRung, 2055, Dining) \
    X(BartenderArrived, 2056, Dining) \
    X(ChefBellRung, 2057, Dining) \
    X(ChefArrived, 2058, Dining) \
    X(OsechiUnlocked, 2059, Dining) \
    X(OsechiOpened, 2060, Dining) \
    X(PolicemanLeft, 2061, Dining) \
    X(SakeOpened, 2062, Dining) \
    X(WineOpened, 2063, Dining) \
    X(DiningDrawer4Opened, 2064, Dining) \
    X(HotPotFilled, 2065, Dining) \
    X(WaiterLeft, 2066, Dining) \
    X(MealMended, 2067, Dining) \
    X(OsechiInnerOpened, 2069, Dining) \
    X(DiningSuitcaseUnlocked, 2070, Dining) \
    X(DiningSuitcaseOpened, 2071, Dining) \
    X(DiningTableSolved, 2072, Dining) \
    X(DiningDrawer1Unlocked, 2073, Dining) \
    X(DiningDrawer1Opened, 2074, Dining) \
    X(DiningDrawer2Unlocked, 2075, Dining) \
    X(DiningDrawer2Opened, 2076, Dining) \
    X(DiningDrawer3Unlocked, 2077, Dining) \
    X(DiningDrawer3Opened, 2078, Dining) \
    X(AttacheCaseUnlocked, 2079, Dining) \
    X(AttacheCaseOpened, 2080, Dining) \
    X(DiningBoxUnlocked, 2081, Dining) \
    X(DiningBoxOpened, 2082, Dining) \
    X(WinePoured, 2112, Dining) \
    /* The guest room in the morning */ \
    X(MorningTabletUnlocked, 2068, Morning) \
    X(GlassCaseUnlocked, 2083, Morning) \
    X(MorningWaterHeaterUnlocked, 2084, Morning) \
    X(MorningBedLeftUnlocked, 2085, Morning) \
    X(MorningBedLeftOpened, 2086, Morning) \
    X(MorningMiniBarUnlocked, 2087, Morning) \
    X(MorningMiniBarOpened, 2088, Morning) \
    X(MorningCallMade, 2091, Morning) \
    X(MorningWashbasinLeftUnlocked, 2092, Morning) \
    X(MorningWashbasinLeftOpened, 2093, Morning) \
    X(MorningWashbasinRightUnlocked, 2094, Morning) \
    X(MorningWashbasinRightOpened, 2095, Morning) \
    X(MorningDvdPlayed, 2096, Morning) \
    X(MorningFanStopped, 2097, Morning) \
    X(MorningSwitchUnlocked, 2098, Morning) \
    X(MorningFireplaceOpened, 2099, Morning) \
    X(MorningPaintingUnlocked, 2102, Morning) \
    X(MorningBedRightUnlocked, 2103, Morning) \
    X(MorningBedRightOpened, 2104, Morning) \
    X(MorningMiniBarRightOpened, 2105, Morning) \
    X(MorningBooksSorted, 2106, Morning) \
    X(MorningClockPowered, 2107, Morning) \
    X(MailAnswered, 2108, Morning) \
    X(MorningCallAnswered, 2109, Morning) \
    X(GlassCaseOpened, 2110, Morning) \
    X(ReplyHeeded, 2111, Morning) \
    /* The evening */ \
    X(ClockUnlocked, 2201, Evening) \
    X(ClockOpened, 2202, Evening) \
    X(EveningDrawer1Unlocked, 2203, Evening) \
    X(EveningDrawer1Opened, 2204, Evening) \
    X(EveningDrawer3Unlocked, 2205, Evening) \
    X(EveningDrawer3Opened, 2206, Evening) \
    X(EveningDrawer5Unlocked, 2207, Evening) \
    X(EveningDrawer5Opened, 2208, Evening) \
    X(DvdPlayerUnlocked, 2209, Evening) \
    X(DvdPlayerOpened, 2210, Evening) \
    X(EveningCallMade, 2211, Evening) \
    X(EveningCallAnswered, 2212, Evening) \
    X(EveningTabletUnlocked, 2213, Evening) \
    X(EveningTableRevealed, 2214, Evening) \
    X(EveningTvStarted, 2215, Evening) \
    X(EveningPaintingUnlocked, 2216, Evening) \
    X(DinerLeft, 2217, Evening) \
    X(EveningBedLeftUnlocked, 2218, Evening) \
    X(EveningBedLeftOpened, 2219, Evening) \
    X(EveningRemoteLoaded, 2220, Evening) \
    X(CupScanned, 2221, Evening) \
    X(EveningBooksSorted, 2222, Evening) \
    X(EveningChestUnlocked, 2223, Evening) \
    X(EveningChestOpened, 2224, Evening) \
    X(EveningDoorUnlocked, 2225, Evening) \
    X(EveningMiniBarUnlocked, 2226, Evening) \
    X(EveningMiniBarOpened, 2227, Evening) \
    X(EveningFanStopped, 2228, Evening) \
    X(EveningSwitchUnlocked, 2229, Evening) \
    X(EveningWashbasinLeftUnlocked, 2230, Evening) \
    X(EveningWashbasinLeftOpened, 2231, Evening) \
    X(EveningWashbasinRightUnlocked, 2232, Evening) \
    X(EveningWashbasinRightOpened, 2233, Evening) \
    X(CoffeeDrunk, 2234, Evening) \
    X(EveningDiningDrawerOpened, 2236, Evening) \
    X(EveningPotFilled, 2237, Evening) \
    X(WaiterBellRung, 2238, Evening) \
    X(WaiterArrived, 2239, Evening) \
    X(EveningAirconStarted, 2240, Evening)
// clang-format on

enum class Conditions {
#define X(name, id, stage) name = (id),
    TRESSOLIN_CONDITIONS(X)
#undef X
};

inline constexpr std::array DECLARED_CONDITIONS{
#define X(name, id, stage) Declared<Conditions>{Conditions::name, StoryStage::stage},
    TRESSOLIN_CONDITIONS(X)
#undef X
};

/// "Condition.csv" has a row for each id from the first to the last, named in code or not.
inline constexpr int FIRST_CONDITION =
    static_cast<int>(std::ranges::min(DECLARED_CONDITIONS, {}, &Declared<Conditions>::id).id);
inline constexpr int LAST_CONDITION =
    static_cast<int>(std::ranges::max(DECLARED_CONDITIONS, {}, &Declared<Conditions>::id).id);

std::optional<Conditions> conditionByName(std::string_view name);
/// Pairs of a step and one that always comes before it, as told by their names: a lock is unlocked before it is
/// opened, a mini-game's rules are seen before it is solved, and each stage is left after the one before.
std::vector<std::pair<Conditions, Conditions>> impliedConditions();
