#pragma once

#include "CorvaneStateA/CorvaneStateA.h"

#include <QtQml/qqmlregistration.h>

/// The first holder as a QML singleton, for the tests only: in the application the model owns
/// the holders, and the tests reach one as views reach the model's state.
class StateA : public CorvaneStateA
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using CorvaneStateA::CorvaneStateA;
};
