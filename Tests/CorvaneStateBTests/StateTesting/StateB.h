#pragma once

#include "CorvaneStateB/CorvaneStateB.h"

#include <QtQml/qqmlregistration.h>

/// The second holder as a QML singleton, for the tests only (see StateA).
class StateB : public CorvaneStateB
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using CorvaneStateB::CorvaneStateB;
};
