#pragma once

#include "PDFPageCommand.h"

#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditFeature.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The PDF quick-edit band's texts and rules for QML, as the singleton `PDFQuickEditBandLogic`:
/// the title, counter and status line, the header's help texts, which page commands are
/// usable, and which dropped file opens.
class PDFQuickEditBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The file name, or "PDF document" without one.
    Q_INVOKABLE [[nodiscard]] static QString title(const QString &fileName);
    /// "3 / 7": the current page number of the count, both whole numbers as the state hands them to QML.
    Q_INVOKABLE [[nodiscard]] static QString pageCounter(double pageIndex, double pageCount);
    /// The held quit's warning, else the sentence of the open or close that asked, else the
    /// unsaved-changes sentence, else the status.
    Q_INVOKABLE [[nodiscard]] static QString statusLine(bool confirmingQuit, bool confirmingClose,
                                                        bool confirmingReplace, bool dirty, const QString &status);
    /// "Undo " and the newest edit's name; "Nothing to undo" without one.
    [[nodiscard]] static QString undoHelp(const std::optional<QString> &lastAction);
    Q_INVOKABLE [[nodiscard]] static QString closeTitle(bool confirmingClose);
    Q_INVOKABLE [[nodiscard]] static QString closeHelp(bool dirty);
    /// The six page commands in order.
    Q_INVOKABLE [[nodiscard]] static QList<PDFPageCommand> pageCommands();
    /// Whether the page command `name` can act on page `pageIndex` of `pageCount`.
    Q_INVOKABLE [[nodiscard]] static bool commandEnabled(const QString &name, int pageIndex, int pageCount);
    /// The first dropped URL whose extension is pdf in any case; an empty URL for none.
    Q_INVOKABLE [[nodiscard]] static QUrl firstPdf(const QList<QUrl> &urls);
    /// Asks the feature to open the first dropped PDF; false (the drop refused) when none is one
    /// or when the open only asks first, over unsaved edits, or cannot start.
    Q_INVOKABLE static bool openFirstPdf(PDFQuickEditFeature *feature, const QList<QUrl> &urls);
    /// How the document area comes in: a spring of response 0.34 s and damping fraction 0.85.
    Q_INVOKABLE [[nodiscard]] static DeckAnimation documentEntrance();
    /// Runs the page command `name` of pageCommands() on the feature.
    Q_INVOKABLE static void runPageCommand(PDFQuickEditFeature *feature, const QString &name);
};
