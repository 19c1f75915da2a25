/*
 * Keeps all items in one macro table and expands it wherever something is needed for each row, so
 * that names, ids, pictures and stages cannot drift apart. An expansion defines `X` with the four
 * columns as parameters, applies the table, and undefines `X` to leave the name free for the next.
 * Here the rows become the `Items` enumeration and the array `DECLARED_ITEMS`, from which
 * `stageOf` and the bounds of the ids are drawn. `ItemManager` expands the same rows into its map
 * of first pictures, so a new row reaches all of these at once.
 */
#pragma once

#include "core/StoryStage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// Every item: its name, its id in "Item.csv", its picture and its stage.
// clang-format off
#define TRESSOLIN_ITEMS(X) \
    /* The guest room at night */ \
    X(Sponge, 1001, "Sponge.png", Night) \
    X(Spray, 1002, "Spray.png", Night) \
    X(Mirror, 1003, "Mirror.png", Night) \
    X(BottleOpener, 1004, "BottleOpener.png", Night) \
    X(Wiper, 1005, "Wiper.png", Night) \
    X(Binoculars, 1006, "Binoculars.png", Night) \
    X(Glass, 1007, "GlassCup.png", Night) \
    X(Tongs, 1008, "Tong.png", Night) \
    X(Disc, 1009, "Disc.png", Night) \
    X(MatchStick, 1010, "MatchStick.png", Night) \
    X(MatchBox, 1011, "MatchBox1.png", Night) \
    X(Match, 1012, "Match.png", Night) \
    X(Remote, 1013, "Remocon.png", Night) \
    X(Batteries, 1014, "BatterySet.png", Night) \
    X(Lever, 1015, "Lever.png", Night) \
    X(Key, 1016, "Key.png", Night) \
    X(BathBomb, 1017, "Bathbomb.png", Night) \
    X(SpentBathBomb, 1018, "BathbombEmpty.png", Night) \
    X(PuzzlePiece, 1019, "MinigameParts.png", Night) \
    X(Stone, 1020, "Stone.png", Night) \
    X(Hammer, 1021, "Hammer.png", Night) \
    X(Scissors, 1022, "Scissors.png", Night) \
    X(Screwdriver, 1023, "Driver.png", Night) \
    X(ClosetKey, 1024, "KeyWood.png", Night) \
    X(Glue, 1025, "Bond.png", Night) \
    X(CupShards, 1026, "YunomiParts.png", Night) \
    X(Teapot, 1027, "Teapot.png", Night) \
    X(TeaCan, 1028, "TeaCan.png", Night) \
    X(Water, 1029, "Water.png", Night) \
    X(Cord, 1030, "Code.png", Night) \
    X(Kettle, 1031, "Kettle.png", Night) \
    X(Iron, 1032, "Iron.png", Night) \
    X(WrinkledWear, 1033, "WearWrinkled.png", Night) \
    X(Wear, 1034, "Wear.png", Night) \
    X(Phone, 1035, "Phone_locked.png", Night) \
    /* The dining room */ \
    X(Straw, 1036, "Straw.png", Dining) \
    X(RiceScoop, 1037, "RiceScoop.png", Dining) \
    X(Chopsticks, 1038, "Chopstick.png", Dining) \
    X(Lipstick, 1039, "LipStick.png", Dining) \
    X(Shell, 1040, "Shell.png", Dining) \
    X(Ink, 1041, "Ink.png", Dining) \
    X(Rice, 1042, "Rice.png", Dining) \
    X(Meat, 1043, "Meat.png", Dining) \
    X(Ketchup, 1044, "Ketchup.png", Dining) \
    X(Corkscrew, 1045, "CorkScrew.png", Dining) \
    X(Spatula, 1046, "FryReturn.png", Dining) \
    X(DiningMatchStick, 1047, "MatchStick.png", Dining) \
    X(DiningMatchBox, 1048, "MatchBox.png", Dining) \
    X(DiningMatch, 1049, "Match2.png", Dining) \
    X(Whetstone, 1050, "Toishi.png", Dining) \
    X(DullKnife, 1051, "KnifeBroken.png", Dining) \
    X(Knife, 1052, "Knife.png", Dining) \
    X(Pen, 1053, "Pen.png", Dining) \
    X(InkedPen, 1054, "PenInk.png", Dining) \
    X(DiningBottleOpener, 1055, "BottleOpener.png", Dining) \
    X(IcePick, 1056, "IcePick.png", Dining) \
    X(BowlShard1, 1057, "Bowl2_6.png", Dining) \
    X(BowlShard2, 1058, "Bowl2_8.png", Dining) \
    X(BowlShards, 1059, "BowlSet.png", Dining) \
    X(Bowl, 1060, "Bowl.png", Dining) \
    X(DiningGlue, 1061, "Bond.png", Dining) \
    X(DiningKey, 1062, "Key.png", Dining) \
    X(DiningTongs, 1063, "Tong.png", Dining) \
    /* The guest room in the morning */ \
    X(Hanger, 1064, "Hanger.png", Morning) \
    X(MorningBattery1, 1065, "Battery.png", Morning) \
    X(MorningBattery2, 1066, "Battery.png", Morning) \
    X(CreditCard, 1067, "CreditCard.png", Morning) \
    X(Tablet, 1068, "Tablet.png", Morning) \
    X(MorningLever, 1069, "Lever.png", Morning) \
    X(DiscHalf1, 1070, "Disc2.png", Morning) \
    X(DiscHalf2, 1071, "Disc1.png", Morning) \
    X(MorningDisc, 1072, "Disc.png", Morning) \
    X(TapeDispenser, 1073, "TapeSet.png", Morning) \
    X(Faucet, 1074, "Faucet.png", Morning) \
    X(Needle, 1075, "Needle.png", Morning) \
    X(PaperCore, 1076, "PaperCore.png", Morning) \
    X(Yarn, 1077, "Yarn.png", Morning) \
    X(ThreadedNeedle, 1078, "YarnWithNeedle.png", Morning) \
    X(RollerTip, 1079, "RollerTip.png", Morning) \
    X(RollerHandle, 1080, "RollerHandle.png", Morning) \
    X(PowerBank, 1081, "MobileBattery.png", Morning) \
    X(SdCard, 1082, "SdCard.png", Morning) \
    X(Dvd, 1083, "Dvd.png", Morning) \
    X(CardKey, 1084, "CardKey.png", Morning) \
    X(PaperCrane, 1085, "Tsuru1.png", Morning) \
    X(UnfoldedCrane, 1086, "Tsuru2.png", Morning) \
    X(TapeHolder, 1087, "TapeHolder.png", Morning) \
    X(Tape, 1088, "Tape.png", Morning) \
    X(Soap, 1089, "Soap.png", Morning) \
    X(MorningHammer, 1090, "Hammer.png", Morning) \
    X(MorningCorkscrew, 1091, "CorkScrew.png", Morning) \
    X(MorningCord, 1092, "Code.png", Morning) \
    X(MorningMatchStick, 1093, "MatchStick.png", Morning) \
    X(MorningMatchBox, 1094, "MatchBox1.png", Morning) \
    X(MorningMatch, 1095, "Match.png", Morning) \
    X(MorningRemote, 1096, "Remocon.png", Morning) \
    X(Roller, 1097, "Roller.png", Morning) \
    X(MorningKey, 1098, "Key.png", Morning) \
    X(MorningBinoculars, 1099, "Binoculars.png", Morning) \
    X(MorningGlass, 1100, "GlassCup.png", Morning) \
    X(GlassOfWater, 1101, "GlassCupWater.png", Morning) \
    X(MorningPhone, 1102, "Phone.png", Morning) \
    X(ToneArm, 1103, "RecordLever.png", Morning) \
    X(DiscHalves, 1104, "DiscSet.png", Morning) \
    /* The evening */ \
    X(EveningPhone, 1105, "Phone.png", Evening) \
    X(EveningCardKey, 1106, "CardKey.png", Evening) \
    X(EveningMeat, 1107, "Meat.png", Evening) \
    X(EveningSpatula, 1108, "FryReturn.png", Evening) \
    X(EveningKnife, 1109, "Knife4.png", Evening) \
    X(ClockHand, 1110, "ClockNeedle.png", Evening) \
    X(Shuriken, 1111, "Shuriken.png", Evening) \
    X(AirconPart, 1112, "Aircon.png", Evening) \
    X(EveningBattery1, 1113, "Battery.png", Evening) \
    X(EveningBattery2, 1114, "Battery.png", Evening) \
    X(GasCanister, 1115, "Bonbe.png", Evening) \
    X(Extinguisher, 1116, "FireHydrant.png", Evening) \
    X(EveningScissors, 1117, "Scissors.png", Evening) \
    X(EveningRiceScoop, 1118, "RiceScoop.png", Evening) \
    X(EveningRice, 1120, "Rice.png", Evening) \
    X(EveningDisc, 1121, "Disc.png", Evening) \
    X(ShakerTop, 1122, "ShakerTop.png", Evening) \
    X(EveningChopsticks, 1123, "Chopstick.png", Evening) \
    X(Tuner, 1124, "Tuner.png", Evening) \
    X(EveningHammer, 1125, "Hammer.png", Evening) \
    X(EveningTongs, 1126, "Tong.png", Evening) \
    X(EveningLever, 1127, "Lever.png", Evening) \
    X(CoffeeBeans, 1128, "CoffieBeans.png", Evening) \
    X(GroundCoffee, 1129, "CoffiePowder.png", Evening) \
    X(EmptyKettle, 1130, "Kettle.png", Evening) \
    X(FilledKettle, 1131, "Kettle.png", Evening) \
    X(EveningBottleOpener, 1132, "BottleOpener.png", Evening) \
    X(EveningBathBomb, 1133, "Bathbomb4.png", Evening) \
    X(Lighter, 1134, "Lighter.png", Evening) \
    X(EveningKey, 1135, "Key.png", Evening) \
    X(Paper, 1136, "Paper.png", Evening) \
    X(BookStand, 1137, "BookStand.png", Evening) \
    X(EveningDvd, 1138, "Dvd.png", Evening) \
    X(EveningCorkscrew, 1139, "CorkScrew.png", Evening) \
    X(FriedChicken, 1140, "FriedChicken.png", Evening) \
    X(Bone, 1141, "Bone.png", Evening) \
    X(Fork, 1142, "Fork.png", Evening) \
    X(EveningPen, 1143, "Pen.png", Evening) \
    X(EveningInkedPen, 1144, "PenInk.png", Evening) \
    X(Carrot, 1163, "Carrot.png", Evening) \
    X(EveningRemote, 1164, "Remocon.png", Evening) \
    X(BoiledKettle, 1165, "Kettle.png", Evening) \
    X(EveningBowl, 1166, "Bowl.png", Evening) \
    /* The tutorial */ \
    X(TutorialHandle, 1167, "DriverHandle.png", None) \
    X(TutorialBit, 1168, "DriverScrew.png", None) \
    X(TutorialScrewdriver, 1169, "Driver.png", None) \
    /* The evening's collectibles */ \
    X(Bonus1, 1201, "Bonus1.png", Evening) \
    X(Bonus2, 1202, "Bonus2.png", Evening) \
    X(Bonus3, 1203, "Bonus3.png", Evening) \
    X(Bonus4, 1204, "Bonus4.png", Evening) \
    X(Bonus5, 1205, "Bonus5.png", Evening) \
    X(Bonus6, 1206, "Bonus6.png", Evening) \
    X(Bonus7, 1207, "Bonus7.png", Evening) \
    X(Bonus8, 1208, "Bonus8.png", Evening) \
    X(Bonus9, 1209, "Bonus9.png", Evening) \
    X(Bonus10, 1210, "Bonus10.png", Evening)
// clang-format on

enum class Items {
    // Has no row, because it is no item: it stands for an empty selection, and in a notification
    // for all items. As 0 it is also what a value-initialised `Items` holds, which is how
    // `ItemManager` answers None outside the play scene. It must not go to `ItemManager::getItem`,
    // where 0 - 1001 is no valid index and `at` throws.
    None = 0,
// The id itself is the value, so a plain cast leads from item to id and back: `Items::Straw` is
// 1036. Picture and stage are not used in this expansion. An enumeration accepts the same value
// twice, so a repeated id would compile here and make two names the same item. Each id must
// therefore be given only once.
#define X(name, id, picture, stage) name = (id),
    // The number also decides how an item behaves. `Inventory::setItems` looks from `Sponge` up to
    // just before `TutorialHandle`, 1001 to 1166, so an item that should return to the bar after a
    // refill needs an id in that range. The collectibles, from 1201, lie outside it. The numbering
    // has gaps, such as 1119 and 1145 to 1162: a cast to one of these is valid, but gives a value
    // without a name.
    TRESSOLIN_ITEMS(X)
#undef X
};

// The same rows as data, since an enumeration cannot be looped over. The array takes its length
// and element type from its initialisers, which is why each of them spells out `Declared<Items>`
// and no count needs to be kept. The bare word in the last column is completed to a `StoryStage`
// value, so a misspelt stage does not compile. The first element pairs `Items::Sponge` with
// `StoryStage::Night`.
inline constexpr std::array DECLARED_ITEMS{
#define X(name, id, picture, stage) Declared<Items>{Items::name, StoryStage::stage},
    TRESSOLIN_ITEMS(X)
#undef X
};

// Goes by the table and not by ranges of ids, because stages do not follow the numbers without a
// break: `EveningBowl`, 1166, is Evening, the tutorial's items from 1167 to 1169 have the stage
// None, and `Bonus1`, 1201, is Evening again. Being constexpr, it can also be used in constant
// expressions.
constexpr StoryStage stageOf(Items item) {
    return stageIn(item, DECLARED_ITEMS);
}

// Compares the rows by id and takes the smallest, 1001 for `Sponge`, so the bound does not depend
// on the order of the rows. `ItemManager` subtracts it from an id to get an index. A new row with
// a lower id would move every index, which does no harm as long as both the filling and the lookup
// use this constant.
inline constexpr int FIRST_ITEM = static_cast<int>(std::ranges::min(DECLARED_ITEMS, {}, &Declared<Items>::id).id);
// The highest id in use, 1210 for `Bonus10`, and not a count of items. Loops over the ids must
// include it. From 1001 to 1210 that makes 210 ids, gaps counted, and so many entries in
// `ItemManager`. A row with the id 1215 would raise this to 215 without a change elsewhere.
inline constexpr int LAST_ITEM = static_cast<int>(std::ranges::max(DECLARED_ITEMS, {}, &Declared<Items>::id).id);

std::optional<Items> itemByName(std::string_view name);
