#include "CorvanePlatform/Core/EngineLibrary.h"
#include "CorvaneServices/Media/SpeechEngine.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>

#include <pocketsphinx.h>

/// A pocketsphinx decoder and the configuration it was made from, which it keeps using.
struct SpeechEngine::Decoder {
    cmd_ln_t *config = nullptr;
    ps_decoder_t *decoder = nullptr;
};

namespace {

QString hypothesis(ps_decoder_t *decoder)
{
    const char *text = ps_get_hyp(decoder, nullptr);
    return QString::fromUtf8(text ? text : "");
}

class PocketSphinxEngine final : public SpeechEngine
{
public:
    Decoder *openDecoder(const QString &acousticModel, const QString &languageModel,
                         const QString &dictionary) const override;
    void closeDecoder(Decoder *decoder) const override;
    bool startUtterance(Decoder *decoder) const override;
    Heard feed(Decoder *decoder, const qint16 *samples, qsizetype count) const override;
    QString guess(Decoder *decoder) const override;
    QString endUtterance(Decoder *decoder) const override;
};

} // namespace

CORVANE_ENGINE(PocketSphinxEngine)

SpeechEngine::Decoder *PocketSphinxEngine::openDecoder(const QString &acousticModel, const QString &languageModel,
                                                       const QString &dictionary) const
{
    const QByteArray hmm = QFile::encodeName(acousticModel);
    const QByteArray lm = QFile::encodeName(languageModel);
    const QByteArray dict = QFile::encodeName(dictionary);
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                   dict.constData(), "-logfn", "/dev/null", static_cast<char *>(nullptr));
    if (!config)
        return nullptr;
    ps_decoder_t *decoder = ps_init(config);
    if (!decoder) {
        cmd_ln_free_r(config);
        return nullptr;
    }
    return new Decoder{config, decoder};
}

void PocketSphinxEngine::closeDecoder(Decoder *decoder) const
{
    if (!decoder)
        return;
    ps_free(decoder->decoder);
    cmd_ln_free_r(decoder->config);
    delete decoder;
}

bool PocketSphinxEngine::startUtterance(Decoder *decoder) const
{
    return ps_start_utt(decoder->decoder) >= 0;
}

SpeechEngine::Heard PocketSphinxEngine::feed(Decoder *decoder, const qint16 *samples, qsizetype count) const
{
    if (ps_process_raw(decoder->decoder, samples, size_t(count), FALSE, FALSE) < 0)
        return Heard::Failed;
    return ps_get_in_speech(decoder->decoder) != 0 ? Heard::Speech : Heard::Silence;
}

QString PocketSphinxEngine::guess(Decoder *decoder) const
{
    return hypothesis(decoder->decoder);
}

QString PocketSphinxEngine::endUtterance(Decoder *decoder) const
{
    ps_end_utt(decoder->decoder);
    return hypothesis(decoder->decoder);
}
