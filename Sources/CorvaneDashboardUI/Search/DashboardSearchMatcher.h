#pragma once

#include "DashboardSearchEntry.h"

/// A row with the text forms the search compares, worked out once.
struct PreparedSearchEntry {
    explicit PreparedSearchEntry(DashboardSearchEntry row);

    DashboardSearchEntry entry;
    QString foldedTitle;
    /// Title, location and keywords, space-separated, folded.
    QString foldedText;
    QString lowerTitle;
    /// The title canonically composed, for the title order.
    QString composedTitle;
};

/// One query, split and folded once, scored against prepared rows.
class DashboardSearchMatcher
{
public:
    explicit DashboardSearchMatcher(QStringView query);

    [[nodiscard]] bool isEmpty() const { return m_terms.isEmpty(); }
    [[nodiscard]] std::optional<int> score(const PreparedSearchEntry &row) const;

private:
    QStringList m_terms;
    QString m_lowerQuery;
};
