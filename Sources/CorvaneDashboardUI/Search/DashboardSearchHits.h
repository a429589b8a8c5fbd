/*
 * Declares a list model that holds its own list of ranked hits: C++ reads them back in full
 * through `hits`, destinations included, while QML sees a count and four named text roles.
 */
#pragma once

#include "DashboardSearchEntry.h"

#include <QtCore/QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The ranked hits of the settings search, as the results list shows them. Replaced whole on
/// every keystroke.
class DashboardSearchHits : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Dashboard's navigation owns the search hits.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    // Starts above Qt::UserRole, clear of Qt's own roles.
    enum Role { TitleRole = Qt::UserRole + 1, LocationRole, SymbolRole, IdentityRole };

    explicit DashboardSearchHits(QObject *parent = nullptr);

    [[nodiscard]] int count() const { return int(m_hits.size()); }
    // The reference follows the model's list, so the next `setHits` that changes the hits replaces
    // what it shows.
    [[nodiscard]] const QList<DashboardSearchEntry> &hits() const { return m_hits; }
    void setHits(QList<DashboardSearchEntry> hits);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<DashboardSearchEntry> m_hits;
};
