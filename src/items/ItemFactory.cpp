/*
 * Makes the picture that fills an item's window. createItem() searches a table of kinds for the
 * item's type and lets the matching entry build the object. A type without an entry gets a plain
 * picture that does nothing when tapped.
 */
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "items/Driver.h"
#include "items/ItemViewLayer.h"
#include "items/Kettle.h"
#include "items/Lighter.h"
#include "items/Phone.h"
#include "items/PhoneWithCard.h"
#include "items/RecipeItem.h"
#include "items/Remocon.h"
#include "items/TeaCan.h"
#include "items/Teapot.h"
#include "items/Tuner.h"

#include <algorithm>

using namespace engine;

namespace {

// Gives each class a function of the same type, so that they can stand in one table although
// createWithItemType() returns a different Ref for each.
template <class Class>
Ref<ImageView> build(Items type) {
    return Class::createWithItemType(type);
}

// The choice is made whenever a window is built: once the card key has been obtained, the next
// window shows the phone without the card.
Ref<ImageView> buildEveningPhone(Items type) {
    return got(Items::EveningCardKey) ? build<Phone>(type) : build<PhoneWithCard>(type);
}

struct Kind {
    Ref<ImageView> (*build)(Items);
    std::vector<Items> items;
};

} // namespace

Ref<ImageView> ItemViewLayer::createItem(Items type) {
    // Built on the first call and then kept. It holds functions, not finished items, so each
    // window still gets a new object.
    static const std::vector<Kind> kinds{
        {build<Bathbomb>, {Items::SpentBathBomb}},
        {build<Bowl>, {Items::BowlShard1, Items::BowlShard2, Items::BowlShards}},
        {build<Disc>, {Items::DiscHalf1, Items::DiscHalf2, Items::DiscHalves}},
        {build<Driver>, {Items::TutorialHandle, Items::TutorialBit, Items::TutorialScrewdriver}},
        {build<FriedChicken>, {Items::FriedChicken}},
        {build<Kettle>, {Items::Kettle, Items::EmptyKettle, Items::FilledKettle, Items::BoiledKettle}},
        {build<Knife>, {Items::Whetstone, Items::DullKnife}},
        {build<Lighter>, {Items::Lighter}},
        {build<Match>,
         {Items::MatchStick, Items::MatchBox, Items::Match, Items::DiningMatchStick, Items::DiningMatchBox,
          Items::DiningMatch, Items::MorningMatchStick, Items::MorningMatchBox, Items::MorningMatch}},
        {build<Pen>, {Items::Ink, Items::Pen}},
        {build<Phone>, {Items::Phone, Items::PowerBank, Items::MorningPhone}},
        {buildEveningPhone, {Items::EveningPhone}},
        {build<Remocon1>, {Items::Remote}},
        {build<Remocon3>, {Items::MorningRemote}},
        {build<Remocon4>, {Items::EveningRemote}},
        {build<Roller>, {Items::RollerTip, Items::RollerHandle}},
        {build<Tape>, {Items::TapeHolder, Items::Tape}},
        {build<TeaCan>, {Items::TeaCan}},
        {build<Teapot>, {Items::Teapot}},
        {build<Tsuru>, {Items::PaperCrane}},
        {build<Tuner>, {Items::Tuner}},
        {build<Wear>, {Items::WrinkledWear}},
        {build<YarnWithNeedle>, {Items::Needle, Items::PaperCore, Items::Yarn}},
    };
    for (const Kind& kind : kinds) {
        // The first match wins, so a type listed in two rows would never reach the second.
        if (std::ranges::count(kind.items, type) > 0) {
            return kind.build(type);
        }
    }
    // This is an ImageView but not an ItemLayer, so a caller must check the class before it asks
    // for canMix() or mix().
    return make<ImageView>(ItemManager::getInstance()->getItemFileName(type));
}
