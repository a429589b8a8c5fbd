#pragma once

#include "CorvaneModels/Home/TVRemoteState.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>

/// Builds the TV remote's state value for the Quick Tests, which cannot make gadgets.
class TVRemoteFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A state from { host, status: { isOn, volume, maxVolume, muted }, modelName, apps:
    /// [[title, uri]…], keys: { name: code }, error }; what is left out keeps its initial value.
    Q_INVOKABLE static QVariant state(const QVariantMap &fields)
    {
        TVRemoteState state;
        state.host = fields.value(QStringLiteral("host")).toString();
        if (const QVariant status = fields.value(QStringLiteral("status")); status.isValid() && !status.isNull()) {
            const QVariantMap values = status.toMap();
            TVStatus read;
            read.isOn = values.value(QStringLiteral("isOn")).toBool();
            if (values.contains(QStringLiteral("volume")))
                read.volume = values.value(QStringLiteral("volume")).toInt();
            read.maxVolume = values.value(QStringLiteral("maxVolume"), 100).toInt();
            read.muted = values.value(QStringLiteral("muted")).toBool();
            state.status = read;
        }
        if (const QVariant name = fields.value(QStringLiteral("modelName")); name.isValid() && !name.isNull())
            state.modelName = name.toString();
        for (const QVariant &app : fields.value(QStringLiteral("apps")).toList())
            state.apps.append(TVApp{app.toList().value(0).toString(), app.toList().value(1).toString()});
        const QVariantMap keys = fields.value(QStringLiteral("keys")).toMap();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            state.keys.insert(it.key(), it.value().toString());
        if (const QVariant error = fields.value(QStringLiteral("error")); error.isValid() && !error.isNull())
            state.error = error.toString();
        return QVariant::fromValue(state);
    }
};
