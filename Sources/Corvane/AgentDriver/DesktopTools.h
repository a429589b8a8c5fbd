#pragma once

#include "AccessibilityTree.h"
#include "X11Desktop.h"

#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <memory>

/// The driver's tools: their declarations, and each call carried out on the desktop. A call's
/// answer is an MCP tool result: "content" items, "structuredContent" and "isError".
class DesktopTools
{
public:
    /// Without a desktop every tool answers that it is unavailable, saying `unavailableReason`.
    DesktopTools(std::unique_ptr<X11Desktop> desktop, QString unavailableReason);

    [[nodiscard]] QJsonArray declarations() const;
    [[nodiscard]] QJsonObject call(const QString &name, const QJsonObject &arguments);

private:
    [[nodiscard]] QJsonObject checkPermissions() const;
    /// The windows of process `pid`, or of every process for 0.
    [[nodiscard]] QJsonObject listWindows(qint64 pid);
    [[nodiscard]] QJsonObject listApps();
    [[nodiscard]] QJsonObject windowState(const QJsonObject &arguments);
    [[nodiscard]] QJsonObject pointer(const QString &name, const QJsonObject &arguments);
    [[nodiscard]] QJsonObject keyboard(const QString &name, const QJsonObject &arguments);
    [[nodiscard]] QJsonObject launch(const QJsonObject &arguments);
    /// The window the arguments name, when it exists and belongs to their pid; else `failure` is set.
    [[nodiscard]] std::optional<X11Desktop::Window> target(const QJsonObject &arguments, QJsonObject *failure);
    /// The element the arguments name by "element_token", or by "element_index" in the
    /// observation "snapshot_id" (the window's last one when not given); else `failure` is set.
    [[nodiscard]] std::optional<AccessibilityTree::Element> element(const X11Desktop::Window &window,
                                                                    const QJsonObject &arguments, QJsonObject *failure);
    [[nodiscard]] AccessibilityTree *tree();
    [[nodiscard]] QJsonObject setValue(const QJsonObject &arguments);
    /// Moves the pointer to `point` and tells whether a press there reaches `window` (or a
    /// window inside it), giving the window manager a moment to finish raising it.
    [[nodiscard]] bool reaches(quint32 window, QPoint point);
    /// Whether the keyboard focus is in `window`, waiting a moment for the window manager.
    [[nodiscard]] bool focused(quint32 window);
    /// The screen point of a picture point of `window`.
    [[nodiscard]] std::optional<QPoint> screenPoint(const X11Desktop::Window &window, double x, double y) const;

    std::unique_ptr<X11Desktop> m_desktop;
    QString m_unavailableReason;
    /// Where each window's last screenshot was taken, and its picture pixels per screen pixel.
    struct Picture {
        QRect area;
        double scale = 1.0;
    };
    QHash<quint32, Picture> m_pictures;
    std::unique_ptr<AccessibilityTree> m_tree;
    bool m_treeOpened = false;
    /// The elements of the latest observations by their snapshot identifier, the oldest first.
    QList<std::pair<QString, QList<AccessibilityTree::Element>>> m_snapshots;
    QHash<quint32, QString> m_lastSnapshot;
};
