#pragma once

#include "CatalogueModuleGroup.h"
#include "ExtensionsCountTile.h"
#include "InstalledModuleRow.h"

#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/Football/FootballState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Extensions page writes, worked out from the module catalogue: the installed rows in
/// the user's order, the summary counts, the catalogue of the modules not installed in its six
/// groups (the football cards with the followed league's logo from the football state) and, per
/// module, which of its actions are open. Recomputed on every change of either state.
class ExtensionsFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ModuleCatalogueFeature *catalogue READ catalogue WRITE setCatalogue NOTIFY catalogueChanged FINAL)
    Q_PROPERTY(FootballState *football READ football WRITE setFootball NOTIFY footballChanged FINAL)
    /// One per installed module, in the user's order.
    Q_PROPERTY(QList<InstalledModuleRow> installedRows READ installedRows NOTIFY changed FINAL)
    /// Visible, installed, visible bands.
    Q_PROPERTY(QList<ExtensionsCountTile> summaryTiles READ summaryTiles NOTIFY changed FINAL)
    /// The groups that still offer a module, in their fixed order.
    Q_PROPERTY(QList<CatalogueModuleGroup> catalogueGroups READ catalogueGroups NOTIFY changed FINAL)
    /// Every catalogue module is installed: the catalogue shows its empty state.
    Q_PROPERTY(bool allInstalled READ allInstalled NOTIFY changed FINAL)

public:
    explicit ExtensionsFigures(QObject *parent = nullptr);

    [[nodiscard]] ModuleCatalogueFeature *catalogue() const { return m_catalogue; }
    void setCatalogue(ModuleCatalogueFeature *catalogue);
    [[nodiscard]] FootballState *football() const { return m_football; }
    void setFootball(FootballState *football);

    [[nodiscard]] QList<InstalledModuleRow> installedRows() const;
    [[nodiscard]] QList<ExtensionsCountTile> summaryTiles() const;
    [[nodiscard]] QList<CatalogueModuleGroup> catalogueGroups() const;
    [[nodiscard]] bool allInstalled() const;

    /// How many columns of at least `minimum` points, 12 points apart, fit in `width`; one at least.
    Q_INVOKABLE [[nodiscard]] static int columns(qreal width, qreal minimum);

    /// The catalogue's installed modules; none without a catalogue.
    [[nodiscard]] QList<ModuleID> installedModules() const;
    /// The catalogue's visible modules; none without a catalogue.
    [[nodiscard]] QList<ModuleID> visibleModules() const;
    /// The catalogue's group titles in the order the page shows them.
    [[nodiscard]] static QStringList groupOrder();
    /// The status line of a row whose module is shown: where the module shows.
    [[nodiscard]] static QString activeStatus(ModuleID module);

Q_SIGNALS:
    void catalogueChanged();
    void footballChanged();
    void changed();

private:
    QPointer<ModuleCatalogueFeature> m_catalogue;
    QList<QMetaObject::Connection> m_connections;
    QPointer<FootballState> m_football;
    QList<QMetaObject::Connection> m_footballConnections;
};
