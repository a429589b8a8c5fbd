// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneModels/Input/KeyCombo.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

// Lets QCOMPARE print a combination as code/modifiers, such as 49/768. Qt Test finds the overload
// through the namespace of KeyCombo, so it stays outside KeyComboTest. It frees the text with
// delete[], which is why qstrdup makes the copy.
char *toString(const KeyCombo &combo)
{
    return qstrdup(QByteArray::number(combo.keyCode) + '/' + QByteArray::number(combo.modifiers));
}

// Needed separately for optional results; the type inside the optional makes the global namespace
// part of the lookup here too.
char *toString(const std::optional<KeyCombo> &combo)
{
    return combo ? toString(*combo) : qstrdup("(nothing)");
}

namespace KeyComboTest {

namespace {

// The modifier bits as they are stored, repeated here so that a changed constant in the
// implementation is noticed. They are separate bits and combine with |: command and shift are 256
// + 512 = 768.
constexpr quint32 command = 0x100;
constexpr quint32 shift = 0x200;
constexpr quint32 option = 0x800;
constexpr quint32 control = 0x1000;

// One row of the expected table, tying a stored key code to its display name and its Qt key.
struct ExpectedKey {
    quint32 code;
    const char *name;
    Qt::Key qtKey;
};

// Every key of the table, written out independently of the implementation.
const ExpectedKey expectedKeys[] = {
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
    {122, "F1", Qt::Key_F1}, {120, "F2", Qt::Key_F2}, {99, "F3", Qt::Key_F3}, {118, "F4", Qt::Key_F4},
    {96, "F5", Qt::Key_F5}, {97, "F6", Qt::Key_F6}, {98, "F7", Qt::Key_F7}, {100, "F8", Qt::Key_F8},
    {101, "F9", Qt::Key_F9}, {109, "F10", Qt::Key_F10}, {103, "F11", Qt::Key_F11},
    {111, "F12", Qt::Key_F12},
    {123, "Left", Qt::Key_Left}, {124, "Right", Qt::Key_Right}, {125, "Down", Qt::Key_Down},
    {126, "Up", Qt::Key_Up},
};

} // namespace

class tst_KeyCombo : public QObject
{
    Q_OBJECT

private slots:
    void everyKey_data();
    void everyKey();
    void keyOutsideTheTable();
    void displayString_data();
    void displayString();
    void carbonModifiers_data();
    void carbonModifiers();
    void qtModifiersIgnoreUnknownBits();
    void fromQt_data();
    void fromQt();
    void defaults();
    void storedForm();
    void decodeFailures_data();
    void decodeFailures();
};

void tst_KeyCombo::everyKey_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("qtKey");
    // The tag joins code and name, for example "49 Space", so a failure names the key. The Qt key
    // travels as an int to match its column.
    for (const ExpectedKey &key : expectedKeys)
        QTest::addRow("%u %s", key.code, key.name) << key.code << QString::fromUtf8(key.name) << int(key.qtKey);
}

void tst_KeyCombo::everyKey()
{
    QFETCH(quint32, code);
    QFETCH(QString, name);
    QFETCH(int, qtKey);

    QCOMPARE(KeyCombo::keyName(code), name);
    // Without modifiers the display text is the key name alone, with no leading plus sign.
    const KeyCombo bare{code, 0};
    QCOMPARE(bare.displayString(), name);

    // Registering and recording agree: the Qt key of a code records as that code again.
    const std::optional<QKeyCombination> qt = KeyCombo{code, command | option}.qtKeyCombination();
    // Guards the dereferences that follow; a code of the table must have a Qt key.
    QVERIFY(qt);
    QCOMPARE(int(qt->key()), qtKey);
    // The command bit becomes Ctrl and the option bit becomes Alt.
    QCOMPARE(qt->keyboardModifiers(), Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(KeyCombo::fromQt(*qt), (KeyCombo{code, command | option}));
}

void tst_KeyCombo::keyOutsideTheTable()
{
    // Fixes the size of the expected table, so a row can't be lost unnoticed.
    QCOMPARE(std::size(expectedKeys), std::size_t(68));
    // These codes lie in gaps of the table or beyond its end, the last being the largest 32-bit
    // value. They still get a readable name, such as "Key 10", but no Qt combination, so a caller
    // has to handle the empty optional.
    for (quint32 code : {10u, 52u, 105u, 127u, 4294967295u}) {
        QCOMPARE(KeyCombo::keyName(code), u"Key %1"_s.arg(code));
        QVERIFY(!(KeyCombo{code, command}.qtKeyCombination()));
    }
    QCOMPARE((KeyCombo{105, shift}).displayString(), u"Shift+Key 105"_s);
}

void tst_KeyCombo::displayString_data()
{
    QTest::addColumn<KeyCombo>("combo");
    QTest::addColumn<QString>("text");

    QTest::newRow("toggle default") << KeyCombo{49, command | shift} << u"Ctrl+Shift+Space"_s;
    QTest::newRow("search default") << KeyCombo{43, command | shift} << u"Ctrl+Shift+,"_s;
    // The text follows a fixed order, Ctrl, Alt, Shift, Super, since the combined bits hold no
    // order of their own.
    QTest::newRow("all four modifiers, fixed order")
        << KeyCombo{0, shift | control | command | option} << u"Ctrl+Alt+Shift+Super+A"_s;
    // The names cross over: the control bit shows as Super, because Ctrl already stands for the
    // command bit.
    QTest::newRow("control bit is Super") << KeyCombo{123, control} << u"Super+Left"_s;
    QTest::newRow("option bit is Alt") << KeyCombo{36, option} << u"Alt+Return"_s;
    QTest::newRow("no modifiers: the key alone") << KeyCombo{53, 0} << u"Esc"_s;
    QTest::newRow("unknown bit 1 is invisible") << KeyCombo{0, 1} << u"A"_s;
    // Of these bits only 0x200 is one of the four, so the text has Shift and nothing else.
    QTest::newRow("unknown bits beside known ones") << KeyCombo{122, 0xFFFF'0000 | shift} << u"Shift+F1"_s;
}

void tst_KeyCombo::displayString()
{
    QFETCH(KeyCombo, combo);
    QFETCH(QString, text);
    QCOMPARE(combo.displayString(), text);
}

void tst_KeyCombo::carbonModifiers_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("qt");
    QTest::addColumn<quint32>("bits");

    QTest::newRow("none") << Qt::KeyboardModifiers() << 0u;
    // The keypad and group switch flags have no stored bit and vanish in the conversion.
    QTest::newRow("keypad only") << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0u;
    QTest::newRow("group switch only") << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << 0u;
    QTest::newRow("Ctrl is command") << Qt::KeyboardModifiers(Qt::ControlModifier) << 256u;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 512u;
    QTest::newRow("Alt is option") << Qt::KeyboardModifiers(Qt::AltModifier) << 2048u;
    QTest::newRow("Super is control") << Qt::KeyboardModifiers(Qt::MetaModifier) << 4096u;
    QTest::newRow("Ctrl and Alt") << (Qt::ControlModifier | Qt::AltModifier) << 2304u;
    // The sum of the four bits: 256 + 512 + 2048 + 4096 = 6912; the keypad flag adds nothing.
    QTest::newRow("all four and keypad")
        << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier)
        << 6912u;
}

void tst_KeyCombo::carbonModifiers()
{
    QFETCH(Qt::KeyboardModifiers, qt);
    QFETCH(quint32, bits);

    QCOMPARE(KeyCombo::carbonModifiers(qt), bits);
    // Back again, without the flags that carry no bit.
    QCOMPARE((KeyCombo{0, bits}).qtModifiers(), qt & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier));
}

void tst_KeyCombo::qtModifiersIgnoreUnknownBits()
{
    // With each of the 32 bits set, exactly the four known flags come out; passing the others
    // through could set Qt flags nobody pressed.
    QCOMPARE((KeyCombo{0, 0xFFFF'FFFF}).qtModifiers(),
             Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    QCOMPARE((KeyCombo{0, 1}).qtModifiers(), Qt::KeyboardModifiers());
}

void tst_KeyCombo::fromQt_data()
{
    QTest::addColumn<QKeyCombination>("event");
    QTest::addColumn<std::optional<KeyCombo>>("expected");

    // Returns an optional so that the streamed value has the type of the expected column; nothing
    // is the same type without a value.
    const auto combo = [](quint32 code, quint32 bits) { return std::optional<KeyCombo>(KeyCombo{code, bits}); };
    const std::optional<KeyCombo> nothing;

    QTest::newRow("Ctrl+Shift+Space") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Space)
                                      << combo(49, command | shift);
    // With Shift held, Qt reports the symbol typed, not the key: comma arrives as Key_Less. It has
    // to map back to code 43, or the recorded combination would differ from the stored one for the
    // same key.
    QTest::newRow("Ctrl+Shift+comma arrives as <")
        << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Less) << combo(43, command | shift);
    QTest::newRow("Shift+1 arrives as !") << (Qt::ShiftModifier | Qt::Key_Exclam) << combo(18, shift);
    QTest::newRow("Shift+grave arrives as ~") << (Qt::MetaModifier | Qt::ShiftModifier | Qt::Key_AsciiTilde)
                                              << combo(50, control | shift);
    // Qt has a key of its own for Shift+Tab; it maps to the code of Tab, and the shift bit stays
    // set.
    QTest::newRow("Shift+Tab arrives as Backtab") << (Qt::ShiftModifier | Qt::Key_Backtab) << combo(48, shift);
    // The shifted symbols are accepted only together with Shift; on its own, Key_Exclam has no
    // code.
    QTest::newRow("! without Shift is no known key") << (Qt::ControlModifier | Qt::Key_Exclam) << nothing;
    // Key_1 is in the table, but the keypad flag marks a different physical key, so recording it
    // as code 18 would be wrong.
    QTest::newRow("keypad digit") << (Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_1) << nothing;
    QTest::newRow("keypad Enter") << (Qt::KeypadModifier | Qt::Key_Enter) << nothing;
    // Arrows are the exception: the keypad flag is ignored for them, and only the Alt bit, 2048,
    // is kept.
    QTest::newRow("arrow with keypad flag") << (Qt::KeypadModifier | Qt::AltModifier | Qt::Key_Up)
                                            << combo(126, option);
    QTest::newRow("a modifier key alone") << (Qt::ControlModifier | Qt::Key_Control) << nothing;
    // Delete is not Backspace, code 51, and has no entry of its own.
    QTest::newRow("forward delete") << QKeyCombination(Qt::Key_Delete) << nothing;
    QTest::newRow("unknown key") << QKeyCombination(Qt::Key_unknown) << nothing;
}

void tst_KeyCombo::fromQt()
{
    QFETCH(QKeyCombination, event);
    QFETCH(std::optional<KeyCombo>, expected);
    QCOMPARE(KeyCombo::fromQt(event), expected);
}

void tst_KeyCombo::defaults()
{
    // Written as plain numbers, 768 being 256 + 512, to fix the values independently of the
    // constants above.
    QCOMPARE(KeyCombo::defaultToggle, (KeyCombo{49, 768}));
    QCOMPARE(KeyCombo::defaultSearch, (KeyCombo{43, 768}));
    QCOMPARE(KeyCombo::defaultToggle.qtKeyCombination(),
             std::optional(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Space));
    QCOMPARE(KeyCombo::defaultSearch.qtKeyCombination(),
             std::optional(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Comma));
}

void tst_KeyCombo::storedForm()
{
    // Compared byte for byte, so the order of the members and the lack of spaces are part of the
    // stored form.
    QCOMPARE(Json::encodeBytes(KeyCombo::defaultToggle), QByteArrayLiteral(R"({"keyCode":49,"modifiers":768})"));

    // A bit outside the four is kept, stored and compared.
    const KeyCombo odd{0, command | 1};
    QVERIFY(odd != (KeyCombo{0, command}));
    // 256 + 1 = 257: the unknown bit is hidden in the display text but isn't masked off when
    // stored.
    QCOMPARE(Json::encodeBytes(odd), QByteArrayLiteral(R"({"keyCode":0,"modifiers":257})"));
    QCOMPARE(Json::decodeBytes<KeyCombo>(Json::encodeBytes(odd)).valueOr({}), odd);

    // Both members use the full unsigned 32-bit range and must come back without turning negative
    // or losing digits.
    const KeyCombo largest{4294967295u, 4294967295u};
    QCOMPARE(Json::decodeBytes<KeyCombo>(Json::encodeBytes(largest)).valueOr({}), largest);

    // Members in any order, extra members ignored.
    const Json::Result<KeyCombo> extra =
        Json::decodeBytes<KeyCombo>(R"({"modifiers":512,"label":"x","keyCode":43})");
    QVERIFY(extra);
    QCOMPARE(*extra, (KeyCombo{43, 512}));
}

void tst_KeyCombo::decodeFailures_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<Json::DecodeError::Kind>("kind");

    using Kind = Json::DecodeError::Kind;
    // The error kinds are distinct: a missing member is keyNotFound, a null one valueNotFound, and
    // a value of the wrong JSON type typeMismatch. A number that doesn't fit the member is
    // dataCorrupted.
    QTest::newRow("no modifiers") << QByteArray(R"({"keyCode":49})") << Kind::keyNotFound;
    QTest::newRow("no key code") << QByteArray(R"({"modifiers":768})") << Kind::keyNotFound;
    QTest::newRow("null modifiers") << QByteArray(R"({"keyCode":49,"modifiers":null})") << Kind::valueNotFound;
    QTest::newRow("key code as text") << QByteArray(R"({"keyCode":"49","modifiers":768})") << Kind::typeMismatch;
    QTest::newRow("negative key code") << QByteArray(R"({"keyCode":-1,"modifiers":768})") << Kind::dataCorrupted;
    // 4294967296 is 2^32, one more than a quint32 can hold; it must fail rather than wrap round to
    // 0.
    QTest::newRow("modifiers beyond 32 bits")
        << QByteArray(R"({"keyCode":49,"modifiers":4294967296})") << Kind::dataCorrupted;
    QTest::newRow("fractional key code") << QByteArray(R"({"keyCode":49.5,"modifiers":768})") << Kind::dataCorrupted;
    QTest::newRow("an array") << QByteArray("[49,768]") << Kind::typeMismatch;
    // Broken syntax reports the same kind as a number out of range, so the kind alone doesn't tell
    // these two apart.
    QTest::newRow("not JSON") << QByteArray("{keyCode:49") << Kind::dataCorrupted;
}

void tst_KeyCombo::decodeFailures()
{
    QFETCH(QByteArray, stored);
    QFETCH(Json::DecodeError::Kind, kind);

    const Json::Result<KeyCombo> decoded = Json::decodeBytes<KeyCombo>(stored);
    // Checked before error() is read, which is meaningful only for a failed decode.
    QVERIFY(!decoded);
    QCOMPARE(decoded.error().kind, kind);
    // The caller's fallback is the default, whole.
    QCOMPARE(decoded.valueOr(KeyCombo::defaultToggle), KeyCombo::defaultToggle);
}

} // namespace KeyComboTest

// A core application without a display is enough, as the tests only build key combinations and
// never receive events.
QTEST_GUILESS_MAIN(KeyComboTest::tst_KeyCombo)
#include "tst_KeyCombo.moc"
