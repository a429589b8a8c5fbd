#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The generic card face's texts for QML (see CardFaceTexts): `module` is the module's raw
/// value, `inputs` an object of CardFaceInputs' fields read from the features (the view
/// CardFaceTexts builds it); `battery` is the system status' BatterySnapshot, an object of its
/// fields, or undefined. Stateless.
class CardFaceLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static QString value(const QString &module, const QVariant &inputs);
    Q_INVOKABLE [[nodiscard]] static QString detail(const QString &module, const QVariant &inputs);
    Q_INVOKABLE [[nodiscard]] static QString headerTitle(const QString &module);
    Q_INVOKABLE [[nodiscard]] static QString headerSymbol(const QString &module);
    /// The BatterySnapshot of an object of its fields (level, isCharging, isPluggedIn), as a
    /// test gives the system status feature's state its reading; undefined for none.
    Q_INVOKABLE [[nodiscard]] static QVariant battery(const QVariant &fields);
};
