#pragma once

#include "items/ItemLayer.h"

struct Recipe;

/// An item that turns into another by one of the recipes: with a partner, at a tap, or as soon as it is looked at.
class RecipeItem final : public ItemClass<RecipeItem> {
public:
    bool canMix() const override;
    void mix() override;

private:
    void build() override;
    void tap() override;
    void follow(const Recipe& recipe);
};

// These differ only in their recipes.
using Bathbomb = RecipeItem;
using Bowl = RecipeItem;
using Disc = RecipeItem;
using FriedChicken = RecipeItem;
using Knife = RecipeItem;
using Match = RecipeItem;
using Pen = RecipeItem;
using Roller = RecipeItem;
using Tape = RecipeItem;
using Tsuru = RecipeItem;
using Wear = RecipeItem;
using YarnWithNeedle = RecipeItem;
