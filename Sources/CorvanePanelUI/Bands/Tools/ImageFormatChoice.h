#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtQml/qqml.h>

/// One format of the image converter's menu: its raw value ("png"), its name and whether it
/// loses detail.
struct ImageFormatChoice {
    Q_GADGET
    QML_VALUE_TYPE(imageFormatChoice)
    Q_PROPERTY(QString id MEMBER id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(bool lossy MEMBER lossy CONSTANT FINAL)

public:
    QString id;
    QString name;
    bool lossy = false;

    friend bool operator==(const ImageFormatChoice &, const ImageFormatChoice &) = default;
};

struct ImageFormatChoiceSequence {
    Q_GADGET
    QML_FOREIGN(QList<ImageFormatChoice>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(ImageFormatChoice)
};
