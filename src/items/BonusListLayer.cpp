#include "items/BonusListLayer.h"

#include "core/Constants.h"
#include "core/CsvManager.h"
#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/Progress.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "scene/BaseLayer.h"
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
        after(0, [this] { finishChapter(); });
    }
}

int BonusListLayer::getGingerCount() {
    int count = 0;
    for (int index = 0; index < TotalObjectCount; ++index) {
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
        finishChapter();
    } else {
        verbs::release(Block::CutScene);
    }
}

// The room goes under the white before the clear scene is built, so that the two are never held at once.
void BonusListLayer::finishChapter() {
    Timeline{{2, [] { SoundManager::getInstance()->stopMusic(2.5f); }},
             {1.4f,
              [] {
                  if (GameScene* scene = GameScene::current()) {
                      scene->addChild(BaseLayer::create(WHITE, 0)).run(act::fadeIn(1));
                  }
              }},
             {2.45f,
              [] {
                  if (GameScene* scene = GameScene::current()) {
                      scene->putStageAway();
                  }
              }},
             {2.5f, [] { SceneManager::getInstance()->sceneWithFade(SceneType::Clear); }},
             // The game's rule: 5 s without input, while the clear scene fades in.
             Timeline::Step::hold(0, 5)}
        .play(*this, Block::OwnInput);
}
