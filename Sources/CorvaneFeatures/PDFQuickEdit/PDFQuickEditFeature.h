#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/PDFQuickEdit/PDFQuickEditState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/PDF/PDFDocumentReader.h"
#include "CorvaneServices/PDF/PDFEditedPage.h"
#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class DesktopNotifications;
struct PDFEditDocument;
struct PDFQuickEditSession;

/// What the PDF quick editor is handed besides its context: the file panel, and reading,
/// rendering and writing, each off the GUI thread, and the desktop notifications, asked for
/// when a quit is held. All outlive the feature.
struct PDFQuickEditServices {
    /// The file the user chooses in `panel`; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>(FilePanel panel)> choose;
    /// Reads the PDF at `path`.
    std::function<QCoro::Task<PDFDocumentReader::Opened>(QString path)> read;
    /// A page's picture without and with its marks, at `scale` pixels per point; `rendered` is
    /// the picture without marks when it is still good, so only the marks are drawn again.
    std::function<QCoro::Task<PDFDocumentReader::Layers>(QByteArray source, PDFEditedPage page, double scale,
                                                         QImage rendered)> render;
    /// Writes `document` as a new PDF at `path`; false when it could not.
    std::function<QCoro::Task<bool>(std::shared_ptr<const PDFEditDocument> document, QString path)> write;
    std::function<DesktopNotifications &()> notifications;

    /// Reading, rendering and writing by the PDF engine on workers, with the given panel and
    /// notifications.
    [[nodiscard]] static PDFQuickEditServices engine(decltype(choose) choose, decltype(notifications) notifications);
};

/// PDF quick edit: one document open in the PDF band, its page commands and marks recorded in
/// one undo history, and the edited copy. Reading, rendering and writing run on workers; the
/// state changes only on the GUI thread, and the opened file is never written. The one writer
/// of its state; the band and its markup canvas read the state and call these operations.
class PDFQuickEditFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(PDFQuickEditState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("pdfQuickEdit"); }
    /// Made from its services and the features it needs (PDFQuickEditFeature+Registration.cpp).
    [[nodiscard]] static PDFQuickEditFeature *make(FeatureBuild<PDFQuickEditFeature> &build);
    /// Holds the quit while edits are unsaved (holdQuitForPdfEdits()).
    [[nodiscard]] bool holdsQuit() override;

    PDFQuickEditFeature(FeatureContext context, PDFQuickEditServices services, QObject *parent = nullptr);
    ~PDFQuickEditFeature() override;

    [[nodiscard]] PDFQuickEditState *state() const { return m_state; }

    /// Opens the PDF; a file that cannot be read or is locked only changes pdfStatus. Over
    /// unsaved edits the first open only asks (pdfConfirmingReplace); the next one replaces.
    Q_INVOKABLE void openPdf(const QUrl &url);
    /// Asks for a PDF and opens it; over unsaved edits the first press only asks.
    Q_INVOKABLE void choosePdf();
    /// Whether an open now reads the file (and replaces the document once it is read), rather
    /// than only asking first or being refused while a copy is written.
    [[nodiscard]] Q_INVOKABLE bool pdfOpenReplaces() const;
    /// Asks where to save the edited copy (never over the opened file) and writes it.
    Q_INVOKABLE void savePdfCopy();
    /// Closes the document; with unsaved edits the first press only asks.
    Q_INVOKABLE void closePdf();
    Q_INVOKABLE void movePdfPage(int step);
    Q_INVOKABLE void rotatePdfPage();
    Q_INVOKABLE void deletePdfPage();
    Q_INVOKABLE void previousPdfPage();
    Q_INVOKABLE void nextPdfPage();
    Q_INVOKABLE void undoPdfEdit();
    /// The markup canvas shows pages `first` to `last` at `pixelsPerPoint`: only those (and the
    /// current page, for the preview) are rendered, on workers, each kept for its size.
    Q_INVOKABLE void showPdfPages(int first, int last, double pixelsPerPoint);
    /// Marks of the markup canvas, in the space of page `page` (points, y up).
    Q_INVOKABLE void addPdfStroke(int page, const QList<QPointF> &points, bool highlight, const QString &ink);
    Q_INVOKABLE void placePdfText(qint64 page, double x, double y, const QString &text, const QString &fontName,
                                  double fontSize, bool bold, bool italic, const QString &ink);
    /// Selects the topmost mark at the point, or clears the selection; a hit is the drag subject
    /// of the press.
    Q_INVOKABLE void selectPdfMark(qint64 page, double x, double y);
    /// Gives the press's drag subject the frame the pointer has dragged it to, at once.
    Q_INVOKABLE void dragPdfMark(const QRectF &frame, bool resizing);
    /// The press is over: a changed selection is recorded as one move or resize.
    Q_INVOKABLE void endPdfMarkDrag();
    Q_INVOKABLE void deletePdfMark();
    /// A quit while the PDF has unsaved edits only warns, once; true when it did (the quit waits
    /// for the next one).
    bool holdQuitForPdfEdits();

    /// The editor's document, history and selection.
    [[nodiscard]] PDFQuickEditSession &pdfSession() { return *m_session; }

private:
    void showPdfPage(qint64 index);
    void renderPdfPage();
    void renderPdfPageAt(const PDFPagePtr &page);
    void recordPdfMark(const QString &name, const PDFPagePtr &page, const PDFMarkPtr &mark);
    [[nodiscard]] PDFPagePtr pdfPageAt(qint64 index) const;
    /// Shows the selected mark's frame on page `page`; an empty one on page -1 for none.
    void showPdfSelection(const QRectF &frame, qint64 page = -1);
    /// Every page with its size, rotation and latest picture for the canvas, and the current
    /// page's picture for the preview.
    void publishPdfPages();
    /// Another document would drop the unsaved edits: like a close, the first open only asks.
    bool asksBeforeReplacing();
    /// A save, a close, an open or a page edit answers both questions.
    void disarmPdfConfirmations();
    QCoro::Task<void> readPdf(QString path, quint64 generation);
    QCoro::Task<void> choosePdfFile();
    QCoro::Task<void> writeCopy();
    /// Renders a page's picture with its marks, again while its marks changed meanwhile.
    QCoro::Task<void> renderPdfLayers(PDFPagePtr page, quint64 generation);

    FeatureContext m_context;
    PDFQuickEditServices m_services;
    PDFQuickEditState *m_state;
    std::unique_ptr<PDFQuickEditSession> m_session;
    LivenessGuard m_liveness; ///< last: ends first
};
