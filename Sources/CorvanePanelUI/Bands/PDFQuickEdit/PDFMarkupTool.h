#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The markup tools, known to QML as `PDFMarkupTool` beside the value type `pdfMarkupTool`; a
/// QObject class, as QML's compiler finds enumerations only in one.
class PDFMarkupToolEnums : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PDFMarkupTool)
    QML_UNCREATABLE("Only the enumerations of PDFMarkupTool values.")

public:
    enum class Tool { Draw, Highlight, Select, Text };
    Q_ENUM(Tool)
};

/// One tool of the PDF markup editor's bar.
struct PDFMarkupTool {
    Q_GADGET
    QML_VALUE_TYPE(pdfMarkupTool)
    /// A PDFMarkupTool.Tool, as a number: Qt 6.4's compiled bindings read no
    /// enumeration-typed property of a value type.
    Q_PROPERTY(int tool READ qmlTool CONSTANT FINAL)
    /// "draw", "highlight", "select" or "text", for the button's object name.
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)

public:
    using Tool = PDFMarkupToolEnums::Tool;

    Tool tool = Tool::Draw;
    QString name;
    QString title;
    QString symbol;

    [[nodiscard]] int qmlTool() const { return int(tool); }

    friend bool operator==(const PDFMarkupTool &, const PDFMarkupTool &) = default;
};
