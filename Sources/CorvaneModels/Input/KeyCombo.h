#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>
#include <QtCore/QKeyCombination>
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"

#include <optional>
#include <tuple>

/// One global keyboard shortcut: a key position code and modifier bits, its stored form. The
/// bits are named Command, Shift, Option and Control; on the desktop they stand for Ctrl, Shift,
/// Alt and Super.
struct KeyCombo {
    Q_GADGET
    QML_VALUE_TYPE(keyCombo)
    Q_PROPERTY(double keyCode READ qmlKeyCode CONSTANT FINAL)
    Q_PROPERTY(double modifiers READ qmlModifiers CONSTANT FINAL)
    Q_PROPERTY(QString displayString READ displayString CONSTANT FINAL)

    [[nodiscard]] double qmlKeyCode() const { return QmlValue::toQml(keyCode); }
    [[nodiscard]] double qmlModifiers() const { return QmlValue::toQml(modifiers); }

public:
    /// Modifier bits of `modifiers`; other bits carry no meaning but are kept and compared.
    static constexpr quint32 commandBit = 0x100; ///< Ctrl here
    static constexpr quint32 shiftBit = 0x200;
    static constexpr quint32 optionBit = 0x800; ///< Alt here
    static constexpr quint32 controlBit = 0x1000; ///< Super here

    quint32 keyCode = 0; ///< position code of the key (49 Space, 43 comma, 53 Escape)
    quint32 modifiers = 0;

    /// Ctrl+Shift+Space: toggles the notch panel.
    static const KeyCombo defaultToggle;
    /// Ctrl+Shift+comma: opens search.
    static const KeyCombo defaultSearch;

    /// Linux form: modifiers in the order Ctrl, Alt, Shift, Super, then the key, joined by "+"
    /// ("Ctrl+Shift+Space"); a bare key when no modifier is set.
    [[nodiscard]] QString displayString() const;
    /// The shown name of one key ("A", ",", "Space", "F5", "Left"); "Key 105" for a code
    /// outside the table.
    [[nodiscard]] static QString keyName(quint32 keyCode);

    /// The modifier bits of a key event's modifiers; keypad and group-switch flags add nothing.
    [[nodiscard]] static quint32 carbonModifiers(Qt::KeyboardModifiers modifiers);
    /// The Qt modifiers the four known bits stand for.
    [[nodiscard]] Qt::KeyboardModifiers qtModifiers() const;
    /// The Qt key and modifiers to register; nothing for a key code outside the table.
    [[nodiscard]] std::optional<QKeyCombination> qtKeyCombination() const;
    /// The combination a recorded key event stands for; nothing for a key outside the table.
    /// With Shift held, the shifted characters of a US layout ("<" for comma) name their key;
    /// keypad keys other than the arrows give nothing.
    [[nodiscard]] static std::optional<KeyCombo> fromQt(QKeyCombination combination);

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("keyCode", &KeyCombo::keyCode),
                          Json::field("modifiers", &KeyCombo::modifiers)};
    }

    friend bool operator==(const KeyCombo &, const KeyCombo &) = default;
};

inline constexpr KeyCombo KeyCombo::defaultToggle{49, commandBit | shiftBit};
inline constexpr KeyCombo KeyCombo::defaultSearch{43, commandBit | shiftBit};
