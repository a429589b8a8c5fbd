#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

/// The pipe on a driver's standard output, read as data comes. Unlike the process object's own
/// channel it tells when the driver closes its output while it keeps running, so waiting
/// requests end at once rather than by their deadline.
class CuaDriverOutput : public QObject
{
    Q_OBJECT

public:
    /// A new pipe; isOpen() is false when none could be made.
    explicit CuaDriverOutput(QObject *parent = nullptr);
    ~CuaDriverOutput() override;

    [[nodiscard]] bool isOpen() const { return m_readFd >= 0; }

    /// To run in the child between fork and exec: makes the pipe its standard output.
    [[nodiscard]] std::function<void()> childSetup() const;

    /// Starts reading; call once the child has started, which closes the parent's write end.
    void start();

signals:
    /// Bytes as they came, in order.
    void received(const QByteArray &chunk);
    /// The driver closed its output (or exited); nothing more comes.
    void ended();

private:
    void readAvailable();
    void close();

    int m_readFd = -1;
    int m_writeFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
