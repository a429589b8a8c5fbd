/*
 * Keeps one table of named colours and looks it up two ways: by position for an enum value, by
 * text for a name. Both depend on the table matching the SystemColor enum.
 */
#include "SystemColor.h"

#include <QtCore/QString>

namespace {

struct ColorRow {
    SystemColor name;
    const char16_t *text;
    QRgb light;
    QRgb dark;
};

// Rows must stand in the enum's order, because color() uses the enum value as the index. Values
// are 0xAARRGGBB.
constexpr ColorRow colorRows[] = {
    {SystemColor::clear, u"clear", 0x00000000, 0x00000000},
    {SystemColor::black, u"black", 0xFF000000, 0xFF000000},
    {SystemColor::white, u"white", 0xFFFFFFFF, 0xFFFFFFFF},
    {SystemColor::gray, u"gray", 0xFF8E8E93, 0xFF8E8E93},
    {SystemColor::red, u"red", 0xFFFF3B30, 0xFFFF453A},
    {SystemColor::orange, u"orange", 0xFFFF9500, 0xFFFF9F0A},
    {SystemColor::yellow, u"yellow", 0xFFFFCC00, 0xFFFFD60A},
    {SystemColor::green, u"green", 0xFF34C759, 0xFF30D158},
    {SystemColor::mint, u"mint", 0xFF00C7BE, 0xFF63E6E2},
    {SystemColor::teal, u"teal", 0xFF30B0C7, 0xFF40C8E0},
    {SystemColor::cyan, u"cyan", 0xFF32ADE6, 0xFF64D2FF},
    {SystemColor::blue, u"blue", 0xFF007AFF, 0xFF0A84FF},
    {SystemColor::indigo, u"indigo", 0xFF5856D6, 0xFF5E5CE6},
    {SystemColor::purple, u"purple", 0xFFAF52DE, 0xFFBF5AF2},
    {SystemColor::pink, u"pink", 0xFFFF2D55, 0xFFFF375F},
    {SystemColor::brown, u"brown", 0xFFA2845E, 0xFFAC8E68},
};

// Checks the number of rows, not their order: brown is 15, so there must be 16.
static_assert(std::size(colorRows) == static_cast<size_t>(SystemColor::brown) + 1);

} // namespace

namespace SystemColors {

QColor color(SystemColor name, ColorScheme scheme)
{
    const ColorRow &row = colorRows[static_cast<int>(name)];
    // fromRgba() keeps the alpha byte; building a QColor straight from the number would make clear
    // an opaque black.
    return QColor::fromRgba(scheme == ColorScheme::dark ? row.dark : row.light);
}

std::optional<SystemColor> fromName(QStringView name)
{
    for (const ColorRow &row : colorRows) {
        // An exact match, in which case counts.
        if (name == QStringView(row.text))
            return row.name;
    }
    return std::nullopt;
}

} // namespace SystemColors
