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
};

} // namespace engine
