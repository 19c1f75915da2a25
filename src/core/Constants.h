#pragma once

#include <string>
#include <vector>

/// The names of folders, layouts, their nodes and shared pictures.
namespace Constants {

namespace SearchPath {
/// Earlier folders win.
extern const std::vector<std::string> LIST;
} // namespace SearchPath

namespace TitleScene {
inline constexpr const char* NAME = "TitleScene.csb";
inline constexpr const char* NEW_GAME = "new";
inline constexpr const char* LOAD_GAME = "load";
inline constexpr const char* TITLE = "title";
inline constexpr const char* CREDIT = "credit";
inline constexpr const char* TITLE_NAME = "name";
inline constexpr const char* TITLE_CHANGE = "titleChange";
inline constexpr const char* FADE = "fade";
inline constexpr const char* CHALLENGE = "challenge";
} // namespace TitleScene

namespace GameScene {
inline constexpr const char* NAME = "GameScene.csb";
inline constexpr const char* BACK = "back";
inline constexpr const char* LEFT = "left";
inline constexpr const char* RIGHT = "right";
inline constexpr const char* FOOTER = "footer";
inline constexpr const char* HEADER = "header";
inline constexpr const char* LAYER = "layer";
} // namespace GameScene

namespace ClearScene {
inline constexpr const char* NAME = "ClearScene.csb";
inline constexpr const char* TITLE = "title";
inline constexpr const char* REVIEW = "review";
inline constexpr const char* BACKGROUND = "clear_back";
inline constexpr const char* SENTENCE = "sentence";
inline constexpr const char* LABEL = "label";
} // namespace ClearScene

namespace CreditScene {
inline constexpr const char* NAME = "CreditScene.csb";
inline constexpr const char* SENTENCE = "sentence";
} // namespace CreditScene

namespace SplashScene {
inline constexpr const char* NAME = "SplashScene.csb";
}

namespace MenuLayer {
inline constexpr const char* NAME = "MenuLayer.csb";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* BACK = "back";
inline constexpr const char* HINT = "hint";
inline constexpr const char* ABOUT_AS = "aboutAs";
inline constexpr const char* OTHER_APP = "otherApp";
inline constexpr const char* SHARE = "share";
inline constexpr const char* REVIEW = "review";
inline constexpr const char* RETRY = "retry";
inline constexpr const char* SETTING = "setting";
inline constexpr const char* MEMO = "memo";
} // namespace MenuLayer

namespace ItemListLayer {
inline constexpr const char* NAME = "ItemListLayer.csb";
inline constexpr const char* ITEMLIST = "itemList";
inline constexpr const char* MENU = "menu";
inline constexpr const char* IMAGE = "itemImage";
/// The name of the n-th slot.
std::string ITEM(int n);
} // namespace ItemListLayer

namespace HintViewLayer {
inline constexpr const char* NAME = "HintViewLayer.csb";
inline constexpr const char* TEXT = "hintText";
inline constexpr const char* TEXTURE = "hintTexture";
inline constexpr const char* CLOSE = "close";
} // namespace HintViewLayer

namespace ItemViewLayer {
inline constexpr const char* NAME = "ItemViewLayer.csb";
inline constexpr const char* LAYER = "itemViewLayer";
inline constexpr const char* CLOSE = "close";
} // namespace ItemViewLayer

namespace FrameLayer {
inline constexpr const char* NAME = "FrameLayer.csb";
inline constexpr const char* FRAME = "frame";
inline constexpr const char* TEXT = "text";
inline constexpr const char* IMAGE = "image";
} // namespace FrameLayer

namespace TutorialLayer {
inline constexpr const char* NAME = "TutorialLayer.csb";
inline constexpr const char* SWIPE = "swipe";
inline constexpr const char* HINT = "hint";
inline constexpr const char* MEMO = "memo";
} // namespace TutorialLayer

namespace BonusListLayer {
inline constexpr const char* NAME = "BonusListLayer.csb";
inline constexpr const char* LAYER = "layer";
inline constexpr const char* LABEL = "label";
/// The picture of a count.
std::string NUMBER(int n);
} // namespace BonusListLayer

namespace SettingLayer {
inline constexpr const char* NAME = "SettingLayer.csb";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* SE = "se";
inline constexpr const char* BGM = "bgm";
} // namespace SettingLayer

namespace ImageFileName {
inline constexpr const char* AGAIN = "icon_restart.png";
inline constexpr const char* CLEAR = "clear.png";
inline constexpr const char* GAUGE = "powerGauge.png";
} // namespace ImageFileName

namespace Particle {
inline constexpr const char* STAR = "star.plist";
}

} // namespace Constants
