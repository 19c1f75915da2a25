#pragma once

#include "items/ItemLayer.h"

/// The evening's phone while its case still holds the card key: one tap opens the case, the next takes the card.
class PhoneWithCard final : public ItemClass<PhoneWithCard> {
    void tap() override;

    bool caseOpen_ = false;
};
