#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the revenue, Cloudflare and Meta ads cards' shared frame shows under its header, as
/// the QML enumeration `BusinessFrameView.View`.
class BusinessFrameView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An enumeration only.")

public:
    /// The set-up prompt, the loading rows, or the figures.
    enum View { Setup, Loading, Data };
    Q_ENUM(View)
};
