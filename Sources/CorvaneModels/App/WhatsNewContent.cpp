#include "WhatsNewContent.h"

using namespace Qt::StringLiterals;

namespace {

using Item = WhatsNewRelease::Item;

QList<WhatsNewRelease> buildReleases()
{
    return {
        {u"1.1.0"_s,
         {
             Item(u"square.grid.3x2"_s, u"Arrange your notch"_s,
                  u"Drag cards and bands into any order, resize cards up to 3 wide and 2 tall, and turn "
                  "any row into a carousel you swipe through. Edit right in the notch from the new "
                  "layout button, or in Settings."_s),
             Item(u"puzzlepiece.extension"_s, u"Thirteen new extensions"_s,
                  u"Uptime & SSL, Revenue (Polar), Cloudflare, Meta Ads, store Reviews, Rollout, App "
                  "Vitals and Team Access, a live Transcript, an IPTV player, and GitHub, GitLab and "
                  "Jira as separate cards."_s),
             Item(u"hand.draw"_s, u"Pull to open"_s,
                  u"With hover-to-open off, pull the notch down like rubber and let go to open it. The "
                  "space beside the notch now holds the time, the layout button and Settings."_s),
             Item(u"sparkles.rectangle.stack"_s, u"Cards, redesigned"_s,
                  u"AirDrop, Clipboard, Shortcuts, Notes, Tasks, Currency, File Shelf, Dev Tools, Weather "
                  "and Google Analytics adapt to their size, and new items slide in and light up so you "
                  "see where they landed."_s),
             Item(u"iphone.radiowaves.left.and.right"_s, u"Haptic feedback"_s,
                  u"A light tick on haptic trackpads when cards snap into place, items are added or a "
                  "pull is ready to open. Linux exposes no haptic trackpad, so it is not available here."_s),
             Item(u"wrench.and.screwdriver"_s, u"Fixes"_s,
                  u"Corvane starts without waiting on saved keys, the notch opens and closes with no gap "
                  "at the top of the screen, the lyrics band resizes, and Shortcuts scrolls to a link "
                  "you just added."_s),
         }},
        {u"1.0.0"_s,
         {
             Item(u"sportscourt"_s, u"Pick your league"_s,
                  u"Choose which football league the table and fixtures cards follow."_s),
             Item(u"rectangle.3.group"_s, u"Bismillah, Salam and Zikr widgets"_s,
                  u"Three new widgets keep a Bismillah, a greeting of peace and a Zikr counter in view "
                  "on your desktop."_s),
             Item(u"moon.stars"_s, u"A clearer prayer card"_s,
                  u"The prayer card shows the next prayer and the time left at a glance, with the rest "
                  "of the day's times below."_s),
             Item(u"hand.tap"_s, u"Every tap answers back"_s,
                  u"Buttons and cards respond the moment you press them, so you always know a tap "
                  "landed."_s),
             Item(u"hand.wave"_s, u"A warmer welcome"_s,
                  u"The first launch walks you through the notch, the Dashboard and the extensions "
                  "worth turning on."_s),
             Item(u"wrench.and.screwdriver"_s, u"Fixes"_s,
                  u"Smoother animations, steadier media updates and many small fixes throughout."_s),
         }},
        {u"0.9.0"_s,
         {
             Item(u"lock.rectangle.on.rectangle"_s, u"Music and prayer on your lock screen"_s,
                  u"See what is playing and when the next prayer is while your screen is locked."_s),
             Item(u"book.pages"_s, u"A real mushaf, in Uthmani script"_s,
                  u"The Quran reader lays out its pages like a printed mushaf, set in Uthmani script."_s),
             Item(u"puzzlepiece.extension"_s, u"Seven new extensions"_s,
                  u"Seven more extensions for your notch, each one a click away in the Dashboard."_s),
             Item(u"sparkles"_s, u"AI balance, upgraded"_s,
                  u"AI balance shows reset countdowns, pacing and usage history, and finds your "
                  "providers by itself."_s),
             Item(u"checkmark.circle"_s, u"ClickUp at a glance"_s,
                  u"Your assigned ClickUp tasks with their due dates and priorities, grouped by "
                  "workspace."_s),
             Item(u"wrench.and.screwdriver"_s, u"Fixes"_s,
                  u"A faster start, lower memory use and a long list of small fixes."_s),
         }},
        {u"0.8.1"_s,
         {
             Item(u"moon.stars"_s, u"Prayer times are back"_s,
                  u"Prayer times load reliably again for your saved location."_s),
             Item(u"slider.horizontal.3"_s, u"Tidier settings"_s,
                  u"Settings are grouped into clearer pages, so every option is easier to find."_s),
             Item(u"hand.raised"_s, u"A steadier adhan alert"_s,
                  u"The adhan alert arrives on time, once for each prayer."_s),
         }},
        {u"0.8.0"_s,
         {
             Item(u"switch.2"_s, u"A focused extension lineup"_s,
                  u"The extension list now starts with the ones people use most. Switch any of them on "
                  "or off in the Dashboard."_s),
         }},
        {u"0.7.0"_s,
         {
             Item(u"sparkles"_s, u"Computer Agent"_s,
                  u"Describe a task and an AI agent carries it out on your computer."_s),
             Item(u"keyboard"_s, u"Keyboard Lock"_s,
                  u"Freeze the keyboard for a set time so you can wipe the keys."_s),
             Item(u"lock.shield"_s, u"Extension switches that stay put"_s,
                  u"Extensions you turn on or off stay that way after a restart."_s),
         }},
        {u"0.6.0"_s,
         {
             Item(u"mic.fill"_s, u"Voice Memo"_s,
                  u"Record voice memos from the notch and play them back."_s),
             Item(u"square.and.arrow.up"_s, u"AirDrop"_s,
                  u"Drop files on the notch to share them with devices nearby."_s),
             Item(u"dot.radiowaves.up.forward"_s, u"RSS reader"_s,
                  u"Follow any RSS or Atom feed right in the notch."_s),
             Item(u"character.bubble"_s, u"Translate that translates itself"_s,
                  u"Translate recognises the language you type and translates as you go."_s),
             Item(u"macwindow.on.rectangle"_s, u"Popups stay above the notch"_s,
                  u"Menus and popups opened from the notch now stay in front of it."_s),
         }},
        {u"0.5.0"_s,
         {
             Item(u"hand.tap.fill"_s, u"Knock Actions"_s,
                  u"Knock on your computer once, twice or three times to run an action you choose."_s),
             Item(u"rectangle.on.rectangle"_s, u"More reliable multi-display support"_s,
                  u"The notch stays on the display you choose, also when displays are connected or "
                  "removed."_s),
             Item(u"doc.badge.gearshape"_s, u"File pickers no longer hide behind the notch"_s,
                  u"Open and save dialogs now appear in front of the panel."_s),
         }},
    };
}

} // namespace

namespace WhatsNewContent {

const QList<WhatsNewRelease> &releases()
{
    // A function-local static is built exactly once, also when threads race to first use.
    static const QList<WhatsNewRelease> table = buildReleases();
    return table;
}

std::optional<WhatsNewRelease> current(QAnyStringView marketingVersion)
{
    for (const WhatsNewRelease &release : releases()) {
        if (QAnyStringView::equal(release.version, marketingVersion))
            return release;
    }
    return std::nullopt;
}

} // namespace WhatsNewContent
