#pragma once

#include "core/Singleton.h"

/// The stored settings and counters.
class DataManager : public Singleton<DataManager> {
public:
    static constexpr const char* INITIAL_SETTING = "initialSetting";
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SE = "se";
    static constexpr const char* TOUCH_COUNT = "touch";
    static constexpr const char* TIME = "time";
    static constexpr const char* HINT = "hint";
    static constexpr const char* LINE = "line";
    static constexpr const char* IS_REVIEW = "isReview";
    static constexpr const char* VIB = "isVib";

    /// On the first run, switches music, effects and vibration on.
    void initialSetting();
    bool isInitialSetting() const;

    void saveVibFlg(bool on);
    bool isVib() const;
    // Volumes are percentages.
    void saveSeVolume(int volume);
    int getSeVolume() const;
    void saveBgmVolume(int volume);
    int getBgmVolume() const;

    void saveTouchCount(int count);
    int getTouchCount() const;
    void saveTime(int time);
    int getTime() const;
    void saveHintCount(int count);
    int getHintCount() const;
    /// The popup that invites the player to follow us has been closed.
    void saveLineAt();
    bool isShowLineAt() const;
    void saveReviewFlg();

    /// The host's consent step has finished. Not stored.
    bool isFinishPersonalized = false;

private:
    friend Singleton;
    DataManager();
};
