/*
 * Puts short lower-case node names behind constants, so that a mistyped name fails to compile
 * instead of matching no node at run time. Each is a plain C string, so `==` between two of them
 * compares addresses, not text.
 */
#pragma once

/// Node names that many layouts share.
namespace ObjectConstants::ObjectName {

inline constexpr const char* FRONT = "front";
inline constexpr const char* RIGHT = "right";
inline constexpr const char* BACK = "back";
inline constexpr const char* LEFT = "left";
inline constexpr const char* CLEAR = "clear";
inline constexpr const char* BLACK = "black";
// The underscore is part of the string: as a `std::string` with "1" appended it gives
// "tutorial_1".
inline constexpr const char* TUTORIAL_ = "tutorial_";
inline constexpr const char* LABEL = "label";
inline constexpr const char* TRASH = "trash";
inline constexpr const char* SHORT = "short";
inline constexpr const char* LONG = "long";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* ITEM = "item";
inline constexpr const char* IMAGE = "image";
inline constexpr const char* OBJ = "obj";
inline constexpr const char* OK = "ok";
inline constexpr const char* WHITE = "white";
inline constexpr const char* ANIMAL = "animal";
inline constexpr const char* FRAME = "frame";
inline constexpr const char* KEY = "key";
inline constexpr const char* RING = "ring";
inline constexpr const char* BAR = "bar";

} // namespace ObjectConstants::ObjectName
