/*
 * Keeps the DullKnife behind AttacheCaseInput7. The constructor stands here, so the header need
 * not include the lock.
 */
#include "rooms/views05_08/AttacheCase7.h"

#include "rooms/views05_08/AttacheCaseInput7.h"

AttacheCase7::AttacheCase7()
    : Screen(Items::DullKnife,
             lockedBy<AttacheCaseInput7>(Conditions::AttacheCaseUnlocked, Conditions::AttacheCaseOpened)) {}
