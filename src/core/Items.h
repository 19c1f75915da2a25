#pragma once

#include <optional>
#include <string_view>

/// Every item: its name, its id in "Item.csv" and its picture.
// clang-format off
#define TRESSOLIN_ITEMS(X) \
    /* The guest room at night */ \
    X(Sponge, 1001, "Sponge.png") \
    X(Spray, 1002, "Spray.png") \
    X(Mirror, 1003, "Mirror.png") \
    X(BottleOpener, 1004, "BottleOpener.png") \
    X(Wiper, 1005, "Wiper.png") \
    X(Binoculars, 1006, "Binoculars.png") \
    X(Glass, 1007, "GlassCup.png") \
    X(Tongs, 1008, "Tong.png") \
    X(Disc, 1009, "Disc.png") \
    X(MatchStick, 1010, "MatchStick.png") \
    X(MatchBox, 1011, "MatchBox1.png") \
    X(Match, 1012, "Match.png") \
    X(Remote, 1013, "Remocon.png") \
    X(Batteries, 1014, "BatterySet.png") \
    X(Lever, 1015, "Lever.png") \
    X(Key, 1016, "Key.png") \
    X(BathBomb, 1017, "Bathbomb.png") \
    X(SpentBathBomb, 1018, "BathbombEmpty.png") \
    X(PuzzlePiece, 1019, "MinigameParts.png") \
    X(Stone, 1020, "Stone.png") \
    X(Hammer, 1021, "Hammer.png") \
    X(Scissors, 1022, "Scissors.png") \
    X(Screwdriver, 1023, "Driver.png") \
    X(ClosetKey, 1024, "KeyWood.png") \
    X(Glue, 1025, "Bond.png") \
    X(CupShards, 1026, "YunomiParts.png") \
    X(Teapot, 1027, "Teapot.png") \
    X(TeaCan, 1028, "TeaCan.png") \
    X(Water, 1029, "Water.png") \
    X(Cord, 1030, "Code.png") \
    X(Kettle, 1031, "Kettle.png") \
    X(Iron, 1032, "Iron.png") \
    X(WrinkledWear, 1033, "WearWrinkled.png") \
    X(Wear, 1034, "Wear.png") \
    X(Phone, 1035, "Phone_locked.png") \
    /* The dining room */ \
    X(Straw, 1036, "Straw.png") \
    X(RiceScoop, 1037, "RiceScoop.png") \
    X(Chopsticks, 1038, "Chopstick.png") \
    X(Lipstick, 1039, "LipStick.png") \
    X(Shell, 1040, "Shell.png") \
    X(Ink, 1041, "Ink.png") \
    X(Rice, 1042, "Rice.png") \
    X(Meat, 1043, "Meat.png") \
    X(Ketchup, 1044, "Ketchup.png") \
    X(Corkscrew, 1045, "CorkScrew.png") \
    X(Spatula, 1046, "FryReturn.png") \
    X(DiningMatchStick, 1047, "MatchStick.png") \
    X(DiningMatchBox, 1048, "MatchBox.png") \
    X(DiningMatch, 1049, "Match2.png") \
    X(Whetstone, 1050, "Toishi.png") \
    X(DullKnife, 1051, "KnifeBroken.png") \
    X(Knife, 1052, "Knife.png") \
    X(Pen, 1053, "Pen.png") \
    X(InkedPen, 1054, "PenInk.png") \
    X(DiningBottleOpener, 1055, "BottleOpener.png") \
    X(IcePick, 1056, "IcePick.png") \
    X(BowlShard1, 1057, "Bowl2_6.png") \
    X(BowlShard2, 1058, "Bowl2_8.png") \
    X(BowlShards, 1059, "BowlSet.png") \
    X(Bowl, 1060, "Bowl.png") \
    X(DiningGlue, 1061, "Bond.png") \
    X(DiningKey, 1062, "Key.png") \
    X(DiningTongs, 1063, "Tong.png") \
    /* The guest room in the morning */ \
    X(Hanger, 1064, "Hanger.png") \
    X(MorningBattery1, 1065, "Battery.png") \
    X(MorningBattery2, 1066, "Battery.png") \
    X(CreditCard, 1067, "CreditCard.png") \
    X(Tablet, 1068, "Tablet.png") \
    X(MorningLever, 1069, "Lever.png") \
    X(DiscHalf1, 1070, "Disc2.png") \
    X(DiscHalf2, 1071, "Disc1.png") \
    X(MorningDisc, 1072, "Disc.png") \
    X(TapeDispenser, 1073, "TapeSet.png") \
    X(Faucet, 1074, "Faucet.png") \
    X(Needle, 1075, "Needle.png") \
    X(PaperCore, 1076, "PaperCore.png") \
    X(Yarn, 1077, "Yarn.png") \
    X(ThreadedNeedle, 1078, "YarnWithNeedle.png") \
    X(RollerTip, 1079, "RollerTip.png") \
    X(RollerHandle, 1080, "RollerHandle.png") \
    X(PowerBank, 1081, "MobileBattery.png") \
    X(SdCard, 1082, "SdCard.png") \
    X(Dvd, 1083, "Dvd.png") \
    X(CardKey, 1084, "CardKey.png") \
    X(PaperCrane, 1085, "Tsuru1.png") \
    X(UnfoldedCrane, 1086, "Tsuru2.png") \
    X(TapeHolder, 1087, "TapeHolder.png") \
    X(Tape, 1088, "Tape.png") \
    X(Soap, 1089, "Soap.png") \
    X(MorningHammer, 1090, "Hammer.png") \
    X(MorningCorkscrew, 1091, "CorkScrew.png") \
    X(MorningCord, 1092, "Code.png") \
    X(MorningMatchStick, 1093, "MatchStick.png") \
    X(MorningMatchBox, 1094, "MatchBox1.png") \
    X(MorningMatch, 1095, "Match.png") \
    X(MorningRemote, 1096, "Remocon.png") \
    X(Roller, 1097, "Roller.png") \
    X(MorningKey, 1098, "Key.png") \
    X(MorningBinoculars, 1099, "Binoculars.png") \
    X(MorningGlass, 1100, "GlassCup.png") \
    X(GlassOfWater, 1101, "GlassCupWater.png") \
    X(MorningPhone, 1102, "Phone.png") \
    X(ToneArm, 1103, "RecordLever.png") \
    X(DiscHalves, 1104, "DiscSet.png") \
    /* The evening */ \
    X(EveningPhone, 1105, "Phone.png") \
    X(EveningCardKey, 1106, "CardKey.png") \
    X(EveningMeat, 1107, "Meat.png") \
    X(EveningSpatula, 1108, "FryReturn.png") \
    X(EveningKnife, 1109, "Knife4.png") \
    X(ClockHand, 1110, "ClockNeedle.png") \
    X(Shuriken, 1111, "Shuriken.png") \
    X(AirconPart, 1112, "Aircon.png") \
    X(EveningBattery1, 1113, "Battery.png") \
    X(EveningBattery2, 1114, "Battery.png") \
    X(GasCanister, 1115, "Bonbe.png") \
    X(Extinguisher, 1116, "FireHydrant.png") \
    X(EveningScissors, 1117, "Scissors.png") \
    X(EveningRiceScoop, 1118, "RiceScoop.png") \
    X(EveningRice, 1120, "Rice.png") \
    X(EveningDisc, 1121, "Disc.png") \
    X(ShakerTop, 1122, "ShakerTop.png") \
    X(EveningChopsticks, 1123, "Chopstick.png") \
    X(Tuner, 1124, "Tuner.png") \
    X(EveningHammer, 1125, "Hammer.png") \
    X(EveningTongs, 1126, "Tong.png") \
    X(EveningLever, 1127, "Lever.png") \
    X(CoffeeBeans, 1128, "CoffieBeans.png") \
    X(GroundCoffee, 1129, "CoffiePowder.png") \
    X(EmptyKettle, 1130, "Kettle.png") \
    X(FilledKettle, 1131, "Kettle.png") \
    X(EveningBottleOpener, 1132, "BottleOpener.png") \
    X(EveningBathBomb, 1133, "Bathbomb4.png") \
    X(Lighter, 1134, "Lighter.png") \
    X(EveningKey, 1135, "Key.png") \
    X(Paper, 1136, "Paper.png") \
    X(BookStand, 1137, "BookStand.png") \
    X(EveningDvd, 1138, "Dvd.png") \
    X(EveningCorkscrew, 1139, "CorkScrew.png") \
    X(FriedChicken, 1140, "FriedChicken.png") \
    X(Bone, 1141, "Bone.png") \
    X(Fork, 1142, "Fork.png") \
    X(EveningPen, 1143, "Pen.png") \
    X(EveningInkedPen, 1144, "PenInk.png") \
    X(Carrot, 1163, "Carrot.png") \
    X(EveningRemote, 1164, "Remocon.png") \
    X(BoiledKettle, 1165, "Kettle.png") \
    X(EveningBowl, 1166, "Bowl.png") \
    /* The tutorial */ \
    X(TutorialHandle, 1167, "DriverHandle.png") \
    X(TutorialBit, 1168, "DriverScrew.png") \
    X(TutorialScrewdriver, 1169, "Driver.png") \
    /* The evening's collectibles */ \
    X(Bonus1, 1201, "Bonus1.png") \
    X(Bonus2, 1202, "Bonus2.png") \
    X(Bonus3, 1203, "Bonus3.png") \
    X(Bonus4, 1204, "Bonus4.png") \
    X(Bonus5, 1205, "Bonus5.png") \
    X(Bonus6, 1206, "Bonus6.png") \
    X(Bonus7, 1207, "Bonus7.png") \
    X(Bonus8, 1208, "Bonus8.png") \
    X(Bonus9, 1209, "Bonus9.png") \
    X(Bonus10, 1210, "Bonus10.png")
// clang-format on

enum class Items {
    None = 0,
#define X(name, id, picture) name = (id),
    TRESSOLIN_ITEMS(X)
#undef X
};

std::optional<Items> itemByName(std::string_view name);
