#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One line of a store summary page: its text, the status dot's colour name ("" for no dot)
/// and its text colour name ("" for the style's own).
struct StoreSummaryLine {
    Q_GADGET
    QML_VALUE_TYPE(storeSummaryLine)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(QString dot MEMBER dot CONSTANT FINAL)
    Q_PROPERTY(QString color MEMBER color CONSTANT FINAL)

public:
    QString text;
    QString dot;
    QString color;

    friend bool operator==(const StoreSummaryLine &, const StoreSummaryLine &) = default;
};

struct StoreSummaryLineSequence {
    Q_GADGET
    QML_FOREIGN(QList<StoreSummaryLine>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(StoreSummaryLine)
};
