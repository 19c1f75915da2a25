#include "rooms/views13_16/RabbitView14.h"

#include "scene/GameScene.h"
#include "scene/HeaderBars.h"

using namespace engine;

namespace {
constexpr float ZOOM = 2;
constexpr Opacity FED_FACE = 204;
} // namespace

void RabbitView14::build() {
    accepts(Items::Carrot, "touch", [this] { feed(); });
    onTap("touch", [this] {
        if (node("face").opacity() == 0) {
            angry();
        }
    });
}

void RabbitView14::loadLayer() {
    node("carrot").setOpacity(used(Items::Carrot) ? 255 : 0);
    node("face").setOpacity(used(Items::Carrot) ? FED_FACE : 0);
}

void RabbitView14::feed() {
    play(Block::CutScene, {{1.5f, node<Node>("face"), act::fadeIn(1)},
                           {1.5f, [this] { front().setScale(ZOOM); }},
                           {node<Node>("carrot"), act::fadeIn(1)},
                           // The zoom returns to the scale that the layout rests at.
                           {3,
                            [this, resting = front().scale()] {
                                const CsvManager::Batch oneSave;
                                consume(Items::Carrot);
                                if (GameScene* scene = GameScene::current()) {
                                    scene->getBonusListLayer().addGinger(Items::Bonus9);
                                }
                                front().setScale(resting);
                            }},
                           // The game's rule: the carrot takes 3.5 s.
                           Step::hold(0, 3.5f)});
}

void RabbitView14::angry() {
    reveal("angry");
    // The game's rule: the room below is seen for 0.2 s before input returns.
    play(Block::CutScene, {{front(), act::scaleTo(0.2f, ZOOM)}, Step::leave(1), Step::hold(1, 0.2f)});
}
