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
    // The boundary finder analyses all it is given: give it a window that grows until it holds
    // `count` whole characters and the start of the next, so a long text costs what its head does.
    for (qsizetype window = 4 * count + 16;; window *= 2) {
        const bool whole = window >= text.size();
        const QStringView head = whole ? QStringView(text) : QStringView(text).first(window);
        qsizetype seen = 0;
        qsizetype cut = -1;
        forEachGrapheme(head, [&](qsizetype start, qsizetype end) {
            if (seen == count) {
                cut = start;
                return false;
            }
            ++seen;
            // The last character of a window may go on beyond it.
            return whole || end < head.size();
        });
        if (cut >= 0)
            return text.left(cut);
        if (whole)
            return text;
    }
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
