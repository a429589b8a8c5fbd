#pragma once

#include "DashboardSearchDestination.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

/// One row of the settings-search index: a place in the Dashboard where a setting lives, or a
/// module of the catalogue.
struct DashboardSearchEntry {
    /// Shown as the row's first line.
    QString title;
    /// Where it lives ("Studio › Layout", "Integrations"), shown as the second line.
    QString location;
    /// Further words, separated by single spaces, that match but are not shown.
    QString keywords;
    QString symbol;
    DashboardSearchDestination destination;
    /// When present, the row is offered only while this module is in the searched module list.
    std::optional<ModuleID> requiredModule;

    /// `location`, "/", `title`.
    [[nodiscard]] QString id() const;
    /// None when the row does not match `query`; else 0 (the title starts with the whole
    /// query), 1 (every term is in the title) or 2 (the terms are spread over the row).
    [[nodiscard]] std::optional<int> score(QStringView query) const;

    friend bool operator==(const DashboardSearchEntry &, const DashboardSearchEntry &) = default;
};

/// The text forms the search compares, worked out once per row and once per query.
namespace DashboardSearchText {

/// Case- and diacritic-insensitive form: canonical decomposition, combining marks dropped,
/// case folded. Containment of folded texts is the search's containment.
[[nodiscard]] QString folded(QStringView text);
/// `query` split at every white-space character, empty pieces dropped, each piece folded.
[[nodiscard]] QStringList foldedTerms(QStringView query);
/// Plain text order of two titles: their Unicode code points after canonical composition.
[[nodiscard]] bool precedes(const QString &left, const QString &right);
/// The same order for texts already composed.
[[nodiscard]] bool codePointLess(QStringView left, QStringView right);

} // namespace DashboardSearchText
