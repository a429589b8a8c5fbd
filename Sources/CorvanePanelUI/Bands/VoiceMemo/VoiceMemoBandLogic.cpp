/*
 * Stateless rules for the voice memo band: each answer depends only on the arguments and, for the
 * texts, on the installed translations. Symbols are fixed names and stay untranslated.
 */
#include "VoiceMemoBandLogic.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Looks `text` up under one fixed context; translations are found only while that string matches
// the context in the catalogue.
QString voiceMemoText(const char *text)
{
    return QCoreApplication::translate("VoiceMemoBandLogic", text);
}

} // namespace

QList<AudioRecording> VoiceMemoBandLogic::shown(const QList<AudioRecording> &recordings)
{
    // QList::first() needs a count within the list, hence the minimum: 2 recordings give 2, 5 give
    // 3.
    return recordings.first(std::min(recordings.size(), shownCount));
}

bool VoiceMemoBandLogic::isPlaying(const QUrl &playing, const QUrl &url)
{
    // No memo plays while the model holds none: an absent address never equals a row's.
    return !playing.isEmpty() && playing == url;
}

VoiceMemoRecordChip VoiceMemoBandLogic::recordChip(bool recording)
{
    if (recording)
        return {.title = voiceMemoText("Stop"), .symbol = u"stop.fill"_s, .accessibleName = voiceMemoText("Stop recording")};
    return {.title = voiceMemoText("Record"), .symbol = u"record.circle"_s,
            .accessibleName = voiceMemoText("Start recording")};
}

QString VoiceMemoBandLogic::playName(bool playing)
{
    return playing ? voiceMemoText("Pause memo") : voiceMemoText("Play memo");
}

QString VoiceMemoBandLogic::revealName(const QString &memo)
{
    // The name goes in after the lookup, so one translation serves every memo and may place %1
    // freely.
    return voiceMemoText("Show %1 in the file manager").arg(memo);
}

QString VoiceMemoBandLogic::trashName(const QString &memo)
{
    return voiceMemoText("Move %1 to Trash").arg(memo);
}

#include "moc_VoiceMemoBandLogic.cpp"
#include "moc_VoiceMemoRecordChip.cpp"
