#pragma once

#include "core/Items.h"
#include "engine/Node.h"

#include <iosfwd>

/// Looks at the running game's screen, and changes nothing.
namespace replay::screen {

/// The topmost shown node whose path ends so. One whose centre is in view goes first.
engine::Node* find(std::string_view path);
/// The shown slot of the inventory bar that holds the item.
engine::Node* slotOf(Items item);
/// The class of the play scene's top layer, or else of the scene's layer.
std::string topClass();
bool showsClass(std::string_view name);

/// In the world.
engine::Vec2 centerOf(const engine::Node& node);
engine::Vec2 designToWorld(engine::Vec2 point);
/// Whether the node is the ancestor itself or lies under it.
bool isWithin(const engine::Node* node, const engine::Node& ancestor);
bool isTransparent(const engine::Node& node);
/// Whether it or an ancestor is scaled to nothing in either direction, as a screen that has yet to open.
bool isFlattened(const engine::Node& node);
/// What a text, a button or a text box reads.
std::optional<std::string> textOf(engine::Node& node);
/// Its path, or its class if it has no name.
std::string describe(const engine::Node& node);

/// What keeps every touch from the game just now, if anything does.
std::optional<std::string> inputBlock();
/// What keeps a touch at its centre from the node, if anything does.
std::optional<std::string> obstacleTo(const engine::Node& node);

void printTree(std::ostream& out);

} // namespace replay::screen
