#pragma once

#include "scene/CloseUp.h"

/// A coffee mill that lacks its handle. The handle fits once on "touch" and shows as "lever"; from then on "touch"
/// opens the crank's close-up. A mill that wants a filling as well takes it on "touch" too, shows it as "powder", and
/// opens the crank only once it holds both, whichever came last. The filling shows until `ground`, what the crank makes
/// of it, is taken.
class CoffeeMill : public CloseUp {
public:
    void loadLayer() override;

protected:
    CoffeeMill(Items handle, void (*openCrank)(), std::optional<Items> filling = {}, Items ground = Items::None)
        : handle_(handle), filling_(filling), ground_(ground), openCrank_(openCrank) {}
    void build() override;

private:
    void fitHandle();
    void fill();
    bool isReady() const;
    /// Opens the crank once the picture has faded in, if the mill is ready by then.
    void putIn(std::string_view picture);

    Items handle_;
    std::optional<Items> filling_;
    Items ground_;
    void (*openCrank_)();
};
