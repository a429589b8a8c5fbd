#include "CalendarService.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Coroutines here await only named values and return named locals: GCC 12 destroys a braced
// temporary made inside an expression that holds co_await twice.

namespace {

constexpr qint64 secondsPerDay = 86400;

void sortByStart(QList<CalendarStoreEvent> &events)
{
    std::stable_sort(events.begin(), events.end(), [](const CalendarStoreEvent &a, const CalendarStoreEvent &b) {
        return a.startDate < b.startDate;
    });
}

/// `link` without the sentence punctuation that follows it in running text; a closing
/// bracket stays when the link opened it ("…/wiki/Foo_(bar)").
QString trimmedLink(QString link)
{
    while (!link.isEmpty()) {
        const QChar last = link.back();
        if (u".,;:!?'\""_s.contains(last)) {
            link.chop(1);
            continue;
        }
        const QChar open = last == u')' ? u'(' : last == u']' ? u'[' : last == u'}' ? u'{' : QChar();
        if (!open.isNull() && link.count(open) < link.count(last)) {
            link.chop(1);
            continue;
        }
        break;
    }
    return link;
}

} // namespace

CalendarService::CalendarService(std::shared_ptr<CalendarStore> store) : m_store(std::move(store))
{
    Q_ASSERT(m_store);
}

QCoro::Task<CalendarAccess> CalendarService::accessGranted(std::shared_ptr<CalendarStore> store,
                                                           std::shared_ptr<SerialExecutor> calls, bool requestAccess)
{
    auto ask = [store] { return store->authorization(); };
    const CalendarAuthorization status = co_await calls->run(ask);
    switch (status) {
    case CalendarAuthorization::fullAccess:
        co_return CalendarAccess::granted;
    case CalendarAuthorization::notDetermined:
        if (requestAccess) {
            // Waiting for the user holds no place in line.
            const CalendarAccess answer = co_await store->requestFullAccess();
            co_return answer;
        }
        co_return CalendarAccess::undetermined;
    case CalendarAuthorization::restricted:
    case CalendarAuthorization::denied:
    case CalendarAuthorization::writeOnly:
        break;
    }
    co_return CalendarAccess::refused;
}

QCoro::Task<QList<CalendarStoreEvent>> CalendarService::read(std::shared_ptr<CalendarStore> store,
                                                              std::shared_ptr<SerialExecutor> calls, QDateTime start,
                                                              QDateTime end)
{
    auto job = [store, start, end] { return store->events(start, end); };
    const QList<CalendarStoreEvent> found = co_await calls->run(job);
    co_return found;
}

QCoro::Task<CalendarState> CalendarService::nextEvent(bool requestAccess, QDateTime now)
{
    // The frame keeps the store and the line, not the service, so the service may go away
    // meanwhile: nothing below touches `this`.
    const std::shared_ptr<CalendarStore> store = m_store;
    const std::shared_ptr<SerialExecutor> calls = m_calls;
    const CalendarAccess access = co_await accessGranted(store, calls, requestAccess);
    CalendarState state;
    switch (access) {
    case CalendarAccess::undetermined:
        state.value = CalendarState::NotDetermined();
        co_return state;
    case CalendarAccess::refused:
        state.value = CalendarState::Denied();
        co_return state;
    case CalendarAccess::granted:
        break;
    }
    const QDateTime windowEnd = now.addSecs(secondsPerDay);
    const QList<CalendarStoreEvent> found = co_await read(store, calls, now, windowEnd);
    const CalendarStoreEvent *next = nullptr;
    for (const CalendarStoreEvent &event : found) {
        if (event.isAllDay || event.endDate <= now)
            continue;
        // Only a strictly earlier start replaces the choice, so the store's order breaks ties.
        if (next == nullptr || event.startDate < next->startDate)
            next = &event;
    }
    if (next == nullptr) {
        state.value = CalendarState::Clear();
    } else {
        CalendarState::Event shown;
        shown.event = timelineEvent(*next);
        state.value = std::move(shown);
    }
    co_return state;
}

QCoro::Task<QList<CalendarEvent>> CalendarService::timeline(bool requestAccess, QDateTime now,
                                                            CalendarContext calendar)
{
    const std::shared_ptr<CalendarStore> store = m_store;
    const std::shared_ptr<SerialExecutor> calls = m_calls;
    QList<CalendarEvent> result;
    const CalendarAccess access = co_await accessGranted(store, calls, requestAccess);
    if (access != CalendarAccess::granted)
        co_return result;
    const DayBounds day = dayBounds(now, calendar);
    if (!day.start.isValid())
        co_return result;
    QList<CalendarStoreEvent> found = co_await read(store, calls, day.start, day.end);
    found.removeIf([](const CalendarStoreEvent &event) { return event.isAllDay; });
    sortByStart(found);
    result.reserve(found.size());
    for (const CalendarStoreEvent &event : std::as_const(found))
        result.append(timelineEvent(event));
    co_return result;
}

QCoro::Task<QList<CalendarEvent>> CalendarService::events(QDateTime start, QDateTime end)
{
    const std::shared_ptr<CalendarStore> store = m_store;
    const std::shared_ptr<SerialExecutor> calls = m_calls;
    QList<CalendarEvent> result;
    // Never asks: only an existing grant lets the range be read.
    auto ask = [store] { return store->authorization(); };
    const CalendarAuthorization status = co_await calls->run(ask);
    if (status != CalendarAuthorization::fullAccess)
        co_return result;
    QList<CalendarStoreEvent> found = co_await read(store, calls, start, end);
    sortByStart(found);
    result.reserve(found.size());
    for (const CalendarStoreEvent &event : std::as_const(found))
        result.append(rangeEvent(event));
    co_return result;
}

CalendarService::Carousel CalendarService::carousel(const QList<CalendarEvent> &events, int past, int next,
                                                    const QDateTime &at)
{
    Carousel result;
    const qsizetype wanted = std::max(next, 0);
    for (const CalendarEvent &event : events) {
        if (event.hasEnded(at))
            result.previous.append(event);
        else if (result.upcoming.size() < wanted)
            result.upcoming.append(event);
    }
    const qsizetype keep = std::min<qsizetype>(std::max(past, 0), result.previous.size());
    result.previous = result.previous.sliced(result.previous.size() - keep);
    return result;
}

CalendarService::DayBounds CalendarService::dayBounds(const QDateTime &date, const CalendarContext &calendar)
{
    const std::optional<QDateTime> start = calendar.startOfDay(calendar.day(date));
    if (!start)
        return {};
    return {*start, start->addSecs(secondsPerDay)};
}

std::optional<QUrl> CalendarService::firstURL(const QList<std::optional<QString>> &texts)
{
    // Addresses with a scheme, ones starting "www.", mail addresses, and, as desktop link
    // detectors find them, hosts written without a scheme ("example.zoom.us/j/123"): a name
    // of two or more labels ending in a known top-level domain (lower case, so sentence
    // joins such as "end.It" stay text), with an optional port and path.
    static const QRegularExpression link(
        uR"((?:\b[a-z][a-z0-9+.\-]*://|\bwww\.)[^\s<>"]+|\bmailto:[^\s<>"]+|[A-Z0-9._%+\-]+@[A-Z0-9.\-]+\.[A-Z]{2,})"
        uR"(|(?<![\w@./\-])(?:[a-z0-9](?:[a-z0-9\-]{0,61}[a-z0-9])?\.)+(?-i:com|org|net|edu|gov|int|info|biz|app|dev|[a-z]{2})\b)"
        uR"((?![.\-]?\w)(?::[0-9]{1,5})?(?:[/?#][^\s<>"]*)?)"_s,
        QRegularExpression::CaseInsensitiveOption);
    for (const std::optional<QString> &text : texts) {
        if (!text)
            continue;
        QRegularExpressionMatchIterator matches = link.globalMatch(*text);
        while (matches.hasNext()) {
            QString found = trimmedLink(matches.next().captured());
            if (found.startsWith(u"www."_s, Qt::CaseInsensitive))
                found.prepend(u"http://"_s);
            else if (!found.contains(u':') && found.contains(u'@'))
                found.prepend(u"mailto:"_s);
            else if (!found.contains(u"://"_s) && !found.startsWith(u"mailto:"_s, Qt::CaseInsensitive))
                found.prepend(u"http://"_s);
            const QUrl url(found, QUrl::TolerantMode);
            if (url.isValid() && !url.scheme().isEmpty())
                return url;
        }
    }
    return std::nullopt;
}

std::optional<QString> CalendarService::hex(const std::optional<QColor> &color)
{
    if (!color || !color->isValid())
        return std::nullopt;
    // Extended RGB keeps components outside 0..1, which are clamped below.
    const QColor rgb = color->toExtendedRgb();
    if (!rgb.isValid())
        return std::nullopt;
    auto component = [](float value) {
        if (!(value > 0))
            return 0;
        return static_cast<int>(std::round(std::min(value, 1.0f) * 255.0));
    };
    return QString::asprintf("#%02X%02X%02X", component(rgb.redF()), component(rgb.greenF()), component(rgb.blueF()));
}

std::optional<QUrl> CalendarService::meetingLink(const CalendarStoreEvent &event)
{
    if (event.url)
        return event.url;
    return firstURL({event.location, event.notes});
}

CalendarEvent CalendarService::timelineEvent(const CalendarStoreEvent &event)
{
    CalendarEvent result;
    result.title = event.title;
    result.startDate = event.startDate;
    result.endDate = event.endDate;
    result.calendar = event.calendarTitle;
    result.url = meetingLink(event);
    return result;
}

CalendarEvent CalendarService::rangeEvent(const CalendarStoreEvent &event)
{
    CalendarEvent result = timelineEvent(event);
    result.isAllDay = event.isAllDay;
    result.colorHex = hex(event.calendarColor);
    return result;
}
