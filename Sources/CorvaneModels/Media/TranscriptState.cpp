#include "TranscriptState.h"

#include "TranscriptText.h"

QString TranscriptState::errorMessage() const
{
    return error ? message(*error) : QString();
}

QString TranscriptState::fullText() const
{
    return TranscriptText::join(text, partial);
}

int TranscriptState::wordCount() const
{
    return TranscriptText::wordCount(fullText());
}

#include "moc_TranscriptState.cpp"
