// Runs the cards' own Quick Tests, on fake states, with the setup of CardsQuickSetup.h.
#include "CardsQuickSetup.h"

#include "QuickTestRegistration.h"

QUICK_TEST_MAIN_WITH_SETUP(cards, CardsQuickSetup)
