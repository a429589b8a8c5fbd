#pragma once

// The QML module Corvane.State holds both state holders; the first is built in a library of
// its own, so its types are registered here.
#include "CorvaneStateA/CorvaneStateA.h"
#include "CorvaneStateA/Qml/ValueListModel.h"

#include <QtQml/qqml.h>

struct ForeignCorvaneStateA {
    Q_GADGET
    QML_FOREIGN(CorvaneStateA)
    QML_NAMED_ELEMENT(CorvaneStateA)
    QML_UNCREATABLE("The model owns its state holders.")
};

struct ForeignValueListModel {
    Q_GADGET
    QML_FOREIGN(ValueListModel)
    QML_NAMED_ELEMENT(ValueListModel)
    QML_UNCREATABLE("A state holder owns each of its list models.")
};
