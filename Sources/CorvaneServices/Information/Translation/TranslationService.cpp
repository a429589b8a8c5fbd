/*
 * Sends one text per call to the translation API and turns the outcome into a Result or a
 * TranslationError. translate builds the address with requestURL, awaits the web client, sorts out
 * transport and HTTP status failures, and leaves the body to parseAnswer, which also judges the
 * status written inside the JSON. requestURL and parseAnswer are static and use no service state.
 * Pending calls share only m_stop and the liveness guard, both ended by the destructor.
 */
#include "TranslationService.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/QueryEncoding.h"
#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include <optional>
#include <tuple>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcTranslation, "Translation")

namespace {

// Only the detected language is optional; an answer without translatedText does not decode and is
// reported as undecodable.
struct AnswerData {
    QString translatedText;
    std::optional<QString> detectedLanguage;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("translatedText", &AnswerData::translatedText),
                          Json::field("detectedLanguage", &AnswerData::detectedLanguage)};
    }
};

struct Answer {
    AnswerData responseData;
    // The status inside the JSON body, separate from the HTTP status that translate checks.
    qint64 responseStatus = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("responseData", &Answer::responseData),
                          Json::field("responseStatus", &Answer::responseStatus)};
    }
};

TranslationError failure(TranslationError::Kind kind)
{
    // Leaves `net` empty, so transport failures are built directly in translate instead.
    return TranslationError{kind, std::nullopt};
}

} // namespace

TranslationService::TranslationService(TranslationServiceOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

TranslationService::TranslationService(QObject *parent)
    : QObject(parent)
{
}

TranslationService::~TranslationService()
{
    // The token dies before the requests are cancelled, so a resumed translate takes its cancelled
    // branch.
    m_liveness.end();
    m_stop.cancel();
}

const QList<TranslationLanguage> &TranslationService::supportedLanguages()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order is alphabetical by English name; a new entry belongs in its place.
    static const QList<TranslationLanguage> languages{
        {u"ar"_s, u"Arabic"_s},     {u"bg"_s, u"Bulgarian"_s},  {u"zh"_s, u"Chinese"_s},  {u"nl"_s, u"Dutch"_s},
        {u"en"_s, u"English"_s},    {u"fr"_s, u"French"_s},     {u"de"_s, u"German"_s},   {u"hi"_s, u"Hindi"_s},
        {u"id"_s, u"Indonesian"_s}, {u"it"_s, u"Italian"_s},    {u"ja"_s, u"Japanese"_s}, {u"ko"_s, u"Korean"_s},
        {u"ms"_s, u"Malay"_s},      {u"pl"_s, u"Polish"_s},     {u"pt"_s, u"Portuguese"_s}, {u"ru"_s, u"Russian"_s},
        {u"es"_s, u"Spanish"_s},    {u"sv"_s, u"Swedish"_s},    {u"th"_s, u"Thai"_s},     {u"tr"_s, u"Turkish"_s},
        {u"uk"_s, u"Ukrainian"_s},  {u"ur"_s, u"Urdu"_s},       {u"vi"_s, u"Vietnamese"_s},
    };
    return languages;
}

QUrl TranslationService::requestURL(const QUrl &base, const QString &text, const QString &source,
                                    const QString &target)
{
    // The comparison is exact. Source "auto" with target "fr" gives the pair "Autodetect|fr",
    // while any other source passes through unchanged.
    const QString pairSource = source == "auto"_L1 ? u"Autodetect"_s : source;
    // Only unreserved characters travel as typed: a raw "&" would cut the text short and a
    // raw "+" would arrive as a space.
    return QueryEncoding::withQuery(WebClient::endpoint(base, u"get"),
                                    {{u"q"_s, text}, {u"langpair"_s, pairSource + u'|' + target}});
}

Expected<TranslationService::Result, TranslationError> TranslationService::parseAnswer(QByteArrayView body)
{
    const Json::Result<Answer> answer = ReplyJson::decodeBytes<Answer>(body);
    if (!answer) {
        qCDebug(lcTranslation) << "unreadable answer:" << answer.error().codingPath << answer.error().description;
        return failure(TranslationError::Kind::undecodable);
    }
    // Both conditions are needed: a refusal can arrive with HTTP 200 and a non-empty text, and is
    // then recognised only by responseStatus.
    if (answer->responseData.translatedText.isEmpty() || answer->responseStatus != 200)
        return failure(TranslationError::Kind::cannotDecodeContentData);
    return Result{answer->responseData.translatedText, answer->responseData.detectedLanguage};
}

QCoro::Task<Expected<TranslationService::Result, TranslationError>>
TranslationService::translate(QString text, QString source, QString target)
{
    const QUrl url = requestURL(m_options.baseAddress, text, source, target);
    // Tested before anything is sent, so badURL means that no request was made.
    if (!url.isValid() || url.isEmpty())
        co_return failure(TranslationError::Kind::badURL);
    const LivenessToken alive = m_liveness.token();
    WebRequest request;
    request.url = url;
    request.accepted = WebRequest::AcceptedStatus::any2xx;
    request.limits.request = timeout;
    // The same bound on the whole transfer stops an answer that trickles in from outlasting the
    // timeout.
    request.limits.resource = timeout;
    request.token = m_stop;
    const NetResult<NetResponse> response = co_await WebClient::send(std::move(request));
    // Once the service is gone, even an answer that did arrive is dropped, and the caller sees a
    // transport failure of kind cancelled.
    if (!alive) {
        const NetError gone{NetError::Kind::cancelled, 0, u"The translation was cancelled."_s};
        co_return TranslationError{TranslationError::Kind::transport, gone};
    }
    if (!response) {
        qCDebug(lcTranslation) << "request failed:" << response.error().detail;
        co_return TranslationError{TranslationError::Kind::transport, response.error()};
    }
    if (response->statusCode < 200 || response->statusCode > 299) {
        qCDebug(lcTranslation) << "refused status" << response->statusCode;
        co_return failure(TranslationError::Kind::badServerResponse);
    }
    co_return parseAnswer(response->body);
}

#include "moc_TranslationService.cpp"
