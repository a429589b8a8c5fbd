/*
 * Pairs each phased-release state with its raw text and translatable title; the number of rows
 * goes with the array size in the header.
 */
#include "ASCPhasedReleaseState.h"

const TitledEnumEntry<ASCPhasedReleaseState> EnumTable<ASCPhasedReleaseState>::entries[4] = {
    {ASCPhasedReleaseState::inactive, "INACTIVE", CORVANE_TR_NOOP("Not started")},
    {ASCPhasedReleaseState::active, "ACTIVE", CORVANE_TR_NOOP("Rolling out")},
    {ASCPhasedReleaseState::paused, "PAUSED", CORVANE_TR_NOOP("Paused")},
    {ASCPhasedReleaseState::complete, "COMPLETE", CORVANE_TR_NOOP("Released to all")},
};
