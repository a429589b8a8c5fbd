/*
 * Picks the user's sentence from the error's kind, and for transport failures also from the
 * reported network error.
 */
#include "TranslationError.h"

#include <QtCore/QCoreApplication>

QString TranslationError::message() const
{
    switch (kind) {
    case Kind::badURL:
        return QCoreApplication::translate("TranslationError", "The text could not be sent for translation.");
    case Kind::transport:
        // `net` may be empty, as in a default-constructed error, which then gets the general
        // sentence below.
        if (net && net->kind == NetError::Kind::timedOut)
            return QCoreApplication::translate("TranslationError", "The translation service did not answer in time.");
        return QCoreApplication::translate("TranslationError", "Couldn't reach the translation service.");
    case Kind::badServerResponse:
        return QCoreApplication::translate("TranslationError", "The translation service refused the request.");
    case Kind::undecodable:
        return QCoreApplication::translate("TranslationError", "The translation service sent an unreadable answer.");
    case Kind::cannotDecodeContentData:
        return QCoreApplication::translate("TranslationError", "The translation service gave no translation.");
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // about an unhandled new Kind.
    return {};
}
