#pragma once

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtDBus/QDBusConnection>

#include <memory>
#include <optional>

/// The desktop's accessibility tree as AT-SPI publishes it on its own bus: the elements of one
/// application window, and the changes a user could make to them by hand.
///
/// The driver is a program of its own that serves one request at a time, so the calls here wait
/// for their answers, each for a short time only.
class AccessibilityTree
{
public:
    struct Element {
        QString service;     ///< the application's name on the accessibility bus
        QString path;        ///< the element's object there
        QString role;
        QString name;
        QRect bounds;        ///< on the screen
        QStringList states;  ///< those worth telling: focused, editable, checked, selected, disabled
        QString text;        ///< what a text element holds
    };

    ~AccessibilityTree();

    /// The tree of the session's accessibility bus; none where the desktop runs none.
    [[nodiscard]] static std::unique_ptr<AccessibilityTree> open();

    /// The showing elements of the window of process `pid` titled `title` (or, failing that,
    /// occupying `bounds`), in reading order, at most `limit` of them.
    [[nodiscard]] QList<Element> elements(qint64 pid, const QString &title, const QRect &bounds, int limit);

    /// The element a token names, read afresh; none when it is gone.
    [[nodiscard]] std::optional<Element> element(const QString &token);
    /// The opaque name of an element that stays the same while the element exists.
    [[nodiscard]] static QString token(const Element &element);

    /// Replaces the text of an editable element, or sets the value of a slider or spin box.
    bool setValue(const Element &element, const QString &value);

private:
    explicit AccessibilityTree(QDBusConnection bus);
    [[nodiscard]] QList<std::pair<QString, QString>> children(const QString &service, const QString &path);
    [[nodiscard]] std::optional<Element> read(const QString &service, const QString &path);
    void collect(const QString &service, const QString &path, int depth, int limit, QList<Element> &found);

    QDBusConnection m_bus;
};
