/*
 * Runs the cleaning of a painting: the spray lays a field of foam pieces, and the sponge wipes
 * them off through physics contacts. Touch moves place both the sponge and a string of colliders,
 * each new contact fades one piece, and enough of them end the wiping and fade the dirt out. dust_
 * tells the phases apart: while it is empty, the finger moves nothing. Only when the dirt is fully
 * transparent does a tap tilt the painting.
 */
#include "rooms/views01_04/Art3.h"

#include "core/ItemManager.h"
#include "core/SceneManager.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

constexpr unsigned SPONGE = 1;
constexpr unsigned DUST = 8;
constexpr int DUST_COLUMNS = 20;
constexpr int DUST_ROWS = 18;
constexpr int DUST_TO_WIPE = 121;
constexpr std::size_t COLLIDER_COUNT = 10;
constexpr float DUST_FADE = 0.5f;

/// The sponge lies a little to the left of the finger.
constexpr Vec2 SPONGE_GRIP{14, 0};

float share(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

void Art3::build() {
    sponge_.emplace(Items::Sponge, node<Node>("sponge"), root(), SPONGE_GRIP);
    stash_.emplace(node("art"), node("item"), Items::Mirror);
    accepts(Items::Spray, "touch", [this] { spray(); });
    onTap("touch", [this] {
        if (node("dirt").opacity() == 0) {
            hide("touch");
            stash_->tilt();
        }
    });
}

void Art3::loadLayer() {
    opaqueIf("dirt", !used(Items::Sponge));
    showIf("lever", used(Items::Lever));
    // Lays the foam again when an earlier visit ended between the spray and the end of the wiping.
    // The check on dust_ keeps a second load in the same visit from doubling it.
    if (used(Items::Spray) && !used(Items::Sponge) && dust_.empty()) {
        setup();
    }
}

// The touch on Back has taken the sponge out of its slot, too.
void Art3::close(const Callback& continuation) {
    unscheduleUpdate();
    ItemManager::getInstance()->setVisible(Items::Sponge, true);
    ObjectLayer::close(continuation);
}

void Art3::spray() {
    // Used up before the scene plays, so that a visit cut short here still finds the foam on the
    // next load.
    consume(Items::Spray);
    play(Block::CutScene, {{node<Node>("spray"), glimpse(2)},
                           {1, Sounds::CLEANER},
                           {2,
                            [this] {
                                setup();
                                opaqueIf("base", false);
                            }},
                           {2, node<Node>("base"), act::fadeIn(DUST_FADE)}});
}

void Art3::setup() {
    Node& bench = node<Node>("base").addChild(loadLayout("DrawBench.csb"));
    const Node& me = bench.child("me");
    while (colliders_.size() < COLLIDER_COUNT) {
        colliders_.push_back(&bench.addChild(me.clone()));
        setupObject(*colliders_.back(), SPONGE, DUST);
    }

    // The layout has the two opposite corners of the field.
    const Node& first = bench.child("first");
    const Vec2 span = bench.child("last").position() - first.position();
    for (int row = 0; row < DUST_ROWS; ++row) {
        for (int column = 0; column < DUST_COLUMNS; ++column) {
            Node& dust = bench.addChild(make<ImageView>("snow 2.png"));
            dust.setSize(first.size());
            // Dividing by one less than the count puts the outer pieces right on the corners:
            // column 0 gets 0/19 of the span and column 19 gets 19/19.
            dust.setPosition(first.position() +
                             Vec2{span.x * share(column, DUST_COLUMNS - 1), span.y * share(row, DUST_ROWS - 1)});
            dust.setRotation(static_cast<float>(director().random() % 360));
            dust.setScale(2.5f + 0.1f * static_cast<float>(director().random() % 5));
            // Drawn in no order, the foam shows no rows.
            dust.setLocalZ(static_cast<int>(director().random() % 16));
            setupObject(dust, DUST, SPONGE);
            dust_.push_back(&dust);
        }
    }
    // The dirt dissolves under the foam, so each stroke uncovers a brighter picture.
    animate("dirt", {act::delay(DUST_FADE), act::fadeTo(0.1f, 70)});
    scheduleUpdate();
}

void Art3::setupObject(Node& body, unsigned category, unsigned contact) {
    SceneManager::getInstance()->currentScene->addCircle(body, {0.2f * body.size().width, category, contact});
}

bool Art3::followsFinger() const {
    return !dust_.empty() && !isCovered();
}

void Art3::touch(Vec2 point) {
    if (followsFinger()) {
        sponge_->touch(root().toWorld().inverse().apply(point));
    }
}

void Art3::touchMoved(Vec2 point) {
    if (!followsFinger()) {
        return;
    }
    // Has to be read before the sponge moves on. Collider 0 then lies at the new place and
    // collider 9 nine tenths of the way back to the old one; with no old place, all ten lie at the
    // new one.
    const std::optional<Vec2> last = sponge_->place();
    sponge_->touch(root().toWorld().inverse().apply(point));
    const Vec2 to = *sponge_->place();
    const Vec2 from = last.value_or(to);
    for (std::size_t index = 0; index < COLLIDER_COUNT; ++index) {
        colliders_[index]->setPosition(engine::mix(to, from, share(index, COLLIDER_COUNT)));
    }
}

void Art3::touchEnded(Vec2 /*point*/) {
    sponge_->letGo();
}

void Art3::update(float /*seconds*/) {
    sponge_->update(selected(Items::Sponge) && !isCovered());
}

void Art3::onContactBegin(const Contact& contact) {
    Node& dust = contact.categoryB == DUST ? contact.b : contact.a;
    // A piece that is fading or has faded is passed over, so each counts once however often the
    // colliders cross it.
    if (!node("sponge").isVisible() || dust.opacity() != 255 || dust.hasActions()) {
        return;
    }
    dust.run(act::fadeOut(DUST_FADE));
    // The field has 20 x 18 = 360 pieces, so wiping about a third of them is enough.
    if (++wiped_ == DUST_TO_WIPE) {
        finishWiping();
    }
}

void Art3::finishWiping() {
    // Emptying dust_ first stops followsFinger() at once and leaves no pointers to the pieces that
    // remove themselves after the fade.
    for (Node* dust : std::exchange(dust_, {})) {
        dust->run({act::fadeOut(DUST_FADE), act::removeSelf()});
    }
    consume(Items::Sponge);
    unscheduleUpdate();
    hide("sponge");
    play(Block::CutScene, {{0, Sounds::CLEAN}, {node<Node>("dirt"), act::fadeOut(1)}});
}
