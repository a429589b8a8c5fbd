/*
 * Turns a raw state name into display text by searching a fixed table first, then reshaping the
 * name itself, so a state without a row still gets a readable label and an empty one stays empty.
 */
#include "ASCAppVersion.h"

#include <QtCore/QLatin1StringView>

using namespace Qt::StringLiterals;

namespace {

struct StateLabel {
    QLatin1StringView state;
    QLatin1StringView label;
};

// REJECTED and DEVELOPER_REJECTED share one label, so a label cannot be mapped back to its state.
constexpr StateLabel knownStates[] = {
    {"READY_FOR_SALE"_L1, "Ready for sale"_L1},
    {"PENDING_DEVELOPER_RELEASE"_L1, "Pending release"_L1},
    {"PENDING_APPLE_RELEASE"_L1, "Pending Apple release"_L1},
    {"IN_REVIEW"_L1, "In review"_L1},
    {"WAITING_FOR_REVIEW"_L1, "Waiting for review"_L1},
    {"REJECTED"_L1, "Rejected"_L1},
    {"DEVELOPER_REJECTED"_L1, "Rejected"_L1},
    {"PREPARE_FOR_SUBMISSION"_L1, "Preparing"_L1},
    {"METADATA_REJECTED"_L1, "Metadata rejected"_L1},
    {"INVALID_BINARY"_L1, "Invalid binary"_L1},
    {"PROCESSING_FOR_APP_STORE"_L1, "Processing"_L1},
    {"REPLACED_WITH_NEW_VERSION"_L1, "Replaced"_L1},
    {"REMOVED_FROM_SALE"_L1, "Removed from sale"_L1},
};

QString capitalisedWords(QString text)
{
    bool wordStart = true;
    for (QChar &c : text) {
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        // Lowering the later letters matters because the names arrive in capitals.
        c = wordStart ? c.toUpper() : c.toLower();
        wordStart = false;
    }
    return text;
}

} // namespace

QString ASCAppVersion::stateLabel() const
{
    for (const StateLabel &known : knownStates) {
        if (appStoreState == known.state)
            return known.label;
    }
    // Works on a copy because replace() edits in place and this method is const.
    QString spaced = appStoreState;
    return capitalisedWords(spaced.replace(u'_', u' '));
}
