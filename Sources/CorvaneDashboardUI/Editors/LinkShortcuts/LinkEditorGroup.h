#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtQml/qqml.h>

/// One group of the link shortcuts section: its id, its name and its links (absolute texts) in
/// the order of the saved links.
struct LinkEditorGroup {
    Q_GADGET
    QML_VALUE_TYPE(linkEditorGroup)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QStringList links MEMBER links CONSTANT FINAL)

public:
    QString id;
    QString name;
    QStringList links;

    friend bool operator==(const LinkEditorGroup &, const LinkEditorGroup &) = default;
};

struct LinkEditorGroupSequence {
    Q_GADGET
    QML_FOREIGN(QList<LinkEditorGroup>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(LinkEditorGroup)
};
