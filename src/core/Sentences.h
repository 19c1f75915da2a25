#pragma once

/// The rows of "Sentence.csv".
enum class Sentences {
    // Dialogs
    HintOffer = 2,
    VideoFailed = 3,
    InventoryFull = 4,
    BackToTitle = 8,
    EveningOpened = 10,
    RestartWarning = 13,
    SkipGame = 84,
    SaveFailed = 92,

    // Buttons and settings
    MenuTitle = 24,
    MenuSettings = 25,
    MenuRestart = 26,
    MenuHint = 27,
    Yes = 31,
    No = 32,
    Close = 33,
    Music = 40,
    Effects = 41,
    Vibration = 42,
    Skip = 48,

    // The tutorial room
    TutorialOffer = 34,
    TutorialTap = 35,
    TutorialTurn = 36,
    TutorialLock = 37,
    TutorialCombine = 38,
    TutorialUse = 39,

    // The pages after the first opening, and those of the evening
    GuideSwipe = 44,
    GuideMemo = 45,
    GuideHint = 46,
    HowToLook = 55,
    HowToMove = 56,
    HowToCollect = 58,

    // The mini-games' pages
    PanelRules1 = 64,
    PanelRules2 = 65,
    HexagonRules = 66,
    HanoiRules1 = 67,
    HanoiRules2 = 68,
    DangoRules1 = 69,
    DangoRules2 = 70,
    SlideRules = 71,
    SortingRules1 = 72,
    SortingRules2 = 73,
    SortingRules3 = 74,
    StarLineRules1 = 75,
    StarLineRules2 = 76,

    // The phone
    TracePattern = 85,
    WrongPattern = 86,

    // Typed out piece by piece: "|" parts the pieces, and a full stop that is a piece of its own is a pause.
    NightCall = 87,
    EveningCall = 88,
    MorningCall = 89,
    EveningRecord = 90,
    TabletMessage = 91,
};

/// The sentence of a later page.
constexpr Sentences operator+(Sentences first, int pages) {
    return static_cast<Sentences>(static_cast<int>(first) + pages);
}
