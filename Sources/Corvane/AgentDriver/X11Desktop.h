#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

/// The X11 desktop as the driver sees and operates it: top-level windows through EWMH (or the
/// root's mapped children where no window manager keeps a list), pictures of the screen
/// through shared memory where the server can reach ours (else GetImage), pointer and keyboard
/// input through XTEST.
class X11Desktop
{
public:
    struct Window {
        quint32 id = 0;
        qint64 pid = 0;      ///< 0 when the window does not tell
        QString title;
        QString appName;     ///< the class of WM_CLASS
        QString appId;       ///< the instance of WM_CLASS
        QRect bounds;        ///< in screen pixels
    };

    ~X11Desktop();

    /// The desktop of $DISPLAY; none, with the reason in `why`, without an X display.
    [[nodiscard]] static std::unique_ptr<X11Desktop> open(QString *why);

    [[nodiscard]] bool canSendInput() const { return m_hasXTest; }
    /// The screen's area, in its pixels.
    [[nodiscard]] QRect screen() const { return QRect(QPoint(0, 0), m_screenSize); }

    [[nodiscard]] QList<Window> windows();
    [[nodiscard]] std::optional<Window> window(quint32 id);

    /// What the screen shows inside `bounds` (clipped to the screen); null when unreadable.
    [[nodiscard]] QImage capture(const QRect &bounds);

    /// Gives `window` the keyboard focus and raises it.
    void activate(quint32 window);
    void moveTo(QPoint point);
    /// The windows under the pointer from the root's child down to the deepest one, the one a
    /// button press reaches; empty when the pointer is on no window or on another screen.
    [[nodiscard]] QList<quint32> windowsUnderPointer();
    void button(int button, bool press);
    /// Moves the pointer to `fence` and waits, by asking the server where its pointer is, until
    /// it has handled that move, and so every input sent before it: sent input is queued and
    /// reaches its window only when the server gets to it, which a reply does not wait for.
    /// False when it had not after a few hundred asks: input is frozen by another program's
    /// grab (a window manager's click to focus) and is delivered once that program lets it go.
    bool settleAt(QPoint fence);
    /// Waits as settleAt() does, with a move of one pixel and back, until the server has handed
    /// every input sent so far to its window; false as there.
    bool settleInput();
    /// Whether the keyboard focus is on `window` or on a window inside it.
    [[nodiscard]] bool hasFocusIn(quint32 window);
    /// Types `text` key by key into `window`, each character only while the keyboard focus is
    /// in it, checked with the server held. False, with the reason in `why`, when a character
    /// has no key and none could be lent to it, or when the focus left: typing stops there.
    bool type(const QString &text, quint32 window, QString *why);
    /// Presses the named keys in order and releases them in reverse ("ctrl", "shift", "a", "Return"),
    /// each read as KeyText reads it, into `window` while it holds the keyboard focus. False,
    /// with the reason in `why`, when a name names no key, its key is not on the keyboard or
    /// the focus is elsewhere; nothing is pressed then.
    bool chord(const QStringList &names, quint32 window, QString *why);
    /// Waits until the server has handled everything sent so far.
    void sync();
    /// Holds the X server for this connection alone until ungrabServer(): no other client can
    /// map, raise or move a window in between. Never to be held across a wait.
    void grabServer();
    void ungrabServer();

private:
    X11Desktop(xcb_connection_t *connection, int screen);
    quint32 atom(const char *name);
    QByteArray property(quint32 window, quint32 property, quint32 type);
    void loadKeyboard();
    /// The picture through shared memory (MIT-SHM); null when the server cannot use ours.
    [[nodiscard]] QImage captureShared(const QRect &area);
    /// The key of the keyboard's own map that gives `keysym`, and whether with Shift.
    [[nodiscard]] std::optional<std::pair<quint8, bool>> keyFor(quint32 keysym) const;
    /// A spare key that gives `keysym`, mapped now when it is not lent yet; `typedSinceSettled`
    /// holds the spare keys typed that their program may not have translated yet.
    std::optional<quint8> lend(quint32 keysym, QSet<quint8> &typedSinceSettled);
    void key(quint8 keycode, bool press);
    /// Empties the keys lent to characters the keyboard lacks.
    void releaseSpares();

    xcb_connection_t *m_connection;
    quint32 m_root = 0;
    QSize m_screenSize;
    bool m_hasXTest = false;
    bool m_hasShm = false;
    quint8 m_minKeycode = 8;
    quint8 m_maxKeycode = 255;
    int m_keysymsPerKeycode = 0;
    QList<quint32> m_keysyms;
    QList<quint8> m_spares;          ///< empty keys, the one used longest ago first
    QHash<quint32, quint8> m_lent;   ///< characters (keysyms) on spare keys
};
