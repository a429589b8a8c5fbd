/*
 * Prepares the text forms of a row and of a query up front, then scores one against the other with
 * plain substring and prefix tests: no match, or 0 to 2, lower being better.
 */
#include "DashboardSearchMatcher.h"

#include <algorithm>

// The later members read `entry`, not the moved-from `row`, so `entry` has to stay the first
// member declared.
PreparedSearchEntry::PreparedSearchEntry(DashboardSearchEntry row)
    : entry(std::move(row))
    , foldedTitle(DashboardSearchText::folded(entry.title))
    , foldedText(DashboardSearchText::folded(QString(entry.title + u' ' + entry.location + u' ' + entry.keywords)))
    , lowerTitle(entry.title.toLower())
    , composedTitle(entry.title.normalized(QString::NormalizationForm_C))
{
}

DashboardSearchMatcher::DashboardSearchMatcher(QStringView query)
    : m_terms(DashboardSearchText::foldedTerms(query))
    , m_lowerQuery(query.toString().toLower())
{
}

std::optional<int> DashboardSearchMatcher::score(const PreparedSearchEntry &row) const
{
    if (m_terms.isEmpty())
        return std::nullopt;
    const auto inText = [&row](const QString &term) { return row.foldedText.contains(term); };
    if (!std::ranges::all_of(m_terms, inText))
        return std::nullopt;
    // The prefix test only lower-cases: an accented query is no prefix of a plain title.
    if (row.lowerTitle.startsWith(m_lowerQuery))
        return 0;
    const auto inTitle = [&row](const QString &term) { return row.foldedTitle.contains(term); };
    // For the title "Menu bar", "bar menu" gives 1; "menu clock" gives 2, as "clock" is only among
    // its keywords.
    return std::ranges::all_of(m_terms, inTitle) ? 1 : 2;
}
