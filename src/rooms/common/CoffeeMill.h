#pragma once

#include "scene/CloseUp.h"

/// A coffee mill that lacks its handle. The handle fits once on "touch" and shows as "lever"; from then on "touch"
/// opens the crank's close-up.
class CoffeeMill : public CloseUp {
public:
    void loadLayer() override;

protected:
    CoffeeMill(Items handle, void (*openCrank)()) : handle_(handle), openCrank_(openCrank) {}
    void build() override;

private:
    void fitHandle();

    Items handle_;
    void (*openCrank_)();
};
