/*
 * Bundles slider rows under a heading as a copyable value that QML can read but not write, and
 * registers lists of such values for use in QML.
 */
#pragma once

#include "NotchGeometrySliderRow.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One slider section of the Studio's layout sub-page: its title, subtitle, caption (empty for
/// none) and sliders.
struct NotchGeometrySection {
    Q_GADGET
    QML_VALUE_TYPE(notchGeometrySection)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT FINAL)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT FINAL)
    Q_PROPERTY(QList<NotchGeometrySliderRow> rows MEMBER rows CONSTANT FINAL)

public:
    QString title;
    QString subtitle;
    QString caption;
    QList<NotchGeometrySliderRow> rows;

    friend bool operator==(const NotchGeometrySection &, const NotchGeometrySection &) = default;
};

// Registers the list type without a QML name of its own, so that QML can index and iterate a
// property holding a list of sections.
struct NotchGeometrySectionSequence {
    Q_GADGET
    QML_FOREIGN(QList<NotchGeometrySection>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(NotchGeometrySection)
};
