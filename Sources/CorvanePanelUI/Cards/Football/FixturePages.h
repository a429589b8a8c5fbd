#pragma once

#include "CorvaneModels/Information/Fixture.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

/// The fixtures card's pages as a list model for its pager: the model's first 8 matches. A
/// refresh that brings the same matches in the same order updates the pages in place, so a
/// page stays on screen and its score can count to the new one; any other change of the
/// matches lays the pages out anew.
class FixturePages : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The model's fixtures, in its order.
    Q_PROPERTY(QList<Fixture> fixtures READ fixtures WRITE setFixtures NOTIFY fixturesChanged FINAL)
    /// How many pages there are.
    Q_PROPERTY(int count READ count NOTIFY fixturesChanged FINAL)

public:
    enum Role { MatchRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QList<Fixture> fixtures() const { return m_fixtures; }
    void setFixtures(const QList<Fixture> &fixtures);
    [[nodiscard]] const QList<Fixture> &pages() const { return m_pages; }
    [[nodiscard]] int count() const { return int(m_pages.size()); }
    /// The match on page `page`; one with nothing set for no such page.
    Q_INVOKABLE [[nodiscard]] Fixture at(int page) const;
    /// The id of the match on page `page`; empty for no such page.
    Q_INVOKABLE [[nodiscard]] QString idAt(int page) const;
    /// FixturesLogic::keptPage() of these pages.
    Q_INVOKABLE [[nodiscard]] int keptPage(const QString &shownID) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void fixturesChanged();

private:
    QList<Fixture> m_fixtures;
    QList<Fixture> m_pages;
};
