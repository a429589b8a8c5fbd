#pragma once

#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One module of the catalogue that is not installed, offered with its install button.
struct CatalogueModuleCard {
    Q_GADGET
    QML_VALUE_TYPE(catalogueModuleCard)
    /// A Module.ID, as a number: an enumeration property of a value type does not reach compiled
    /// bindings.
    Q_PROPERTY(int module READ moduleNumber CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString description MEMBER description CONSTANT FINAL)
    /// The league's picture for the league table; empty otherwise.
    Q_PROPERTY(QString logo MEMBER logo CONSTANT FINAL)

public:
    [[nodiscard]] int moduleNumber() const { return static_cast<int>(module); }

    Module::ID module = Module::ID::None;
    QString title;
    QString symbol;
    QString description;
    QString logo;

    friend bool operator==(const CatalogueModuleCard &, const CatalogueModuleCard &) = default;
};

struct CatalogueModuleCardSequence {
    Q_GADGET
    QML_FOREIGN(QList<CatalogueModuleCard>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(CatalogueModuleCard)
};
