#pragma once

#include "FeedRow.h"

#include "CorvaneModels/Information/FeedItem.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The news band's rows for the view that holds it: the feed's items go in, ToolBandsLogic's
/// rows of the first of them come out, worked out again whenever they change.
class FeedRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<FeedItem> items READ items WRITE setItems NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QList<FeedRow> rows READ rows NOTIFY rowsChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QList<FeedItem> items() const { return m_items; }
    void setItems(const QList<FeedItem> &items);
    [[nodiscard]] QList<FeedRow> rows() const { return m_rows; }

signals:
    void rowsChanged();

private:
    QList<FeedItem> m_items;
    QList<FeedRow> m_rows;
};
