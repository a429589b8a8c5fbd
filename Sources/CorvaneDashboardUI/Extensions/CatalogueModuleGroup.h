#pragma once

#include "CatalogueModuleCard.h"

/// One group of the catalogue that still offers a module.
struct CatalogueModuleGroup {
    Q_GADGET
    QML_VALUE_TYPE(catalogueModuleGroup)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// The symbol of the group's first module.
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QList<CatalogueModuleCard> cards MEMBER cards CONSTANT FINAL)

public:
    QString title;
    QString symbol;
    QList<CatalogueModuleCard> cards;

    friend bool operator==(const CatalogueModuleGroup &, const CatalogueModuleGroup &) = default;
};

struct CatalogueModuleGroupSequence {
    Q_GADGET
    QML_FOREIGN(QList<CatalogueModuleGroup>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(CatalogueModuleGroup)
};
