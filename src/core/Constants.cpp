#include "core/Constants.h"

namespace Constants {
namespace {

constexpr int VIEW_FOLDERS = 33;

std::vector<std::string> searchPaths() {
    std::vector<std::string> folders{"res",
                                     "res/TitleScene",
                                     "res/TitleScene/Images",
                                     "res/GameScene",
                                     "res/GameScene/SettingLayer",
                                     "res/ClearScene",
                                     "res/ClearScene/Images",
                                     "res/SplashScene",
                                     "res/SplashScene/Images",
                                     "res/BonusScene",
                                     "res/BonusScene/Images",
                                     "res/GameScene/Images",
                                     "res/GameScene/Images/menu_icon/Buttons",
                                     "res/GameScene/Images/menu_icon/Labels",
                                     "res/GameScene/Images/number",
                                     "res/ObjectLayers",
                                     "res/ObjectLayers/Game",
                                     "res/ObjectLayers/Game/Images",
                                     "res/ObjectLayers/Images"};
    for (int view = 1; view <= VIEW_FOLDERS; ++view) {
        const std::string folder = "res/ObjectLayers/View" + std::to_string(view);
        folders.insert(folders.end(), {folder, folder + "/Images"});
    }
    folders.insert(folders.end(), {"res/ObjectLayers/Tutorial", "res/ObjectLayers/View/Images",
                                   "res/ObjectLayers/TexturePiece", "res/ObjectLayers/Images/fusuma",
                                   "res/TitleScene/Images/Localize", "res/ClearScene/Images/Localize", "res/Items",
                                   "res/Items/Images", "res/Images", "res/Sound", "res/Particle", "res/CsvData"});
    return folders;
}

} // namespace

const std::vector<std::string> SearchPath::LIST = searchPaths();

std::string ItemListLayer::ITEM(int n) {
    return "item" + std::to_string(n);
}

std::string BonusListLayer::NUMBER(int n) {
    return "number_" + std::to_string(n) + ".png";
}

} // namespace Constants
