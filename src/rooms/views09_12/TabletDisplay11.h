#pragma once

#include "engine/EditBox.h"
#include "scene/CloseUp.h"

#include <Answers.h>

class EditBoxLayer;

/// The tablet asks for four codes of four digits: the number on the credit card. Once it has them, the fireplace on
/// the right wall is seen to open.
class TabletDisplay11 final : public Screen<TabletDisplay11, CloseUp>, private engine::EditBoxDelegate {
public:
    static constexpr auto LAYER_NAME = "TabletInput11.csb";
    static constexpr auto CODES = Answers::TabletDisplay11;

    void loadLayer() override;

private:
    void build() override;
    void editBoxEditingDidBegin(engine::EditBox& box) override;
    void editBoxTextChanged(engine::EditBox& box) override;
    void editBoxEditingDidEnd(engine::EditBox& box) override;
    void editBoxReturn(engine::EditBox& box) override;
    /// The digits stand on the buttons while no box is edited.
    void showDigits();
    bool isFull() const;
    bool isAnswerSet() const;
    void check();
    void action();

    std::vector<EditBoxLayer*> boxes_;
    std::vector<engine::Button*> digits_;
};
