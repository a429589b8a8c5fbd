/*
 * Holds the fixed texts of a credential form, with outcome() choosing one by the check's result.
 */
#include "CredentialCheckWords.h"

using namespace Qt::StringLiterals;

namespace CredentialCheckWords {

QString checking()
{
    return u"Checking\u2026"_s;
}

QString notConnected()
{
    return u"Not connected"_s;
}

QString notSaved()
{
    return u"Not saved: keyring locked or unavailable"_s;
}

QString outcome(CredentialCheck check)
{
    switch (check) {
    case CredentialCheck::accepted:
        return u"Connected"_s;
    case CredentialCheck::refused:
        return u"Invalid"_s;
    case CredentialCheck::unreachable:
        return u"Couldn't check: offline"_s;
    }
    // Reached only by a value outside the three enumerators; without a default, the switch lets
    // compilers warn about an unhandled one.
    return u"Invalid"_s;
}

} // namespace CredentialCheckWords
#include "moc_AppActions.cpp"
