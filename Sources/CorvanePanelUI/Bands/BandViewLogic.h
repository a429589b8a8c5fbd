#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// Which view draws a band module of the deck, and how tall it is. Stateless; the QML band
/// view reads it by the modules' raw values.
class BandViewLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The band's height in points. A chosen step counts for the lyrics band only, which grows
    /// to the focus height in focus mode; every other band has its fixed height (the PDF band
    /// a taller one while a document is open), and a module without a band view 0.
    [[nodiscard]] static qreal height(ModuleID module, std::optional<qreal> chosenHeight, bool lyricsFocus,
                                      bool pdfDocumentOpen);
    /// The QML type that draws the module's band; empty for none.
    [[nodiscard]] static QString viewName(ModuleID module);

    /// `chosenHeight` undefined or null for none; an unknown module is 0 tall.
    Q_INVOKABLE [[nodiscard]] static double heightOf(const QString &module, const QVariant &chosenHeight,
                                                     bool lyricsFocus, bool pdfDocumentOpen);
    Q_INVOKABLE [[nodiscard]] static QString viewNameOf(const QString &module);
};
