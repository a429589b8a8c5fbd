#pragma once

#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The stroke the markup canvas is drawing, in the space of its page: started by a press,
/// grown by the drag, and handed to the feature as one stroke on release. Held here so that
/// its points go to the feature as they are, with no list passing through a QML call.
class PDFStrokeDraft : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QPointF> points READ points NOTIFY pointsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY pointsChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<QPointF> points() const { return m_points; }
    [[nodiscard]] int count() const { return int(m_points.size()); }

    /// A new stroke from `point`.
    Q_INVOKABLE void start(const QPointF &point);
    /// The drag reached `point`; nothing without a stroke started.
    Q_INVOKABLE void extend(const QPointF &point);
    /// Hands the stroke, when it has two points or more, to `feature` on page `page`, and
    /// empties the draft either way.
    Q_INVOKABLE void commit(PDFQuickEditFeature *feature, int page, bool highlight, const QString &ink);
    Q_INVOKABLE void clear();

signals:
    void pointsChanged();

private:
    QList<QPointF> m_points;
};
