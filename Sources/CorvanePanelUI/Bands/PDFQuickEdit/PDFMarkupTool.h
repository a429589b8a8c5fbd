#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One tool of the PDF markup editor's bar.
struct PDFMarkupTool {
    Q_GADGET
    QML_VALUE_TYPE(pdfMarkupTool)
    /// "draw", "highlight", "select" or "text".
    Q_PROPERTY(QString tool MEMBER tool CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)

public:
    QString tool;
    QString title;
    QString symbol;

    friend bool operator==(const PDFMarkupTool &, const PDFMarkupTool &) = default;
};
