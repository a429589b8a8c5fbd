#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickWindow>

class M3UFeature;
class QJSEngine;
class QQmlEngine;

/// The M3U player's pop-out window, as the QML singleton `M3UVideoWindow`: one window, made
/// on the first pop-out at 640 × 360 in the middle of the screen, hidden when the user closes
/// it and shown again, with the then-current player and title, on the next pop-out. It is
/// never destroyed before the program ends. A picture-in-picture window has no counterpart
/// on this desktop; this window stands in for it.
class M3UVideoWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("CorvaneFeatures/M3U/M3UFeature.h")
    /// The window once made; null before the first pop-out.
    Q_PROPERTY(QQuickWindow *window READ window NOTIFY windowChanged FINAL)
    /// The feature whose player the window shows; null before the first pop-out.
    Q_PROPERTY(M3UFeature *m3u READ m3u NOTIFY m3uChanged FINAL)

public:
    explicit M3UVideoWindow(QQmlEngine *engine, QObject *parent = nullptr);
    ~M3UVideoWindow() override;
    static M3UVideoWindow *create(QQmlEngine *engine, QJSEngine *);

    [[nodiscard]] QQuickWindow *window() const;
    [[nodiscard]] M3UFeature *m3u() const;

    /// Shows the window (making it on first use) for the player of `m3u`, titled `title`, in
    /// front.
    Q_INVOKABLE void show(M3UFeature *m3u, const QString &title);

signals:
    void windowChanged();
    void m3uChanged();

private:
    QQuickWindow *make();

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<M3UFeature> m_m3u;
};
