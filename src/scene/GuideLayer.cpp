/*
 * Shows a guide page by page over a veil: a tap turns the page, and a tap on the last one leads to
 * leave. GameManager's tutorial flag is set when the guide is built and cleared when it is
 * destroyed. leave fades the guide out, removes it, enables the memo pad, shows the buttons again
 * and then calls onLeft.
 */
#include "scene/GuideLayer.h"

#include "core/GameManager.h"
#include "core/Languages.h"
#include "scene/Dialog.h"
#include "scene/MemoManager.h"
#include "scene/Timeline.h"

using namespace engine;

GuideLayer::GuideLayer(std::string_view layout, std::initializer_list<std::string_view> pageNames, Sentences firstPage)
    : root_(addLayout(layout)), firstPage_(firstPage) {
    for (const std::string_view name : pageNames) {
        pages_.push_back(&root_.child(name));
    }
    GameManager::getInstance()->setTutorialFlg(true);
}

GuideLayer::~GuideLayer() {
    GameManager::getInstance()->setTutorialFlg(false);
}

void GuideLayer::init() {
    setSize(root_.size());
    run(act::easeInOut(act::fadeTo(1, Dialog::VEIL_OPACITY)));
    // Needs at least one page name from the constructor.
    pages_.front()->run(act::easeInOut({act::delay(1), act::fadeIn(1)}));
    if (!LanguageRow::device().letteringArt) {
        localize();
    }
    setWidgetEvent(root_.child<Widget>("touch"), [this] { turnPage(); });
}

void GuideLayer::localize() {
    int number = 0;
    for (Node* page : pages_) {
        // The sentences must follow one another in page order: three pages take firstPage_,
        // firstPage_ + 1 and firstPage_ + 2.
        Dialog::setLabel(*page, firstPage_ + number++);
        page->child("label").setVisible(true);
        page->child("label_Image").setVisible(false);
    }
}

void GuideLayer::turnPage() {
    // The index equals the size once the last page has been turned, so it is checked before pages_
    // is read. A page takes a tap only when fully opaque, which for the next page is about 2.5 s
    // after a turn: 1.5 s of delay and 1 s of fading in.
    if (pageIndex_ == pages_.size() || pages_[pageIndex_]->opacity() != 255) {
        return;
    }
    pages_[pageIndex_]->run(act::easeInOut(act::fadeOut(1)));
    if (++pageIndex_ == pages_.size()) {
        // Waits for the last page's fade of one second to end.
        after(1, [this] { leave(); });
    } else {
        pages_[pageIndex_]->run({act::delay(1.5f), act::fadeIn(1)});
    }
}

void GuideLayer::leave() {
    constexpr float fadeTime = 0.5f;
    stopAllActions();
    Timeline{{root_, act::fadeOut(fadeTime)}, {*this, {act::fadeOut(fadeTime), act::call([this] {
                                                           removeFromParent();
                                                           MemoManager::getInstance()->enabled = true;
                                                           GameManager::getInstance()->showButtons();
                                                           onLeft();
                                                       })}}}
        .play(*this, Block::OwnInput);
}
