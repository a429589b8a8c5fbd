/*
 * Converts shortcuts between Qt's key events and a stored pair of position code and modifier bits,
 * and spells them out as text. One table links code, name and Qt key, and both directions search
 * it. fromQt undoes Shift's effect on the key, finds the row and packs the modifiers;
 * qtKeyCombination goes back from the stored pair. A key outside the table has no conversion
 * either way, though it still gets a fallback name.
 */
#include "KeyCombo.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

// One supported key. Lookups return the first match, so both code and qtKey must be unique across
// the table.
struct KeyRow {
    quint32 code;
    const char *name; ///< UTF-8
    Qt::Key qtKey;
};

// The 68 keys a shortcut may use, by position code. Names follow the desktop's own
// shortcut texts, so a shortcut reads as it does elsewhere on Linux.
constexpr KeyRow keyRows[] = {
    {0, "A", Qt::Key_A}, {11, "B", Qt::Key_B}, {8, "C", Qt::Key_C}, {2, "D", Qt::Key_D},
    {14, "E", Qt::Key_E}, {3, "F", Qt::Key_F}, {5, "G", Qt::Key_G}, {4, "H", Qt::Key_H},
    {34, "I", Qt::Key_I}, {38, "J", Qt::Key_J}, {40, "K", Qt::Key_K}, {37, "L", Qt::Key_L},
    {46, "M", Qt::Key_M}, {45, "N", Qt::Key_N}, {31, "O", Qt::Key_O}, {35, "P", Qt::Key_P},
    {12, "Q", Qt::Key_Q}, {15, "R", Qt::Key_R}, {1, "S", Qt::Key_S}, {17, "T", Qt::Key_T},
    {32, "U", Qt::Key_U}, {9, "V", Qt::Key_V}, {13, "W", Qt::Key_W}, {7, "X", Qt::Key_X},
    {16, "Y", Qt::Key_Y}, {6, "Z", Qt::Key_Z},

    {29, "0", Qt::Key_0}, {18, "1", Qt::Key_1}, {19, "2", Qt::Key_2}, {20, "3", Qt::Key_3},
    {21, "4", Qt::Key_4}, {23, "5", Qt::Key_5}, {22, "6", Qt::Key_6}, {26, "7", Qt::Key_7},
    {28, "8", Qt::Key_8}, {25, "9", Qt::Key_9},

    {24, "=", Qt::Key_Equal}, {27, "-", Qt::Key_Minus}, {30, "]", Qt::Key_BracketRight},
    {33, "[", Qt::Key_BracketLeft}, {39, "'", Qt::Key_Apostrophe}, {41, ";", Qt::Key_Semicolon},
    {42, "\\", Qt::Key_Backslash}, {43, ",", Qt::Key_Comma}, {44, "/", Qt::Key_Slash},
    {47, ".", Qt::Key_Period}, {50, "`", Qt::Key_QuoteLeft},

    {36, "Return", Qt::Key_Return}, {48, "Tab", Qt::Key_Tab}, {49, "Space", Qt::Key_Space},
    {51, "Backspace", Qt::Key_Backspace}, {53, "Esc", Qt::Key_Escape},

    {122, "F1", Qt::Key_F1}, {120, "F2", Qt::Key_F2}, {99, "F3", Qt::Key_F3},
    {118, "F4", Qt::Key_F4}, {96, "F5", Qt::Key_F5}, {97, "F6", Qt::Key_F6},
    {98, "F7", Qt::Key_F7}, {100, "F8", Qt::Key_F8}, {101, "F9", Qt::Key_F9},
    {109, "F10", Qt::Key_F10}, {103, "F11", Qt::Key_F11}, {111, "F12", Qt::Key_F12},

    {123, "Left", Qt::Key_Left}, {124, "Right", Qt::Key_Right}, {125, "Down", Qt::Key_Down},
    {126, "Up", Qt::Key_Up},
};
// Catches a row dropped or added by accident; a deliberate change to the table has to update this
// number too.
static_assert(std::size(keyRows) == 68);

// Pairs the key Qt reports while Shift is held with the table key at the same position.
struct ShiftedKey {
    Qt::Key shifted;
    Qt::Key base;
};

// A key event names the character the key typed, so with Shift held the comma key arrives
// as "<". These are the shifted characters of a US layout, the most common one.
constexpr ShiftedKey shiftedKeys[] = {
    {Qt::Key_Exclam, Qt::Key_1}, {Qt::Key_At, Qt::Key_2}, {Qt::Key_NumberSign, Qt::Key_3},
    {Qt::Key_Dollar, Qt::Key_4}, {Qt::Key_Percent, Qt::Key_5}, {Qt::Key_AsciiCircum, Qt::Key_6},
    {Qt::Key_Ampersand, Qt::Key_7}, {Qt::Key_Asterisk, Qt::Key_8}, {Qt::Key_ParenLeft, Qt::Key_9},
    {Qt::Key_ParenRight, Qt::Key_0}, {Qt::Key_Plus, Qt::Key_Equal}, {Qt::Key_Underscore, Qt::Key_Minus},
    {Qt::Key_BraceRight, Qt::Key_BracketRight}, {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
    {Qt::Key_QuoteDbl, Qt::Key_Apostrophe}, {Qt::Key_Colon, Qt::Key_Semicolon},
    {Qt::Key_Bar, Qt::Key_Backslash}, {Qt::Key_Less, Qt::Key_Comma}, {Qt::Key_Question, Qt::Key_Slash},
    {Qt::Key_Greater, Qt::Key_Period}, {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
    {Qt::Key_Backtab, Qt::Key_Tab},
};

// Linear search; null means the code is not in the table. Code 0 is the A key, so zero cannot
// serve as a "no key" marker.
const KeyRow *rowForCode(quint32 code)
{
    for (const KeyRow &row : keyRows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// Expects an unshifted key: Qt::Key_Less has no row of its own and finds nothing until fromQt has
// turned it into Qt::Key_Comma.
const KeyRow *rowForQtKey(Qt::Key key)
{
    for (const KeyRow &row : keyRows) {
        if (row.qtKey == key)
            return &row;
    }
    return nullptr;
}

} // namespace

// Modifiers appear in a fixed order whatever order they were pressed in. commandBit reads as Ctrl
// and controlBit as Super, matching the mapping in carbonModifiers.
QString KeyCombo::displayString() const
{
    QStringList parts;
    if (modifiers & commandBit)
        parts.append(u"Ctrl"_s);
    if (modifiers & optionBit)
        parts.append(u"Alt"_s);
    if (modifiers & shiftBit)
        parts.append(u"Shift"_s);
    if (modifiers & controlBit)
        parts.append(u"Super"_s);
    parts.append(keyName(keyCode));
    return parts.join(u'+');
}

QString KeyCombo::keyName(quint32 keyCode)
{
    if (const KeyRow *row = rowForCode(keyCode))
        return QString::fromUtf8(row->name);
    // Codes without a row still get readable text; code 10, for example, becomes "Key 10".
    return u"Key %1"_s.arg(keyCode);
}

// Ctrl maps to commandBit and Meta to controlBit, so the bit names do not match the Qt names.
// Other Qt flags, such as the keypad one, are dropped. qtModifiers must stay the exact inverse, or
// a shortcut would change when converted there and back.
quint32 KeyCombo::carbonModifiers(Qt::KeyboardModifiers modifiers)
{
    quint32 bits = 0;
    if (modifiers & Qt::ControlModifier)
        bits |= commandBit;
    if (modifiers & Qt::ShiftModifier)
        bits |= shiftBit;
    if (modifiers & Qt::AltModifier)
        bits |= optionBit;
    if (modifiers & Qt::MetaModifier)
        bits |= controlBit;
    return bits;
}

Qt::KeyboardModifiers KeyCombo::qtModifiers() const
{
    Qt::KeyboardModifiers result;
    if (modifiers & commandBit)
        result |= Qt::ControlModifier;
    if (modifiers & shiftBit)
        result |= Qt::ShiftModifier;
    if (modifiers & optionBit)
        result |= Qt::AltModifier;
    if (modifiers & controlBit)
        result |= Qt::MetaModifier;
    return result;
}

// The result names the unshifted key together with Shift, so a combination recorded from "<" comes
// back as Shift and Qt::Key_Comma.
std::optional<QKeyCombination> KeyCombo::qtKeyCombination() const
{
    const KeyRow *row = rowForCode(keyCode);
    if (!row)
        return std::nullopt;
    return QKeyCombination(qtModifiers(), row->qtKey);
}

std::optional<KeyCombo> KeyCombo::fromQt(QKeyCombination combination)
{
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    Qt::Key key = combination.key();
    // Ctrl+Shift+"<" becomes the comma key here, is stored as code 43 with commandBit and
    // shiftBit, and displays as "Ctrl+Shift+,". Shift itself stays in the modifiers. Without Shift
    // the key is looked up as reported, so a layout that types "<" directly finds no row.
    if (modifiers & Qt::ShiftModifier) {
        for (const ShiftedKey &shifted : shiftedKeys) {
            if (shifted.shifted == key) {
                key = shifted.base;
                break;
            }
        }
    }
    const KeyRow *row = rowForQtKey(key);
    if (!row)
        return std::nullopt;
    // Keypad digits and signs are other key positions than the main keys of the same
    // character; arrows may carry the keypad flag and stay the arrow keys.
    const bool arrow = row->code >= 123 && row->code <= 126;
    // Keypad 5 arrives as Qt::Key_5 plus the keypad flag; without this test it would be stored as
    // the main 5 key, code 23.
    if ((modifiers & Qt::KeypadModifier) && !arrow)
        return std::nullopt;
    return KeyCombo{row->code, carbonModifiers(modifiers)};
}

#include "moc_KeyCombo.cpp"
