#pragma once

#include "CorvaneCore/State/Features/ExtensionsState.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Extensions page writes, worked out from its ExtensionsState: the installed rows in
/// the user's order, the summary counts, the catalogue of the modules not installed in its six
/// groups and, per module, which of its actions are open. Recomputed on every change of the
/// state. Lists are arrays of plain objects, one per row, tile, group or card.
class ExtensionsFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExtensionsState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// {module, position, positionText, title, symbol, group, description, visible, status,
    /// switchLabel, actionsTip, upDisabled, downDisabled, removeDisabled}, one per installed
    /// module in the user's order; position counts from 1. Of the actions, the first module
    /// cannot go up, the last not down, and the only one cannot be removed.
    Q_PROPERTY(QVariantList installedRows READ installedRows NOTIFY changed FINAL)
    /// {symbol, title, value}: visible, installed, visible bands.
    Q_PROPERTY(QVariantList summaryTiles READ summaryTiles NOTIFY changed FINAL)
    /// {title, symbol, cards: [{module, title, symbol, description, logo}]}, the groups that
    /// still offer a module, in their fixed order; logo is the league's picture or empty.
    Q_PROPERTY(QVariantList catalogueGroups READ catalogueGroups NOTIFY changed FINAL)
    /// Every catalogue module is installed: the catalogue shows its empty state.
    Q_PROPERTY(bool allInstalled READ allInstalled NOTIFY changed FINAL)

public:
    explicit ExtensionsFigures(QObject *parent = nullptr);

    [[nodiscard]] ExtensionsState *state() const { return m_state; }
    void setState(ExtensionsState *state);

    [[nodiscard]] QVariantList installedRows() const;
    [[nodiscard]] QVariantList summaryTiles() const;
    [[nodiscard]] QVariantList catalogueGroups() const;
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
    void changed();

private:
    QPointer<ExtensionsState> m_state;
    QList<QMetaObject::Connection> m_connections;
};
