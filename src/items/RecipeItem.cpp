#include "items/RecipeItem.h"

#include "core/Progress.h"
#include "core/Sounds.h"

#include <algorithm>
#include <array>

struct Recipe {
    enum class Way {
        /// Either item is brought onto the other.
        Together,
        /// The partner is brought onto the item, and not the other way round.
        Onto,
        /// The two join when either is looked at.
        ByThemselves,
        Tapped,
    };

    Way way;
    Items item;
    Items partner;
    Items result;
    const char* sound = nullptr;
    /// The partner has a second use, and is kept until this is done.
    std::optional<Conditions> partnerNeededFor{};
};

namespace {

using enum Recipe::Way;

constexpr auto RECIPES = std::to_array<Recipe>({
    // The guest room at night
    {Together, Items::MatchStick, Items::MatchBox, Items::Match},
    {Tapped, Items::SpentBathBomb, Items::None, Items::PuzzlePiece},
    {Onto, Items::WrinkledWear, Items::Iron, Items::Wear},
    // The dining room
    {Together, Items::DiningMatchStick, Items::DiningMatchBox, Items::DiningMatch},
    {Together, Items::Whetstone, Items::DullKnife, Items::Knife},
    {Together, Items::Pen, Items::Ink, Items::InkedPen, Sounds::INK},
    {ByThemselves, Items::BowlShard1, Items::BowlShard2, Items::BowlShards},
    {Onto, Items::BowlShards, Items::DiningGlue, Items::Bowl, Sounds::INK, Conditions::MealMended},
    // The guest room in the morning
    {Together, Items::MorningMatchStick, Items::MorningMatchBox, Items::MorningMatch},
    {Tapped, Items::PaperCore, Items::None, Items::Yarn},
    {Together, Items::Needle, Items::Yarn, Items::ThreadedNeedle},
    {Together, Items::Tape, Items::TapeHolder, Items::TapeDispenser},
    {Together, Items::RollerTip, Items::RollerHandle, Items::Roller},
    {ByThemselves, Items::DiscHalf1, Items::DiscHalf2, Items::DiscHalves},
    {Onto, Items::DiscHalves, Items::TapeDispenser, Items::MorningDisc, Sounds::CUTTER},
    {Tapped, Items::PaperCrane, Items::None, Items::UnfoldedCrane, Sounds::TRASH},
    // The evening
    {Tapped, Items::FriedChicken, Items::None, Items::Bone, Sounds::EAT},
});

/// The recipe that the shown item is a source of; there is at most one.
const Recipe* recipeOf(Items shown) {
    const auto found = std::ranges::find_if(RECIPES, [shown](const Recipe& recipe) {
        return recipe.item == shown || (recipe.partner == shown && recipe.way != Onto);
    });
    return found == RECIPES.end() ? nullptr : &*found;
}

} // namespace

void RecipeItem::build() {
    const Recipe* recipe = recipeOf(itemType);
    if (recipe && recipe->way == ByThemselves && got(recipe->item) && got(recipe->partner) && !got(recipe->result)) {
        play(Block::Input, {{1, [this, recipe] { follow(*recipe); }}});
    }
}

bool RecipeItem::canMix() const {
    const Recipe* recipe = recipeOf(itemType);
    return recipe && (recipe->way == Together || recipe->way == Onto) &&
           selectedItem() == (itemType == recipe->item ? recipe->partner : recipe->item);
}

void RecipeItem::mix() {
    follow(*recipeOf(itemType));
}

void RecipeItem::tap() {
    const Recipe* recipe = recipeOf(itemType);
    if (recipe && (recipe->way == Tapped || canMix())) {
        follow(*recipe);
    }
}

void RecipeItem::follow(const Recipe& recipe) {
    if (recipe.sound) {
        playEffect(recipe.sound);
    }
    changeTexture(recipe.result, [&recipe] {
        consume(recipe.item);
        if (recipe.way != Tapped && (!recipe.partnerNeededFor || done(*recipe.partnerNeededFor))) {
            consume(recipe.partner);
        }
        give(recipe.result);
    });
}
