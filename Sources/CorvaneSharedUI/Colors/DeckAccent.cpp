/*
 * Chooses between two fixed colours; the desktop palette plays no part.
 */
#include "DeckAccent.h"

QColor deckAccent(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor::fromRgbF(0.10f, 0.86f, 1.0f)
                                       : QColor::fromRgbF(0.02f, 0.34f, 0.82f);
}
