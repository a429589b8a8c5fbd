#include "DesktopWidgetState.h"

void DesktopWidgetState::setFamily(Family family)
{
    if (m_family == family)
        return;
    m_family = family;
    emit familyChanged();
}

QList<int> DesktopWidgetState::families() const
{
    QList<int> values;
    values.reserve(m_families.size());
    for (const Family family : m_families)
        values.append(int(family));
    return values;
}

void DesktopWidgetState::setFamilies(const QList<Family> &families)
{
    if (m_families == families)
        return;
    m_families = families;
    emit familiesChanged();
}

void DesktopWidgetState::choose(Family family)
{
    if (m_families.contains(family))
        emit familyChosen(family);
}

void DesktopWidgetState::setProblem(const QString &problem)
{
    if (m_problem == problem)
        return;
    m_problem = problem;
    emit problemChanged();
}

QSize DesktopWidgetState::sizeOf(Family family)
{
    switch (family) {
    case Small:
        return {170, 170};
    case Medium:
        return {364, 170};
    case Large:
        return {364, 382};
    }
    return {170, 170};
}

void DesktopWidgetState::open(const QString &link)
{
    const QUrl url(link);
    // Only the program's own links leave a widget.
    if (url.scheme() != QLatin1StringView("corvane"))
        return;
    emit openRequested(url);
}

#include "moc_DesktopWidgetState.cpp"
