#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

/// The clipboard's change count: raised by one each time the clipboard (not the selection)
/// changes, from the counter's creation on, so a poll compares numbers before it reads any
/// contents. Under X11 and XWayland changes arrive while another program has the focus; where
/// the compositor withholds them, nothing is counted.
///
/// GUI thread. Without a GUI application nothing is ever counted.
///
/// changed() follows each count, so a reader need not look again and again to learn of one.
class ClipboardChangeCounter : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardChangeCounter(QObject *parent = nullptr);
    ~ClipboardChangeCounter() override;

    [[nodiscard]] qint64 changeCount() const { return m_changes; }
    /// The clipboard's plain text now; empty when it holds none.
    [[nodiscard]] QString text() const;
    /// The formats (MIME types) the clipboard offers now; empty when it holds nothing.
    [[nodiscard]] QStringList formats() const;

Q_SIGNALS:
    /// The count went up: something new was copied.
    void changed();

private:
    qint64 m_changes = 0;
};
