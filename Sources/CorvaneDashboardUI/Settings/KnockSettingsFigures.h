#pragma once

#include "CorvaneFeatures/Knock/KnockFeature.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the knock section shows, worked out from the knock feature's state, and its choices
/// handed back to the feature: the switch, the action chosen for each gesture among the menu's options
/// (the seven plain actions, then opening each catalogue module), the sensitivity and the
/// sensor's status line.
class KnockSettingsFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(KnockFeature *knock READ knock WRITE setKnock NOTIFY knockChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed FINAL)
    Q_PROPERTY(bool hardwareAvailable READ hardwareAvailable NOTIFY changed FINAL)
    // The lists of texts are spelt as lists, so that Qt 6.4's tools read them as list<string>.
    /// "Single Knock", "Double Knock", "Triple Knock".
    Q_PROPERTY(QList<QString> gestureTitles READ gestureTitles CONSTANT FINAL)
    /// The menu's options: titles and symbols, in menu order.
    Q_PROPERTY(QList<QString> actionTitles READ actionTitles CONSTANT FINAL)
    Q_PROPERTY(QList<QString> actionSymbols READ actionSymbols CONSTANT FINAL)
    /// The option chosen for each gesture, in gesture order; -1 for none of the options.
    Q_PROPERTY(QList<int> actionIndexes READ actionIndexes NOTIFY changed FINAL)
    /// "Low", "Medium", "High".
    Q_PROPERTY(QList<QString> sensitivityTitles READ sensitivityTitles CONSTANT FINAL)
    Q_PROPERTY(int sensitivityIndex READ sensitivityIndex NOTIFY changed FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] KnockFeature *knock() const { return m_knock; }
    void setKnock(KnockFeature *knock);

    [[nodiscard]] bool enabled() const;
    [[nodiscard]] bool hardwareAvailable() const;
    [[nodiscard]] static QStringList gestureTitles();
    [[nodiscard]] static QStringList actionTitles();
    [[nodiscard]] static QStringList actionSymbols();
    [[nodiscard]] QList<int> actionIndexes() const;
    [[nodiscard]] static QStringList sensitivityTitles();
    [[nodiscard]] int sensitivityIndex() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString statusSymbol() const;

    /// The menu's actions in order.
    [[nodiscard]] static QList<KnockAction> actionOptions();

    /// The switch: asks the feature to turn detection on or off.
    Q_INVOKABLE void setEnabled(bool on);
    /// Gives the gesture at `gesture` (0 single, 1 double, 2 triple) the option at `option`;
    /// places outside the lists change nothing.
    Q_INVOKABLE void chooseAction(int gesture, int option);
    Q_INVOKABLE void chooseSensitivity(int index);

Q_SIGNALS:
    void knockChanged();
    void changed();

private:
    QPointer<KnockFeature> m_knock;
    QList<QMetaObject::Connection> m_connections;
};
