#pragma once

#include "engine/Widget.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox& /*box*/) {}
    virtual void editBoxTextChanged(EditBox& /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox& /*box*/) {}
    /// Follows every end of editing.
    virtual void editBoxReturn(EditBox& /*box*/) {}
};

/// Takes the keyboard when it is tapped. Enter, or a touch elsewhere, ends the editing.
class EditBox : public ImageView {
public:
    enum class InputMode { Any, EmailAddress, Numeric };

    EditBox(Size size, std::string_view background);
    ~EditBox() override;

    const std::string& text() const;
    void setText(std::string_view text);
    /// Draws the text; set its font, colour and alignment here.
    Text& label();
    /// In characters.
    void setMaxLength(int length);
    void setInputMode(InputMode mode);
    void setDelegate(EditBoxDelegate* delegate);
    void beginEditing();
    bool isEditing() const;

    void setSize(Size size) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void paint(Painter& painter) const override;
    void runningChanged() override;

private:
    friend class InputDispatcher;

    void type(std::string_view text);
    void compose(std::string_view text);
    void eraseLast();
    void endEditing();
    void releaseKeyboard();
    void edit(std::string_view text);

    std::string text_;
    std::string composition_;
    std::optional<std::size_t> maxLength_;
    InputMode mode_ = InputMode::Any;
    EditBoxDelegate* delegate_ = nullptr;
    bool editing_ = false;
};

} // namespace engine
