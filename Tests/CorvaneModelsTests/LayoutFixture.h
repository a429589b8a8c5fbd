#pragma once

#include "CorvaneModels/Layout/NotchLayout.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtTest/QTest>

/// Layouts written as text, so a test table reads like the deck it describes:
/// "[weather clock]" is a card row, "{weather clock}" a carousel card row, "(lyrics)" a
/// band row; rows are separated by spaces. Sizes are written "todo=1x2 weather=3x1".
namespace LayoutFixture {

inline ModuleID module(QStringView raw)
{
    const std::optional<ModuleID> found = fromRaw<ModuleID>(raw);
    if (!found)
        qFatal("fixture names no module: %s", qPrintable(raw.toString()));
    return *found;
}

inline QList<ModuleID> modules(QStringView text)
{
    QList<ModuleID> list;
    for (const QStringView raw : text.split(u' ', Qt::SkipEmptyParts))
        list.append(module(raw));
    return list;
}

inline QList<LayoutRow> rows(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\[([^\]]*)\]|\{([^}]*)\}|\(([^)]*)\))"));
    QList<LayoutRow> parsed;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.hasCaptured(1))
            parsed.append(LayoutRow::cards(modules(match.capturedView(1))));
        else if (match.hasCaptured(2))
            parsed.append(LayoutRow::cards(modules(match.capturedView(2)), true));
        else
            parsed.append(LayoutRow{.kind = LayoutRow::Band{module(match.capturedView(3).trimmed())}});
    }
    return parsed;
}

inline QMap<QString, CardSize> sizes(const QString &text)
{
    QMap<QString, CardSize> parsed;
    for (const QString &entry : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u'=');
        const QStringList dimensions = parts.value(1).split(u'x');
        parsed.insert(parts.at(0), CardSize(dimensions.value(0).toInt(), dimensions.value(1).toInt()));
    }
    return parsed;
}

inline NotchLayout layout(const QString &rowText, const QString &sizeText = {})
{
    return NotchLayout{rows(rowText), sizes(sizeText), std::nullopt};
}

inline QString describe(const LayoutRow &row)
{
    QStringList names;
    for (ModuleID each : row.modules())
        names.append(toRaw(each));
    const QString inner = names.join(u' ');
    if (row.isBand())
        return u'(' + inner + u')';
    return row.carousel ? u'{' + inner + u'}' : u'[' + inner + u']';
}

/// The rows in the fixture's notation (sizes and identifiers left out).
inline QString describe(const NotchLayout &layout)
{
    QStringList described;
    for (const LayoutRow &row : layout.rows)
        described.append(describe(row));
    return described.join(u' ');
}

inline QList<QUuid> rowIds(const NotchLayout &layout)
{
    QList<QUuid> ids;
    for (const LayoutRow &row : layout.rows)
        ids.append(row.id);
    return ids;
}

} // namespace LayoutFixture
