#pragma once

#include "WidgetKind.h"

#include <QtQuick/QQuickView>

class DesktopWidgetState;

/// One widget as a small frameless window on the desktop layer: of the desktop window type,
/// below other windows, on every workspace, taking no keyboard focus.
class DesktopWidgetWindow : public QQuickView
{
    Q_OBJECT

public:
    /// Shows `state` with the widget's view, made by `engine` (shared by all the widgets).
    DesktopWidgetWindow(WidgetKind kind, DesktopWidgetState *state, QQmlEngine *engine);

    [[nodiscard]] WidgetKind kind() const { return m_kind; }

    /// Places `windows` in columns from the top right corner of `area`, each column filled
    /// downwards before the next one to its left begins.
    static void arrange(const QList<DesktopWidgetWindow *> &windows, const QRect &area);

protected:
    void showEvent(QShowEvent *event) override;
    void exposeEvent(QExposeEvent *event) override;

private:
    void markAsDesktop();

    WidgetKind m_kind;
    DesktopWidgetState *m_state;
};
