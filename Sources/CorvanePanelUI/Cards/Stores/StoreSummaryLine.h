#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqml.h>

/// One line of a store summary page: its text, the status dot's colour name ("" for no dot)
/// and its text colour name ("" for the secondary text colour, "faint" for a smaller, fainter
/// line, else a system colour's name); the view reads the colours they give.
struct StoreSummaryLine {
    Q_GADGET
    QML_VALUE_TYPE(storeSummaryLine)
    Q_PROPERTY(QString text MEMBER text CONSTANT FINAL)
    Q_PROPERTY(bool hasDot READ hasDot CONSTANT FINAL)
    Q_PROPERTY(QColor dotColor READ dotColor CONSTANT FINAL)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT FINAL)
    /// A footnote: set smaller, in the faint colour.
    Q_PROPERTY(bool faint READ faint CONSTANT FINAL)

public:
    QString text;
    QString dot;
    QString color;

    [[nodiscard]] bool hasDot() const { return !dot.isEmpty(); }
    [[nodiscard]] QColor dotColor() const { return colorNamed(dot); }
    [[nodiscard]] QColor textColor() const { return colorNamed(color); }
    [[nodiscard]] bool faint() const;
    /// The secondary text colour for "" and "secondary", the faint one for "faint", else the
    /// system colour of that name on the dark deck.
    [[nodiscard]] static QColor colorNamed(const QString &name);

    friend bool operator==(const StoreSummaryLine &, const StoreSummaryLine &) = default;
};

struct StoreSummaryLineSequence {
    Q_GADGET
    QML_FOREIGN(QList<StoreSummaryLine>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(StoreSummaryLine)
};
