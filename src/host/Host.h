#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

/// The methods that the application around the game may offer. It defines those that it has.
namespace host {

struct MethodId {
    std::string_view className;
    std::string_view name;
    std::string_view signature;

    bool operator==(const MethodId&) const = default;
};

template <class Function>
struct Method : MethodId {};

inline constexpr std::string_view APP_ACTIVITY = "tressolin/AppActivity";
inline constexpr std::string_view AD_MANAGER = "tressolin/AdManager";

inline constexpr Method<void(const std::string&)> JUMP_URL{{APP_ACTIVITY, "jumpUrl", "(Ljava/lang/String;)V"}};
inline constexpr Method<float()> GET_FRAME_OUT_HEIGHT{{APP_ACTIVITY, "getFrameOutHeight", "()F"}};
inline constexpr Method<void(float)> CREATE_VIEW{{APP_ACTIVITY, "createView", "(F)V"}};
/// The argument is in seconds.
inline constexpr Method<void(float)> VIBRATION{{APP_ACTIVITY, "vibration", "(F)V"}};
inline constexpr Method<void()> SHOW_REVIEW_ALART{{APP_ACTIVITY, "showReviewAlart", "()V"}};
inline constexpr Method<void()> HIDE_NAVIGATION_BAR{{APP_ACTIVITY, "hideNavigationBarKeyboard", "()V"}};
inline constexpr Method<void()> HIDE_FOOTER_BANNER{{AD_MANAGER, "hideFooterBanner", "()V"}};
inline constexpr Method<void()> HIDE_HEADER_BANNER{{AD_MANAGER, "hideHeaderBanner", "()V"}};
inline constexpr Method<bool()> IS_TABLET{{AD_MANAGER, "isTablet", "()Z"}};

namespace detail {
void define(const MethodId& id, std::any body);
const std::any* find(const MethodId& id);
} // namespace detail

/// Replaces an earlier definition.
template <class Function>
void define(const Method<Function>& method, std::type_identity_t<std::function<Function>> body) {
    detail::define(method, std::move(body));
}

void forgetMethods();

/// A method that the host lacks does nothing, and answers false or 0.
template <class Result, class... Args>
Result call(const Method<Result(Args...)>& method, std::type_identity_t<Args>... args) {
    const auto* body = std::any_cast<std::function<Result(Args...)>>(detail::find(method));
    return body ? (*body)(args...) : Result();
}

} // namespace host
