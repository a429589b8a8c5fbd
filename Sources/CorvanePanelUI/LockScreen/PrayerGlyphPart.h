#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One part of a prayer's icon on its 256-point square: SVG path data, filled faintly at
/// `opacity` or stroked `lineWidth` wide.
struct PrayerGlyphPart {
    Q_GADGET
    QML_VALUE_TYPE(prayerGlyphPart)
    Q_PROPERTY(QString path MEMBER path CONSTANT FINAL)
    Q_PROPERTY(double opacity MEMBER opacity CONSTANT FINAL)
    Q_PROPERTY(bool stroked MEMBER stroked CONSTANT FINAL)
    Q_PROPERTY(double lineWidth MEMBER lineWidth CONSTANT FINAL)

public:
    QString path;
    double opacity = 1;
    bool stroked = false;
    double lineWidth = 0;

    friend bool operator==(const PrayerGlyphPart &, const PrayerGlyphPart &) = default;
};

struct PrayerGlyphPartSequence {
    Q_GADGET
    QML_FOREIGN(QList<PrayerGlyphPart>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(PrayerGlyphPart)
};
