#pragma once

#include "scene/CloseUp.h"

/// Sheets "1", "2", ... hang over an item, and a tap on "touch" tears the next one off. They hang there again at
/// every visit.
class PaperSheets : public CloseUp {
protected:
    explicit PaperSheets(Items item, int sheets = 3) : item_(item), sheets_(sheets) {}

private:
    void build() override;
    void pull();

    Items item_;
    int sheets_;
    int pulled_ = 0;
};
