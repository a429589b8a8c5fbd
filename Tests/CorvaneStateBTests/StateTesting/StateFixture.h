#pragma once

#include "CorvaneStateA/CorvaneStateA.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// Writes the values a QML test cannot build itself (lists of gadgets, gadgets) into a holder,
/// the way the model writes them.
class StateFixture : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// `count` quotes "S0", "S1", … priced 0, 1, ….
    Q_INVOKABLE static void setStockQuotes(CorvaneStateA *state, int count);
    /// An update to version "2.0" with release notes and no download address.
    Q_INVOKABLE static void setAppUpdate(CorvaneStateA *state);
};
