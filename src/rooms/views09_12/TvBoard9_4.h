#pragma once

#include "rooms/mechanisms/TvBoardDrawer.h"

/// The bay whose drawer keeps the tape under a glass lid, and whose compartment holds an empty glass.
class TvBoard9_4 final : public Screen<TvBoard9_4, TvBoardDrawer> {
public:
    static constexpr auto LAYER_NAME = "TvBoard9_4.csb";

    void loadLayer() override;

private:
    void build() override;
    bool takesTap(const Drawer& drawer) override;
    void onDrawerMoves(bool opening) override;
    bool isOut() const;
    bool isLidAside() const;
    void liftLid();
};
