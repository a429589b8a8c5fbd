#include "X11KeyTable.h"

#include "GlobalKeyLayer.h"

#include "CorvaneModels/Input/KeyCombo.h"

namespace {

struct PositionToEvdev {
    quint32 position;
    quint16 evdev;
};

// Every key a shortcut may use, by the stored position code, to the Linux input code of the
// key at that place on a US keyboard.
constexpr PositionToEvdev positionRows[] = {
    {0, 30},   {1, 31},   {2, 32},   {3, 33},   {4, 35},   {5, 34},   {6, 44},   {7, 45},   {8, 46},
    {9, 47},   {11, 48},  {12, 16},  {13, 17},  {14, 18},  {15, 19},  {16, 21},  {17, 20},  {18, 2},
    {19, 3},   {20, 4},   {21, 5},   {22, 7},   {23, 6},   {24, 13},  {25, 10},  {26, 8},   {27, 12},
    {28, 9},   {29, 11},  {30, 27},  {31, 24},  {32, 22},  {33, 26},  {34, 23},  {35, 25},  {36, 28},
    {37, 38},  {38, 36},  {39, 40},  {40, 37},  {41, 39},  {42, 43},  {43, 51},  {44, 53},  {45, 49},
    {46, 50},  {47, 52},  {48, 15},  {49, 57},  {50, 41},  {51, 14},  {53, 1},   {122, 59}, {120, 60},
    {99, 61},  {118, 62}, {96, 63},  {97, 64},  {98, 65},  {100, 66}, {101, 67}, {109, 68}, {103, 87},
    {111, 88}, {123, 105}, {124, 106}, {125, 108}, {126, 103},
};
static_assert(std::size(positionRows) == 68);

// The X server numbers keys from 8: keycode = evdev code + 8.
constexpr quint16 x11KeycodeOffset = 8;

} // namespace

namespace X11KeyTable {

std::optional<quint16> evdevCode(quint32 positionCode)
{
    for (const PositionToEvdev &row : positionRows) {
        if (row.position == positionCode)
            return row.evdev;
    }
    return std::nullopt;
}

std::optional<quint8> keycode(quint32 positionCode)
{
    const std::optional<quint16> evdev = evdevCode(positionCode);
    if (!evdev)
        return std::nullopt;
    return static_cast<quint8>(*evdev + x11KeycodeOffset);
}

quint16 modifiers(quint32 comboModifiers)
{
    quint16 bits = 0;
    if (comboModifiers & KeyCombo::commandBit)
        bits |= GlobalKeyLayer::controlMask;
    if (comboModifiers & KeyCombo::shiftBit)
        bits |= GlobalKeyLayer::shiftMask;
    if (comboModifiers & KeyCombo::optionBit)
        bits |= GlobalKeyLayer::mod1Mask;
    if (comboModifiers & KeyCombo::controlBit)
        bits |= GlobalKeyLayer::mod4Mask;
    return bits;
}

} // namespace X11KeyTable
