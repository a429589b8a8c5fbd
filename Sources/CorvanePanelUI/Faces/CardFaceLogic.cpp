/*
 * Turns loosely typed QML values into the structs that CardFaceTexts works on, and a module's raw
 * value into a ModuleID, then lets CardFaceTexts or the catalogue give the text. value() and
 * detail() take the same path: faceInputsOf() reads the fields by name and leaves the nested
 * battery to faceBatteryOf(). A raw value that names no module gives an empty string.
 */
#include "CardFaceLogic.h"

#include "CardFaceTexts.h"

#include <QtCore/QVariantMap>
#include <QtQml/QJSValue>

using namespace Qt::StringLiterals;

namespace {

// A script object can arrive wrapped in a QJSValue, so it is unwrapped before its type is tested.
// Anything that is still not a map yields an empty one, which callers read as no fields.
QVariantMap faceFieldsOf(QVariant value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    return value.metaType() == QMetaType::fromType<QVariantMap>() ? value.toMap() : QVariantMap();
}

// The typed forms are tried before the map of fields. An empty object means no battery, but one
// field is enough for a reading: an object with only isCharging gives a battery at level 0.
std::optional<BatterySnapshot> faceBatteryOf(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<BatterySnapshot>())
        return value.value<BatterySnapshot>();
    if (value.metaType() == QMetaType::fromType<std::optional<BatterySnapshot>>())
        return value.value<std::optional<BatterySnapshot>>();
    const QVariantMap fields = faceFieldsOf(value);
    if (fields.isEmpty())
        return std::nullopt;
    BatterySnapshot battery;
    // The number is read as a double and the cast drops its fraction, so 79.9 becomes 79.
    battery.level = static_cast<qint64>(fields.value(u"level"_s).toDouble());
    battery.isCharging = fields.value(u"isCharging"_s).toBool();
    battery.isPluggedIn = fields.value(u"isPluggedIn"_s).toBool();
    return battery;
}

CardFaceInputs faceInputsOf(const QVariant &value)
{
    // A field that is absent reads as an empty string, false or 0, the same as the defaults of
    // CardFaceInputs.
    const QVariantMap fields = faceFieldsOf(value);
    CardFaceInputs inputs;
    inputs.battery = faceBatteryOf(fields.value(u"battery"_s));
    inputs.storageText = fields.value(u"storageText"_s).toString();
    inputs.memoryText = fields.value(u"memoryText"_s).toString();
    inputs.memoryAsPercent = fields.value(u"memoryAsPercent"_s).toBool();
    inputs.isKeyboardLocked = fields.value(u"isKeyboardLocked"_s).toBool();
    inputs.keyboardLockRemaining = fields.value(u"keyboardLockRemaining"_s).toDouble();
    inputs.keyboardLockDuration = fields.value(u"keyboardLockDuration"_s).toDouble();
    inputs.currentLyric = fields.value(u"currentLyric"_s).toString();
    inputs.lyricCount = static_cast<qsizetype>(fields.value(u"lyricCount"_s).toDouble());
    return inputs;
}

} // namespace

QVariant CardFaceLogic::battery(const QVariant &fields)
{
    const std::optional<BatterySnapshot> battery = faceBatteryOf(fields);
    // An invalid QVariant reaches QML as undefined.
    return battery ? QVariant::fromValue(*battery) : QVariant();
}

QString CardFaceLogic::value(const QString &module, const QVariant &inputs)
{
    const std::optional<ModuleID> id = fromRaw<ModuleID>(module);
    return id ? CardFaceTexts::value(*id, faceInputsOf(inputs)) : QString();
}

QString CardFaceLogic::detail(const QString &module, const QVariant &inputs)
{
    const std::optional<ModuleID> id = fromRaw<ModuleID>(module);
    return id ? CardFaceTexts::detail(*id, faceInputsOf(inputs)) : QString();
}

QString CardFaceLogic::headerTitle(const QString &module)
{
    const std::optional<ModuleID> id = fromRaw<ModuleID>(module);
    return id ? CardFaceTexts::headerTitle(*id) : QString();
}

QString CardFaceLogic::headerSymbol(const QString &module)
{
    const std::optional<ModuleID> id = fromRaw<ModuleID>(module);
    return id ? ModuleCatalog::symbol(*id) : QString();
}
