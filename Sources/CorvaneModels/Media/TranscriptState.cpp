#include "TranscriptState.h"

#include "TranscriptText.h"

QVariant TranscriptState::qmlErrorMessage() const
{
    return error ? QVariant(message(*error)) : QVariant();
}

QString TranscriptState::fullText() const
{
    return TranscriptText::join(text, partial);
}

int TranscriptState::wordCount() const
{
    return TranscriptText::wordCount(fullText());
}
