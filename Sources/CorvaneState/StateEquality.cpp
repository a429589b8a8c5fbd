/*
 * Compares texts, sets and maps directly first and normalises both sides only when that fails.
 */
#include "StateEquality.h"

namespace {

QString canonical(const QString &text)
{
    // The composed form gives equivalent texts the same code units: e followed by U+0301 becomes
    // U+00E9.
    return text.normalized(QString::NormalizationForm_C);
}

// Members that differ only in normalisation merge, so the result may be smaller than `texts`.
QSet<QString> canonical(const QSet<QString> &texts)
{
    QSet<QString> result;
    result.reserve(texts.size());
    for (const QString &text : texts)
        result.insert(canonical(text));
    return result;
}

QMap<QString, QString> canonical(const QMap<QString, QString> &map)
{
    QMap<QString, QString> result;
    // Keys that normalise alike collapse into one entry, which keeps the value of the last in map
    // order.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        result.insert(canonical(it.key()), canonical(it.value()));
    return result;
}

} // namespace

namespace StateEquality {

bool same(const QString &a, const QString &b)
{
    // Equal code units are the common case and need no normalisation.
    return a == b || canonical(a) == canonical(b);
}

bool same(const QSet<QString> &a, const QSet<QString> &b)
{
    return a == b || canonical(a) == canonical(b);
}

bool same(const QMap<QString, QString> &a, const QMap<QString, QString> &b)
{
    return a == b || canonical(a) == canonical(b);
}

} // namespace StateEquality
