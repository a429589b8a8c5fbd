#include "TranslateAutoRunner.h"

TranslateAutoRunner::TranslateAutoRunner(QObject *parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_poll.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        m_polls = 0;
        look();
    });
    connect(&m_poll, &QTimer::timeout, this, &TranslateAutoRunner::look);
}

void TranslateAutoRunner::setDraft(const QString &draft)
{
    if (m_draft == draft)
        return;
    m_draft = draft;
    emit draftChanged();
}

void TranslateAutoRunner::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void TranslateAutoRunner::schedule(const QString &text, bool immediate)
{
    cancel();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    // Surrounding white space added or removed is the same text. A language change asks again
    // for the same text, since the pair it was translated into is no longer the one chosen.
    if (!immediate && trimmed == m_translated)
        return;
    setText(trimmed);
    if (immediate) {
        m_polls = 0;
        look();
    } else {
        m_settle.start(m_settleDelay);
    }
}

void TranslateAutoRunner::runNow(const QString &text)
{
    cancel();
    m_translated = text.trimmed();
    emit translateRequested(text);
}

void TranslateAutoRunner::reset()
{
    cancel();
    m_translated.clear();
}

void TranslateAutoRunner::cancel()
{
    m_settle.stop();
    m_poll.stop();
    setText({});
}

void TranslateAutoRunner::setText(const QString &text)
{
    const bool wasPending = pending();
    m_text = text;
    if (pending() != wasPending)
        emit pendingChanged();
}

void TranslateAutoRunner::look()
{
    if (m_busy) {
        // The model is still at an earlier translation: look again a while, then drop this one.
        if (m_polls < m_pollLimit) {
            ++m_polls;
            m_poll.start(m_pollInterval);
        } else {
            setText({});
        }
        return;
    }
    const QString text = m_text;
    setText({});
    // A newer edit has its own run.
    if (m_draft.trimmed() != text)
        return;
    m_translated = text;
    emit translateRequested(text);
}

#include "moc_TranslateAutoRunner.cpp"
