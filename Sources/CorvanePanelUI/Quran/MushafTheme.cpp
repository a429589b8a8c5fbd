/*
 * Composes the two colour sets of the Quran page, each held in one shared object and returned by
 * reference. The parchment set is made wholly of MushafPalette colours, some with lowered alpha;
 * the dark set adds greys, white and two tones of its own.
 */
#include "MushafTheme.h"

#include "MushafPalette.h"

namespace {

// The colour comes in by value, so only a copy changes; its alpha is replaced, not multiplied.
QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QColor grey(float white)
{
    return QColor::fromRgbF(white, white, white);
}

} // namespace

// The reference stays valid until the program's static objects are destroyed, so callers may keep
// it while running.
const MushafTheme &MushafTheme::parchment()
{
    // Built once, on first use; a function-local static is initialised exactly once.
    static const MushafTheme theme{
        .pageTop = MushafPalette::cream(),
        .pageBottom = MushafPalette::creamShade(),
        .frame = withAlpha(MushafPalette::gold(), 0.55f),
        .innerRule = withAlpha(MushafPalette::deepGold(), 0.25f),
        .ink = MushafPalette::ink(),
        .selectedInk = MushafPalette::green(),
        .marker = MushafPalette::deepGold(),
        .markerSelected = MushafPalette::burgundy(),
        .bannerTitle = MushafPalette::deepGold(),
        .bannerSubtitle = MushafPalette::green(),
    };
    return theme;
}

const MushafTheme &MushafTheme::dark()
{
    // The designators must follow the order in which the members are declared, or this does not
    // compile.
    static const MushafTheme theme{
        .pageTop = grey(0.06f),
        .pageBottom = grey(0.02f),
        .frame = withAlpha(MushafPalette::gold(), 0.35f),
        .innerRule = withAlpha(MushafPalette::gold(), 0.14f),
        .ink = withAlpha(QColor(Qt::white), 0.94f),
        .selectedInk = MushafPalette::gold(),
        .marker = withAlpha(MushafPalette::gold(), 0.85f),
        .markerSelected = QColor::fromRgbF(0.95f, 0.58f, 0.45f),
        .bannerTitle = MushafPalette::gold(),
        .bannerSubtitle = QColor::fromRgbF(0.5f, 0.8f, 0.62f),
    };
    return theme;
}

#include "moc_MushafTheme.cpp"
#include "moc_MushafPalette.cpp"
