/*
 * Scores one index row against a query and supplies the text forms that scoring and sorting
 * compare. Scoring is handed to DashboardSearchMatcher, which takes its folded texts from here, so
 * query and rows go through the same `folded`.
 */
#include "DashboardSearchEntry.h"

#include "DashboardSearchMatcher.h"

QString DashboardSearchEntry::id() const
{
    return location + u'/' + title;
}

std::optional<int> DashboardSearchEntry::score(QStringView query) const
{
    // Prepares the row anew on each call; `DashboardSearchIndex::results` scores rows prepared
    // once instead.
    return DashboardSearchMatcher(query).score(PreparedSearchEntry(*this));
}

namespace DashboardSearchText {

QString folded(QStringView text)
{
    // Decomposing splits an accented letter into base and mark so the mark can be dropped: "É"
    // becomes "é", then "e" plus U+0301, then "e".
    QString decomposed = text.toString().toCaseFolded().normalized(QString::NormalizationForm_D);
    decomposed.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return decomposed;
}

QStringList foldedTerms(QStringView query)
{
    QStringList terms;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= query.size(); ++i) {
        // The end of the query counts as a space, so the last term is closed too.
        const bool space = i == query.size() || query.at(i).isSpace();
        if (space && start >= 0) {
            terms.append(folded(query.sliced(start, i - start)));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return terms;
}

namespace {

/// A UTF-16 unit moved so that comparing units orders by code point: surrogates (which stand
/// for code points above U+FFFF) come after every other unit.
constexpr char16_t codePointOrder(char16_t unit)
{
    // U+1F600 starts with 0xD83D, moved to 0xF83D; U+FF01 moves down to 0xF701 and so sorts first,
    // as its code point does.
    if (unit >= 0xD800 && unit <= 0xDFFF)
        return char16_t(unit + 0x2000);
    if (unit >= 0xE000)
        return char16_t(unit - 0x800);
    return unit;
}

} // namespace

bool precedes(const QString &left, const QString &right)
{
    return codePointLess(left.normalized(QString::NormalizationForm_C), right.normalized(QString::NormalizationForm_C));
}

bool codePointLess(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x != y)
            return codePointOrder(x) < codePointOrder(y);
    }
    return a.size() < b.size();
}

} // namespace DashboardSearchText
