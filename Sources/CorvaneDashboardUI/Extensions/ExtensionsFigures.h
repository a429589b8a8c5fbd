#pragma once

#include "CatalogueModuleGroup.h"
#include "ExtensionsCountTile.h"
#include "InstalledModuleRow.h"

#include "CorvaneCore/State/Features/ExtensionsState.h"
#include "CorvaneFeatures/Football/FootballState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Extensions page writes, worked out from its ExtensionsState: the installed rows in
/// the user's order, the summary counts, the catalogue of the modules not installed in its six
/// groups (the football cards with the followed league's logo from the football state) and, per
/// module, which of its actions are open. Recomputed on every change of either state.
class ExtensionsFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExtensionsState *state READ state WRITE setState NOTIFY stateChanged FINAL)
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

    [[nodiscard]] ExtensionsState *state() const { return m_state; }
    void setState(ExtensionsState *state);
    [[nodiscard]] FootballState *football() const { return m_football; }
    void setFootball(FootballState *football);

    [[nodiscard]] QList<InstalledModuleRow> installedRows() const;
    [[nodiscard]] QList<ExtensionsCountTile> summaryTiles() const;
    [[nodiscard]] QList<CatalogueModuleGroup> catalogueGroups() const;
    [[nodiscard]] bool allInstalled() const;

    /// How many columns of at least `minimum` points, 12 points apart, fit in `width`; one at least.
    Q_INVOKABLE [[nodiscard]] static int columns(qreal width, qreal minimum);

    /// The modules installed, each at its first place in the order.
    [[nodiscard]] QList<ModuleID> installedModules() const;
    /// The installed modules switched on, in the same order.
    [[nodiscard]] QList<ModuleID> visibleModules() const;
    /// The catalogue's group titles in the order the page shows them.
    [[nodiscard]] static QStringList groupOrder();

Q_SIGNALS:
    void stateChanged();
    void footballChanged();
    void changed();

private:
    QPointer<ExtensionsState> m_state;
    QList<QMetaObject::Connection> m_connections;
    QPointer<FootballState> m_football;
    QList<QMetaObject::Connection> m_footballConnections;
};
