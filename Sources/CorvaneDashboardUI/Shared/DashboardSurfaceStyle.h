#pragma once

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// How the Dashboard's one surface is drawn, as the QML singleton `DashboardSurfaceStyle`:
/// the colours of the window, the sidebar and the surface's fill, and the border and the two
/// shadows at rest and under the pointer. A surface that is not interactive never counts as
/// hovered; dark surfaces have no shadow.
class DashboardSurfaceStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The border: the tint at 0.5 hovered, else 0.35; without a tint (an invalid or transparent colour) white
    /// at 0.13 or 0.08 when dark, black at 0.08 or 0.06 when light.
    Q_INVOKABLE [[nodiscard]] static QColor borderColor(const QColor &tint, bool dark, bool hovered);
    /// The close shadow (blur 1, 1 down): 0 when dark, else 0.08 hovered and 0.06 at rest.
    Q_INVOKABLE [[nodiscard]] static qreal nearShadowOpacity(bool dark, bool hovered);
    /// The soft shadow (blur 4, 2 down): 0 when dark, else 0.06 hovered and 0.04 at rest.
    Q_INVOKABLE [[nodiscard]] static qreal farShadowOpacity(bool dark, bool hovered);
    /// The fill: the desktop's control background.
    Q_INVOKABLE [[nodiscard]] static QColor fillColor(bool dark);
    Q_INVOKABLE [[nodiscard]] static QColor windowColor(bool dark);
    Q_INVOKABLE [[nodiscard]] static QColor sidebarColor(bool dark);
    /// Text colours by rank: 0 primary, 1 secondary, 2 tertiary.
    Q_INVOKABLE [[nodiscard]] static QColor textColor(bool dark, int rank);
    /// The separator colour of the status pills.
    Q_INVOKABLE [[nodiscard]] static QColor separatorColor(bool dark);
};
