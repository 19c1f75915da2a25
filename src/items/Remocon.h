#pragma once

#include "core/Conditions.h"
#include "items/CutIns.h"
#include "items/ItemLayer.h"

/// A remote control: one tap turns it over, and the next opens its battery compartment.
class Remocon : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Remocon.csb";

    using ItemLayer::ItemLayer;

protected:
    bool isOpen() const { return part("open").isVisible(); }
    /// One step towards the open compartment.
    void openUp(bool holdsBattery);

private:
    void build() override { addOverlay(LAYER_NAME); }
};

/// A remote that takes batteries, and then starts an air conditioner.
class AirconRemocon : public Remocon {
public:
    struct Model {
        /// All of them go in, in any order.
        std::vector<Items> batteries;
        std::optional<Conditions> loaded;
        const GameScene::LayerFactory* aircon;
        Conditions started;
    };

    AirconRemocon(Items type, Model model) : Remocon(type), model_(std::move(model)) {}

    std::size_t getBatteryCount() const;
    bool canMix() const override;
    void mix() override;

private:
    void tap() override;
    bool isLoaded() const { return getBatteryCount() == model_.batteries.size(); }
    void shut();
    void press();
    void startAircon();

    Model model_;
};

/// The night's remote.
class Remocon1 final : public ItemClass<Remocon1, AirconRemocon> {
public:
    explicit Remocon1(Items type)
        : ItemClass(type, {.batteries = {Items::Batteries},
                           .loaded = {},
                           .aircon = &CutIns::nightAircon,
                           .started = Conditions::AirconStarted}) {}
};

/// The morning's remote, which gives up its battery.
class Remocon3 final : public ItemClass<Remocon3, Remocon> {
public:
    using ItemClass::ItemClass;

private:
    void tap() override;
};

/// The evening's remote.
class Remocon4 final : public ItemClass<Remocon4, AirconRemocon> {
public:
    explicit Remocon4(Items type)
        : ItemClass(type, {.batteries = {Items::EveningBattery1, Items::EveningBattery2},
                           .loaded = Conditions::EveningRemoteLoaded,
                           .aircon = &CutIns::eveningAircon,
                           .started = Conditions::EveningAirconStarted}) {}
};
