#pragma once

#include "BusinessFrameView.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the revenue, Cloudflare and Meta ads cards' shared frame shows.
struct BusinessCardFrameContent {
    Q_GADGET
    QML_VALUE_TYPE(businessCardFrameContent)
    /// The BusinessFrameView::View shown under the header, as its number: Qt 6.4's compiled
    /// bindings fail to read another type's enumeration off a value type.
    Q_PROPERTY(int view READ viewNumber CONSTANT FINAL)
    Q_PROPERTY(QString loadingLabel MEMBER loadingLabel CONSTANT FINAL)
    /// The set-up prompt's sentence and button.
    Q_PROPERTY(QString message MEMBER message CONSTANT FINAL)
    Q_PROPERTY(QString button MEMBER button CONSTANT FINAL)
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Whether the last refresh failed and older figures show.
    Q_PROPERTY(bool stale MEMBER stale CONSTANT FINAL)

    [[nodiscard]] int viewNumber() const { return int(view); }

public:
    BusinessFrameView::View view = BusinessFrameView::Setup;
    QString loadingLabel;
    QString message;
    QString button;
    bool connected = false;
    bool busy = false;
    bool stale = false;

    friend bool operator==(const BusinessCardFrameContent &, const BusinessCardFrameContent &) = default;
};
