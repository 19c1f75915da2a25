#pragma once

#include "scene/LayoutLayer.h"

/// Two walls to learn in: a locked box and a door that is screwed shut, and the lock's clue to the right.
class TutorialRoom final : public Screen<TutorialRoom, LayoutLayer> {
public:
    static constexpr auto LAYER_NAME = "TutorialRoom.csb";

    ~TutorialRoom() override;

    Role role() const override { return Role::TutorialRoom; }
    void loadLayer() override;
    using LayoutLayer::close;

private:
    void init() override;
    void build() override;
    void setupSkipButton();
    void tapDoor();
    /// The way out through the door.
    void escape();
    /// The way out by skipping.
    static void close();

    bool closeUpOpened_ = false;
};
