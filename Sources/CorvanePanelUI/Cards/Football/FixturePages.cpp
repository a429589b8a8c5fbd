#include "FixturePages.h"

#include "FixturesLogic.h"

#include <algorithm>

namespace {

bool sameMatches(const QList<Fixture> &before, const QList<Fixture> &after)
{
    return std::equal(before.cbegin(), before.cend(), after.cbegin(), after.cend(),
                      [](const Fixture &a, const Fixture &b) { return a.id() == b.id(); });
}

} // namespace

void FixturePages::setFixtures(const QList<Fixture> &fixtures)
{
    if (fixtures == m_fixtures)
        return;
    m_fixtures = fixtures;
    const QList<Fixture> pages = FixturesLogic::pages(fixtures);
    if (!sameMatches(m_pages, pages)) {
        beginResetModel();
        m_pages = pages;
        endResetModel();
    } else {
        for (qsizetype row = 0; row < pages.size(); ++row) {
            if (pages.at(row) == m_pages.at(row))
                continue;
            m_pages[row] = pages.at(row);
            const QModelIndex changed = index(int(row));
            Q_EMIT dataChanged(changed, changed, {MatchRole});
        }
    }
    Q_EMIT fixturesChanged();
}

Fixture FixturePages::at(int page) const
{
    return page >= 0 && page < m_pages.size() ? m_pages.at(page) : Fixture();
}

QString FixturePages::idAt(int page) const
{
    return page >= 0 && page < m_pages.size() ? m_pages.at(page).id() : QString();
}

int FixturePages::keptPage(const QString &shownID) const
{
    return FixturesLogic::keptPage(m_pages, shownID);
}

int FixturePages::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant FixturePages::data(const QModelIndex &index, int role) const
{
    if (role != MatchRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(m_pages.at(index.row()));
}

QHash<int, QByteArray> FixturePages::roleNames() const
{
    return {{MatchRole, "match"}};
}

#include "moc_FixturePages.cpp"
