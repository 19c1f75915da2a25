#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Every step of progress: its name and its id in "Condition.csv". A lock is Unlocked by its answer, and what it
/// guards is Opened once the player has seen it open.
// clang-format off
#define TRESSOLIN_CONDITIONS(X) \
    /* The story */ \
    X(TutorialDone, 2001) \
    X(GameCleared, 2002) \
    X(HowToMoveShown, 2003) \
    X(Stage1Left, 2016) \
    X(Stage2Left, 2017) \
    X(Stage3Left, 2018) \
    X(Opening1Seen, 2019) \
    X(Opening2Seen, 2020) \
    X(Opening3Seen, 2021) \
    /* The tutorial */ \
    X(TutorialBoxUnlocked, 2197) \
    X(TutorialBoxOpened, 2198) \
    /* The mini-games */ \
    X(SlideRulesSeen, 2004) \
    X(SlideSolved, 2005) \
    X(SortingRulesSeen, 2006) \
    X(SortingSolved, 2007) \
    X(DangoRulesSeen, 2008) \
    X(DangoSolved, 2009) \
    X(HanoiRulesSeen, 2010) \
    X(HanoiSolved, 2011) \
    X(HexagonRulesSeen, 2012) \
    X(HexagonSolved, 2015) \
    X(PanelRulesSeen, 2013) \
    X(PanelSolved, 2014) \
    X(StarLineRulesSeen, 2100) \
    X(StarLineSolved, 2101) \
    /* The guest room at night */ \
    X(TvDrawerUnlocked, 2022) \
    X(TvDrawerOpened, 2023) \
    X(AirCleanerUnlocked, 2024) \
    X(AirCleanerOpened, 2025) \
    X(WoodbagUnlocked, 2026) \
    X(WoodbagOpened, 2027) \
    X(BedRightDrawerUnlocked, 2028) \
    X(BedRightDrawerOpened, 2029) \
    X(BedLeftDrawerUnlocked, 2030) \
    X(BedLeftDrawerOpened, 2031) \
    X(CupboardUnlocked, 2032) \
    X(CupboardOpened, 2033) \
    X(SuitcaseUnlocked, 2034) \
    X(SuitcaseOpened, 2035) \
    X(BooksSorted, 2036) \
    X(TabletUnlocked, 2037) \
    X(WashbasinRightUnlocked, 2038) \
    X(WashbasinRightOpened, 2039) \
    X(FireplaceOpened, 2041) \
    X(TissuesPulled, 2042) \
    X(CallMade, 2043) \
    X(IceArrived, 2044) \
    X(AirconStarted, 2045) \
    X(PhoneUnlocked, 2047) \
    X(ChestUnlocked, 2048) \
    X(ChestOpened, 2049) \
    X(ClosetOpened, 2050) \
    X(WaterHeaterUnlocked, 2051) \
    X(BathFilled, 2052) \
    X(WashbasinLeftOpened, 2054) \
    /* The dining room */ \
    X(RiceServed, 2046) \
    X(BarBellRung, 2055) \
    X(BartenderArrived, 2056) \
    X(ChefBellRung, 2057) \
    X(ChefArrived, 2058) \
    X(OsechiUnlocked, 2059) \
    X(OsechiOpened, 2060) \
    X(PolicemanLeft, 2061) \
    X(SakeOpened, 2062) \
    X(WineOpened, 2063) \
    X(DiningDrawer4Opened, 2064) \
    X(HotPotFilled, 2065) \
    X(WaiterLeft, 2066) \
    X(MealMended, 2067) \
    X(OsechiInnerOpened, 2069) \
    X(DiningSuitcaseUnlocked, 2070) \
    X(DiningSuitcaseOpened, 2071) \
    X(DiningTableSolved, 2072) \
    X(DiningDrawer1Unlocked, 2073) \
    X(DiningDrawer1Opened, 2074) \
    X(DiningDrawer2Unlocked, 2075) \
    X(DiningDrawer2Opened, 2076) \
    X(DiningDrawer3Unlocked, 2077) \
    X(DiningDrawer3Opened, 2078) \
    X(AttacheCaseUnlocked, 2079) \
    X(AttacheCaseOpened, 2080) \
    X(DiningBoxUnlocked, 2081) \
    X(DiningBoxOpened, 2082) \
    X(WinePoured, 2112) \
    /* The guest room in the morning */ \
    X(MorningTabletUnlocked, 2068) \
    X(GlassCaseUnlocked, 2083) \
    X(MorningWaterHeaterUnlocked, 2084) \
    X(MorningBedLeftUnlocked, 2085) \
    X(MorningBedLeftOpened, 2086) \
    X(MorningMiniBarUnlocked, 2087) \
    X(MorningMiniBarOpened, 2088) \
    X(MorningCallMade, 2091) \
    X(MorningWashbasinLeftUnlocked, 2092) \
    X(MorningWashbasinLeftOpened, 2093) \
    X(MorningWashbasinRightUnlocked, 2094) \
    X(MorningWashbasinRightOpened, 2095) \
    X(MorningDvdPlayed, 2096) \
    X(MorningFanStopped, 2097) \
    X(MorningSwitchUnlocked, 2098) \
    X(MorningFireplaceOpened, 2099) \
    X(MorningPaintingUnlocked, 2102) \
    X(MorningBedRightUnlocked, 2103) \
    X(MorningBedRightOpened, 2104) \
    X(MorningMiniBarRightOpened, 2105) \
    X(MorningBooksSorted, 2106) \
    X(MorningClockPowered, 2107) \
    X(MailAnswered, 2108) \
    X(MorningCallAnswered, 2109) \
    X(GlassCaseOpened, 2110) \
    X(ReplyHeeded, 2111) \
    /* The evening */ \
    X(ClockUnlocked, 2201) \
    X(ClockOpened, 2202) \
    X(EveningDrawer1Unlocked, 2203) \
    X(EveningDrawer1Opened, 2204) \
    X(EveningDrawer3Unlocked, 2205) \
    X(EveningDrawer3Opened, 2206) \
    X(EveningDrawer5Unlocked, 2207) \
    X(EveningDrawer5Opened, 2208) \
    X(DvdPlayerUnlocked, 2209) \
    X(DvdPlayerOpened, 2210) \
    X(EveningCallMade, 2211) \
    X(EveningCallAnswered, 2212) \
    X(EveningTabletUnlocked, 2213) \
    X(EveningTableRevealed, 2214) \
    X(EveningTvStarted, 2215) \
    X(EveningPaintingUnlocked, 2216) \
    X(DinerLeft, 2217) \
    X(EveningBedLeftUnlocked, 2218) \
    X(EveningBedLeftOpened, 2219) \
    X(EveningRemoteLoaded, 2220) \
    X(CupScanned, 2221) \
    X(EveningBooksSorted, 2222) \
    X(EveningChestUnlocked, 2223) \
    X(EveningChestOpened, 2224) \
    X(EveningDoorUnlocked, 2225) \
    X(EveningMiniBarUnlocked, 2226) \
    X(EveningMiniBarOpened, 2227) \
    X(EveningFanStopped, 2228) \
    X(EveningSwitchUnlocked, 2229) \
    X(EveningWashbasinLeftUnlocked, 2230) \
    X(EveningWashbasinLeftOpened, 2231) \
    X(EveningWashbasinRightUnlocked, 2232) \
    X(EveningWashbasinRightOpened, 2233) \
    X(CoffeeDrunk, 2234) \
    X(EveningDiningDrawerOpened, 2236) \
    X(EveningPotFilled, 2237) \
    X(WaiterBellRung, 2238) \
    X(WaiterArrived, 2239) \
    X(EveningAirconStarted, 2240)
// clang-format on

enum class Conditions {
#define X(name, id) name = (id),
    TRESSOLIN_CONDITIONS(X)
#undef X
};

std::optional<Conditions> conditionByName(std::string_view name);
/// Pairs of a step and one that always comes before it, as told by their names: a lock is unlocked before it is
/// opened, a mini-game's rules are seen before it is solved, and each stage is left after the one before.
std::vector<std::pair<Conditions, Conditions>> impliedConditions();
