#include "rooms/views09_12/FireAlarm10.h"

using namespace engine;

void FireAlarm10::build() {
    particles("sprinkler").stopSystem();
    particles("action/particle").stopSystem();
    particles("action/smoke").stopSystem();
    accepts(Items::MorningMatch, "touch", [this] { light(); });
}

// The night's match, if one is left, goes too: the two look alike, and only one lights the alarm.
void FireAlarm10::light() {
    {
        const CsvManager::Batch oneSave;
        consume(Items::MorningMatch);
        consume(Items::Match);
    }
    play(Block::CutScene,
         {{0, Sounds::GREATE},
          {1,
           [this] {
               particles("action/particle").resetSystem();
               particles("action/smoke").resetSystem();
           }},
          {node<Node>("action"),
           {act::fadeIn(1), act::delay(1), act::easeInOut(act::scaleTo(1, 0.8f)), act::delay(2), act::call([this] {
                particles("sprinkler").resetSystem();
                leaveBehindCurtain(2, Sounds::FUSE);
            })}}},
         10);
}
