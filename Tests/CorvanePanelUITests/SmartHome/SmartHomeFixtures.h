/*
 * Turns a plain variant map into a TuyaState, so that QML tests and C++ tests describe their state
 * in the same form. QML goes through the invokable wrapper, which boxes the result in a QVariant,
 * while C++ tests call make() directly. No call keeps anything for the next one: each starts from
 * a new TuyaState. A missing key reads as false, zero, empty text or an empty list unless a
 * fallback is given where it is read.
 */
#pragma once

#include "CorvaneModels/Home/TuyaState.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds for the smart-home band's tests the state QML cannot make itself, from plain maps:
/// { connected, busy, stale, status, pinned, pending, runningScene,
///   devices: [{ id, name, online, category, uid, status: { code: true | 12 | "text" } }],
///   specs: { deviceID: [{ code, type, min, max, step, scale, unit, options }] },
///   scenes: [{ id, name, home }] }.
class SmartHomeFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE static QVariant state(const QVariantMap &fields) { return QVariant::fromValue(make(fields)); }

    static TuyaState make(const QVariantMap &fields)
    {
        TuyaState state;
        state.connected = fields.value(QStringLiteral("connected")).toBool();
        state.busy = fields.value(QStringLiteral("busy")).toBool();
        state.stale = fields.value(QStringLiteral("stale")).toBool();
        state.status = fields.value(QStringLiteral("status")).toString();
        state.pinned = fields.value(QStringLiteral("pinned")).toStringList();
        // The input names only the ids, so each pending device is entered with the value 1.
        for (const QString &id : fields.value(QStringLiteral("pending")).toStringList())
            state.pending.insert(id, 1);
        // Assigned only when the key is present, so a map without it keeps the state's own
        // default, which an empty text would replace.
        if (fields.contains(QStringLiteral("runningScene")))
            state.runningScene = fields.value(QStringLiteral("runningScene")).toString();
        for (const QVariant &entry : fields.value(QStringLiteral("devices")).toList()) {
            const QVariantMap device = entry.toMap();
            TuyaDevice made;
            made.id = device.value(QStringLiteral("id")).toString();
            // The id must be read first, because it stands in for a missing name: { id: "lamp" }
            // gives a device named "lamp".
            made.name = device.value(QStringLiteral("name"), made.id).toString();
            // Devices count as online unless the map says otherwise, so only offline cases need
            // the key.
            made.online = device.value(QStringLiteral("online"), true).toBool();
            made.category = device.value(QStringLiteral("category")).toString();
            if (device.contains(QStringLiteral("uid")))
                made.uid = device.value(QStringLiteral("uid")).toString();
            const QVariantMap status = device.value(QStringLiteral("status")).toMap();
            for (auto it = status.cbegin(); it != status.cend(); ++it)
                made.status.insert(it.key(), value(it.value()));
            state.devices.append(made);
        }
        const QVariantMap specs = fields.value(QStringLiteral("specs")).toMap();
        for (auto it = specs.cbegin(); it != specs.cend(); ++it) {
            TuyaSpec spec;
            // The list's order is kept in the spec, and tests rely on it when they look up
            // controls by position.
            for (const QVariant &entry : it.value().toList()) {
                const QVariantMap point = entry.toMap();
                TuyaFunction function;
                function.code = point.value(QStringLiteral("code")).toString();
                // A type text that fromRaw does not recognise, or a missing one, becomes
                // TuyaPointType::other instead of failing.
                function.type = fromRaw<TuyaPointType>(point.value(QStringLiteral("type")).toString()).value_or(TuyaPointType::other);
                function.min = point.value(QStringLiteral("min")).toLongLong();
                function.max = point.value(QStringLiteral("max")).toLongLong();
                // A missing step is 1, whereas missing min, max and scale are 0.
                function.step = point.value(QStringLiteral("step"), 1).toLongLong();
                function.scale = point.value(QStringLiteral("scale")).toLongLong();
                function.unit = point.value(QStringLiteral("unit")).toString();
                function.options = point.value(QStringLiteral("options")).toStringList();
                spec.functions.append(function);
            }
            state.specs.insert(it.key(), spec);
        }
        // A present but empty list is still assigned; only a missing key leaves the default.
        if (fields.contains(QStringLiteral("scenes"))) {
            QList<TuyaScene> scenes;
            for (const QVariant &entry : fields.value(QStringLiteral("scenes")).toList()) {
                const QVariantMap scene = entry.toMap();
                // Filled by position as id, name, home, so the order must match TuyaScene's
                // fields. Scenes without a home all share "h1".
                scenes.append({scene.value(QStringLiteral("id")).toString(), scene.value(QStringLiteral("name")).toString(),
                               scene.value(QStringLiteral("home"), QStringLiteral("h1")).toString()});
            }
            state.scenes = scenes;
        }
        return state;
    }

private:
    // Picks the kind of value from the variant's own type, not from its content: true becomes a
    // bool, the text "12" stays text and the number 12 an integer. Whatever is neither bool nor
    // string goes through toLongLong(), which gives 0 when it cannot convert.
    static TuyaValue value(const QVariant &value)
    {
        if (value.typeId() == QMetaType::Bool)
            return TuyaValue::fromBool(value.toBool());
        if (value.typeId() == QMetaType::QString)
            return TuyaValue::fromString(value.toString());
        return TuyaValue::fromInt(value.toLongLong());
    }
};
