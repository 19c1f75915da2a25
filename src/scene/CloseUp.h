#pragma once

#include "core/CsvManager.h"
#include "scene/LayoutLayer.h"
#include "scene/Timeline.h"

#include <map>

/// One thing seen from near by. A close-up says in build() what can be done in it, and in loadLayer() what shows.
class CloseUp : public LayoutLayer, public Verbs<CloseUp> {
public:
    bool canMix() override;
    void mix() override;
    void fitStrips() override { adjusumentBarSize(screenName()); }
    using LayoutLayer::close;
    /// Where items can be dropped. None may reach under the inventory bar, where a drop belongs to the bar.
    std::vector<const engine::Widget*> dropTargets() const;

protected:
    using Test = std::function<bool()>;

    void init() override;

    /// On a target, the callback runs when the tap has used no item.
    void onTap(std::string_view path, engine::Callback callback) override;
    /// A tap on the target, after which it hides and takes none for `rest` seconds: a dog barks once a second at most.
    void onTapResting(std::string_view path, float rest, engine::Callback callback);
    /// The item can be used on the target, by a drop or by a tap while it is selected.
    void accepts(Items item, std::string_view target, engine::Callback use, Test when = {});
    /// The node is the item, lying there until it is tapped.
    void offers(Items item, std::string_view path) const { setItemEvent(item, node(path)); }

    /// Fades to black and back in 3 s. The callback runs half way, if this close-up is still there.
    void curtain(engine::Callback behind);
    /// Pushes a close-up behind the curtain.
    template <class Next>
    void cutIn() {
        curtain([] { push<Next>(); });
    }
    /// A cut-in that draws into this picture first, as through a lens.
    template <class Next>
    void zoomInto() {
        curtain([this, restingScale = front().scale()] {
            push<Next>();
            front().setScale(restingScale);
        });
        front().run(engine::act::easeInOut(engine::act::scaleTo(1, 2)));
    }
    /// Fades in over a second, stays, and fades out over a second.
    static engine::Action glimpse(float stay = 1);

    /// False under a deeper close-up, and once another scene is fading in.
    bool isOnTop() const;
    /// Leaves after a second.
    void close();
    /// Pops this close-up, if it is on top, and `below` layers under it.
    void leave(int below = 0);
    /// Draws the curtain after the delay. The sound, if any, is heard in the dark.
    void leaveBehindCurtain(float delay, const char* sound = nullptr);
    /// Leaves behind the curtain and, as the light comes back, ends the cut-scene that another screen left open.
    static Timeline endingCutScene(const char* sound = nullptr, float volume = 1);
    /// Whether a window lies over the close-up. The play scene passes on the touches that are meant for it, too.
    static bool isCovered();

private:
    struct Use {
        Items item;
        const engine::Widget* target;
        engine::Callback effect;
        Test when;
    };

    /// Looks at the uses of one target, or of all.
    bool chooseUse(const engine::Widget* target);
    void bindTap(engine::Widget& widget);

    std::vector<Use> uses_;
    std::map<const engine::Widget*, engine::Callback> taps_;
    engine::Callback chosenUse_;
};
