#pragma once

#include "CorvaneModels/Clipboard/ClipboardClip.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// How the clipboard history card writes a clip (one `clipboardClip` value) and its layout
/// thresholds, as the singleton `ClipboardCardLogic`; ClipboardCardModel gives the clips shown.
class ClipboardCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The card shows the filter field from this height and the copy times from this width.
    static constexpr double filterHeight = 120;
    static constexpr double timeWidth = 170;

    Q_INVOKABLE [[nodiscard]] static bool isLink(const ClipboardClip &clip) { return clip.isLink(); }
    /// The text on one line: runs of white space become one space; a link drops its schemes.
    Q_INVOKABLE [[nodiscard]] static QString preview(const ClipboardClip &clip);
    /// The address "Open link" opens: the text trimmed at both ends.
    Q_INVOKABLE [[nodiscard]] static QString linkTarget(const ClipboardClip &clip) { return clip.text.trimmed(); }
    Q_INVOKABLE [[nodiscard]] static QString symbol(const ClipboardClip &clip, bool copied);
    Q_INVOKABLE [[nodiscard]] static QString tooltip(const ClipboardClip &clip) { return clip.text.left(300); }
    Q_INVOKABLE [[nodiscard]] static QString accessibleName(const ClipboardClip &clip);
    /// "No copies match “query”." with the query as typed.
    Q_INVOKABLE [[nodiscard]] static QString noMatchText(const QString &query);
    Q_INVOKABLE [[nodiscard]] static QString clearMessage(int count);
    /// How long ago the clip was copied, in narrow units: "now", "45s ago", "3m ago", "2h ago", "5d ago".
    Q_INVOKABLE [[nodiscard]] static QString ageText(const QDateTime &copiedAt, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static bool showsFilter(double height) { return height >= filterHeight; }
    Q_INVOKABLE [[nodiscard]] static bool showsTime(double width) { return width >= timeWidth; }
};
