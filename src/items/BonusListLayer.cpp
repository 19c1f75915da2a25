/*
 * Counts the bonus items that the player has obtained and shows the number as a picture. The count
 * is worked out from the progress each time, so there is no second counter to keep in step.
 * addGinger() records a find, saves, redraws the count and then either ends the story or gives
 * control back.
 */
#include "items/BonusListLayer.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/SoundManager.h"
#include "scene/GameScene.h"
#include "scene/Timeline.h"

using namespace engine;
namespace Name = Constants::BonusListLayer;

void BonusListLayer::init() {
    label_ = &addLayout(Name::NAME).child(Name::LAYER).child<ImageView>(Name::LABEL);
    showCount();
    Node::setVisible(false);
    // The game was stopped between the last find and the clear scene.
    if (getGingerCount() == TotalObjectCount) {
        after(0, [] { GameScene::current()->endStory(); });
    }
}

int BonusListLayer::getGingerCount() {
    int count = 0;
    for (int index = 0; index < TotalObjectCount; ++index) {
        // The ten bonus values must follow one another in Items: index 0 is Bonus1 and index 9 is
        // the last.
        count += got(static_cast<Items>(static_cast<int>(Items::Bonus1) + index)) ? 1 : 0;
    }
    return count;
}

void BonusListLayer::showCount() {
    label_->loadTexture(Name::NUMBER(getGingerCount()));
}

void BonusListLayer::addGinger(Items location) {
    GameManager* game = GameManager::getInstance();
    ItemManager::getInstance()->getItem(location).obtainItem();
    CsvManager::getInstance()->saveAll();
    showCount();
    if (!game->isItemViewLayer()) {
        ItemManager::getInstance()->showItemViewLayer(location);
        playEffect(Sounds::ITEM_GET);
    }
    if (getGingerCount() == TotalObjectCount) {
        GameScene::current()->endStory();
    } else {
        // Up to the ninth find the cut scene's block ends here; the tenth leaves it to endStory().
        verbs::release(Block::CutScene);
    }
}
