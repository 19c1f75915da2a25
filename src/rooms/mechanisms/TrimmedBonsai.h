#pragma once

#include "scene/CloseUp.h"

/// A bonsai whose overgrowth the scissors cut away, behind the curtain, to free what was caught in it ("item").
/// The layout draws "action", the scissors at work, at opacity 0.
class TrimmedBonsai : public CloseUp {
protected:
    TrimmedBonsai(Items scissors, Items caught) : scissors_(scissors), caught_(caught) {}
    void build() override;

private:
    void cut();

    Items scissors_;
    Items caught_;
};
