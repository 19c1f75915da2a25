/*
 * Passes each setting and counter straight to the engine's key-value store under its own fixed
 * key, keeping no copy in members, so a getter reads whatever was last set. Construction fills in
 * the first-run defaults before the launcher is given access to the vibration setting.
 */
#include "core/DataManager.h"

#include "engine/Director.h"
#include "host/NativeLauncher.h"

using engine::store;

DataManager::DataManager() {
    initialSetting();
    // The setting is read at each call, so a later saveVibFlg() counts without registering again.
    NativeLauncher::setVibrationSetting([] { return getInstance()->isVib(); });
}

void DataManager::initialSetting() {
    // Without this guard, each start would put the player's own volumes and vibration choice back
    // to the defaults.
    if (!isInitialSetting()) {
        store().setBool(INITIAL_SETTING, true);
        saveVibFlg(true);
        saveSeVolume(100);
        saveBgmVolume(100);
    }
}

bool DataManager::isInitialSetting() const {
    return store().getBool(INITIAL_SETTING);
}

void DataManager::saveVibFlg(bool on) {
    store().setBool(VIB, on);
}

bool DataManager::isVib() const {
    return store().getBool(VIB);
}

void DataManager::saveSeVolume(int volume) {
    store().setInt(SE, volume);
}

int DataManager::getSeVolume() const {
    return store().getInt(SE);
}

void DataManager::saveBgmVolume(int volume) {
    store().setInt(BGM, volume);
}

int DataManager::getBgmVolume() const {
    return store().getInt(BGM);
}

// Replaces the stored number instead of adding to it: to go from 4 to 5, the caller passes 5.
void DataManager::saveTouchCount(int count) {
    store().setInt(TOUCH_COUNT, count);
}

int DataManager::getTouchCount() const {
    return store().getInt(TOUCH_COUNT);
}

void DataManager::saveTime(int time) {
    store().setInt(TIME, time);
}

int DataManager::getTime() const {
    return store().getInt(TIME);
}

void DataManager::saveHintCount(int count) {
    store().setInt(HINT, count);
}

int DataManager::getHintCount() const {
    return store().getInt(HINT);
}

void DataManager::saveLineAt() {
    store().setBool(LINE, true);
}

bool DataManager::isShowLineAt() const {
    return store().getBool(LINE);
}

void DataManager::saveReviewFlg() {
    store().setBool(IS_REVIEW, true);
}
