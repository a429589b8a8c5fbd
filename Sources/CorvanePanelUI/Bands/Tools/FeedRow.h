#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One row of the news band: the item's id and title, its link when it is a web address
/// (http or https) and empty otherwise, and its date as "Mar 3" (empty without a date).
struct FeedRow {
    Q_GADGET
    QML_VALUE_TYPE(feedRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString link MEMBER link CONSTANT FINAL)
    Q_PROPERTY(QString date MEMBER date CONSTANT FINAL)

public:
    QString id;
    QString title;
    QString link;
    QString date;

    friend bool operator==(const FeedRow &, const FeedRow &) = default;
};

struct FeedRowSequence {
    Q_GADGET
    QML_FOREIGN(QList<FeedRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(FeedRow)
};
