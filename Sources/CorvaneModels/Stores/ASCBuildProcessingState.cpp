/*
 * Ties each processing state to its raw text and English label, which label() looks up and passes
 * through localisation.
 */
#include "ASCBuildProcessingState.h"

#include "CorvanePlatform/Localization/Localization.h"

// A new state needs a row here and a larger count in the header.
const EnumTable<ASCBuildProcessingState>::Row EnumTable<ASCBuildProcessingState>::entries[4] = {
    {ASCBuildProcessingState::processing, "PROCESSING", CORVANE_TR_NOOP("Processing")},
    {ASCBuildProcessingState::failed, "FAILED", CORVANE_TR_NOOP("Failed")},
    {ASCBuildProcessingState::invalid, "INVALID", CORVANE_TR_NOOP("Invalid")},
    {ASCBuildProcessingState::valid, "VALID", CORVANE_TR_NOOP("Ready")},
};

QString label(ASCBuildProcessingState state)
{
    return localized(enumRow(state).label);
}
