/*
 * Keeps a handful of dialog texts as compile-time constants, in Japanese, with English
 * counterparts for two of them.
 */
#pragma once

/// The few dialog texts that do not come from the sentence table.
namespace MessageConstants::FrameLayer {

inline constexpr const char* NOT_HINT_MOVIE = "動画の取得に失敗しました。";
inline constexpr const char* NEW_GAME = "これまでのデータは失われます。\n\nよろしいですか？";
inline constexpr const char* HINT_MENU = "";
inline constexpr const char* GINGER = "ジンジャーブレッドマンを探してみよう！\n\n\nタイトル画面に戻ってプレイしよう！";
inline constexpr const char* ITEM_MAX = "アイテムがいっぱいです。";
inline constexpr const char* EN_NEW_GAME = "Saved game data will be deleted.\n\nIs it ok?";
// The two literals join into one text, so the space after "everything" is what keeps the words
// apart.
inline constexpr const char* EN_GINGER = "Start the game again for access to the bonus stage!\n\nFind everything "
                                         "hidden in the game!\n\nGet more power with mini-games too…?";

} // namespace MessageConstants::FrameLayer
