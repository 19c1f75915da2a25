#pragma once

#include "scene/CloseUp.h"

/// One of the basin's two faucets: a tap runs the water, which fills the empty kettle. The water is off at every visit.
class KettleFaucet16 : public CloseUp {
protected:
    void build() override;

private:
    bool isRunning() const { return node("water").opacity() == 255; }
};
