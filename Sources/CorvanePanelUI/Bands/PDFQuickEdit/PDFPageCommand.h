#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One page command of the PDF quick-edit band.
struct PDFPageCommand {
    Q_GADGET
    QML_VALUE_TYPE(pdfPageCommand)
    /// "previous", "moveLeft", "rotate", "moveRight", "next" or "delete".
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// Whether it is drawn in red: it deletes.
    Q_PROPERTY(bool destructive MEMBER destructive CONSTANT FINAL)

public:
    QString name;
    QString title;
    QString symbol;
    bool destructive = false;

    friend bool operator==(const PDFPageCommand &, const PDFPageCommand &) = default;
};
