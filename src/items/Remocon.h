#pragma once

#include "core/Conditions.h"
#include "items/ItemLayer.h"
#include "scene/GameScene.h"

/// A remote control: one tap turns it over, and the next opens its battery compartment.
class Remocon : public ItemLayer {
public:
    static constexpr const char* LAYER_NAME = "Remocon.csb";

    explicit Remocon(std::vector<Items> ownBatteries) : batteries(std::move(ownBatteries)) {}

    /// How many of its batteries have been used.
    std::size_t getBatteryCount() const;

protected:
    void build() override { addOverlay(LAYER_NAME); }
    bool isOpen() const { return part("open").isVisible(); }
    /// One step towards the open compartment.
    void openUp(bool holdsBattery);

    std::vector<Items> batteries;
};

/// A remote that takes batteries, and then starts an air conditioner.
class AirconRemocon : public Remocon {
public:
    struct Model {
        std::optional<Conditions> loaded;
        /// Completed at once when the chapter's row has no close-up to cut in to.
        Conditions started;
    };

    /// All the batteries go in, in any order.
    AirconRemocon(std::vector<Items> ownBatteries, Model model) : Remocon(std::move(ownBatteries)), model_(model) {}

    bool canMix() const override;
    void mix() override;

private:
    void build() override;
    void tap() override;
    bool isLoaded() const { return getBatteryCount() == batteries.size(); }
    void showDisplay();
    void shut();
    void press();
    void startAircon();
    GameScene::LayerFactory airconCutIn() const;

    Model model_;
};

/// The night's remote.
class Remocon1 final : public ItemClass<Remocon1, AirconRemocon> {
public:
    Remocon1() : ItemClass({Items::Batteries}, {.loaded = {}, .started = Conditions::AirconStarted}) {}
};

/// The morning's remote, which gives up its battery.
class Remocon3 final : public ItemClass<Remocon3, Remocon> {
public:
    Remocon3() : ItemClass({Items::MorningBattery1, Items::MorningBattery2}) {}

private:
    void tap() override;
};

/// The evening's remote.
class Remocon4 final : public ItemClass<Remocon4, AirconRemocon> {
public:
    Remocon4()
        : ItemClass({Items::EveningBattery1, Items::EveningBattery2},
                    {.loaded = Conditions::EveningRemoteLoaded, .started = Conditions::EveningAirconStarted}) {}
};
