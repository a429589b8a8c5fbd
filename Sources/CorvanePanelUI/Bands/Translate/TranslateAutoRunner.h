#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QTimer>
#include <QtQml/qqmlregistration.h>

/// The translate band's automatic translation: one pending run at most, started a short pause
/// after the draft settles (at once after a language change), waiting a bounded time while the
/// model is still busy, and dropped when the draft moved on meanwhile. Asks for each translation
/// through translateRequested(); the band hands it to the model.
class TranslateAutoRunner : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The band's draft as typed; read again before a pending run asks.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged FINAL)
    /// The model is translating.
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged FINAL)
    /// A run waits for its pause or for the model.
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged FINAL)
    /// Milliseconds after the last edit; the model's busy flag is looked at every pollInterval,
    /// at most pollLimit times.
    Q_PROPERTY(int settleDelay MEMBER m_settleDelay NOTIFY timingChanged FINAL)
    Q_PROPERTY(int pollInterval MEMBER m_pollInterval NOTIFY timingChanged FINAL)
    Q_PROPERTY(int pollLimit MEMBER m_pollLimit NOTIFY timingChanged FINAL)

public:
    explicit TranslateAutoRunner(QObject *parent = nullptr);

    [[nodiscard]] QString draft() const { return m_draft; }
    void setDraft(const QString &draft);
    [[nodiscard]] bool busy() const { return m_busy; }
    void setBusy(bool busy);
    [[nodiscard]] bool pending() const { return !m_text.isEmpty(); }

    /// A draft or language change: the pending run ends, and `text`, trimmed, is translated
    /// after the pause (at once when `immediate`). Blank text starts nothing; a draft edit that
    /// leaves the last translated text as it was starts nothing either.
    Q_INVOKABLE void schedule(const QString &text, bool immediate);
    /// "Translate": the pending run ends and `text` is asked for at once, as typed.
    Q_INVOKABLE void runNow(const QString &text);
    /// Ends the pending run and forgets the last translated text.
    Q_INVOKABLE void reset();
    /// Ends the pending run.
    Q_INVOKABLE void cancel();

signals:
    void translateRequested(const QString &text);
    void draftChanged();
    void busyChanged();
    void pendingChanged();
    void timingChanged();

private:
    void setText(const QString &text);
    void look();

    QString m_draft;
    bool m_busy = false;
    QString m_text;       ///< the pending run's trimmed text; empty for none
    QString m_translated; ///< the trimmed text last handed on
    int m_polls = 0;
    int m_settleDelay = 550;
    int m_pollInterval = 150;
    int m_pollLimit = 20;
    QTimer m_settle;
    QTimer m_poll;
};
