#include "HookText.h"

#include <QtCore/QTextBoundaryFinder>

namespace {

/// Calls `visit(start, end)` for each user-perceived character until it returns false.
template<class Visit>
void forEachGrapheme(QStringView text, Visit visit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        finder.setPosition(start);
        qsizetype end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        if (!visit(start, end))
            return;
        start = end;
    }
}

} // namespace

QString HookText::prefix(const QString &text, qsizetype count)
{
    qsizetype seen = 0;
    qsizetype cut = text.size();
    forEachGrapheme(text, [&](qsizetype start, qsizetype) {
        if (seen == count) {
            cut = start;
            return false;
        }
        ++seen;
        return true;
    });
    return text.left(cut);
}

qsizetype HookText::length(QStringView text)
{
    qsizetype seen = 0;
    forEachGrapheme(text, [&](qsizetype, qsizetype) {
        ++seen;
        return true;
    });
    return seen;
}

bool HookText::isLettersDigitsOrHyphens(QStringView text)
{
    bool valid = true;
    forEachGrapheme(text, [&](qsizetype start, qsizetype end) {
        // A character is its base code point with any marks that combine with it.
        const QList<uint> points = text.sliced(start, end - start).toUcs4();
        const char32_t base = points.front();
        valid = base == U'-' ? points.size() == 1 : QChar::isLetterOrNumber(base);
        for (qsizetype i = 1; valid && i < points.size(); ++i)
            valid = QChar::isMark(points[i]) || QChar::category(points[i]) == QChar::Other_Format;
        return valid;
    });
    return valid;
}
