#pragma once

#include "core/KeptState.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "engine/ParticleSystem.h"
#include "scene/ObjectLayer.h"

/// An object layer made of one layout, with the words in which rooms and close-ups describe themselves.
/// Nodes go by name, or by a path such as "open/item", under "front" or else under the layout's root.
class LayoutLayer : public ObjectLayer {
public:
    using ObjectLayer::ObjectLayer;

protected:
    virtual std::string_view layerName() const = 0;
    /// Binds the taps, spots and targets. loadLayer() follows.
    virtual void build() {}

    /// Loads the layout and takes these children of its root as the views.
    void loadViews(const std::vector<std::string_view>& names);
    /// The layout's name without its extension.
    std::string_view screenName() const;

    engine::Node& root() const { return *root_; }
    engine::Widget& front() const { return *views.front(); }
    template <class T = engine::Widget>
    T& node(std::string_view path) const {
        return scopeOf(path).child<T>(path);
    }
    engine::ParticleSystem& particles(std::string_view path) const { return node<engine::ParticleSystem>(path); }

    void showIf(std::string_view path, bool shown) const;
    void reveal(std::string_view path) const { showIf(path, true); }
    void hide(std::string_view path) const { showIf(path, false); }
    /// For a picture that the layer fades: it stays shown, at opacity 255 or 0.
    void opaqueIf(std::string_view path, bool opaque) const;
    void touchableIf(std::string_view path, bool touchable) const;
    void animate(std::string_view path, const engine::Action& action) const;
    /// Starts the particles anew and lets them emit for a moment.
    void burst(std::string_view path) const;

    virtual void onTap(std::string_view path, engine::Callback callback);
    template <class Next>
    void opens(std::string_view path) {
        onTap(path, [] { push<Next>(); });
    }
    template <class Next>
    static void push() {
        showNextLayer(Next::create());
    }

private:
    engine::Node& scopeOf(std::string_view path) const;

    engine::Node* root_ = nullptr;
};

/// Gives a screen its create(), and its layout from its LAYER_NAME.
template <class Self, class Base>
class Screen : public Base {
public:
    using Base::Base;
    static engine::Ref<Self> create() { return engine::make<Self>(); }

protected:
    /// What the screen keeps between its openings, under its own name: see KeptState.
    template <class T>
    static T& kept(std::string_view key, Lifetime lifetime, T initial) {
        const std::string_view layer = Self::LAYER_NAME;
        return KeptState::keep(layer.substr(0, layer.find('.')), key, lifetime, std::move(initial));
    }
    /// Results that the screen saves in the store under these keys, for the resets to clear: see KeptState.
    static bool keptResults(Lifetime lifetime, std::initializer_list<std::string_view> keys) {
        const std::string_view layer = Self::LAYER_NAME;
        for (const std::string_view key : keys) {
            KeptState::keepStored(layer.substr(0, layer.find('.')), key, lifetime);
        }
        return true;
    }

private:
    std::string_view layerName() const override { return Self::LAYER_NAME; }
};

/// "tissue_" and 3 give "tissue_3".
std::string numbered(std::string_view prefix, int number);
