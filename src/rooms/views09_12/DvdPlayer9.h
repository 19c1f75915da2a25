#pragma once

#include "scene/CloseUp.h"

/// The DVD player under the television. The first tap leans in; only then does the disc go in, and the television
/// comes back on.
class DvdPlayer9 final : public Screen<DvdPlayer9, CloseUp> {
public:
    static constexpr auto LAYER_NAME = "DvdPlayer9.csb";

private:
    void build() override;
    bool zoomedIn() const;
    void zoomIn();
    void insert();
    void close();
};
