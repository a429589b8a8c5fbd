/*
 * Picks the action for a gesture; the result refers into this configuration, so it must not
 * outlive it.
 */
#include "KnockConfiguration.h"

const KnockAction &KnockConfiguration::action(KnockGesture gesture) const
{
    switch (gesture) {
    case KnockGesture::single:
        return singleKnockAction;
    case KnockGesture::double_:
        return doubleKnockAction;
    case KnockGesture::triple:
        return tripleKnockAction;
    }
    Q_UNREACHABLE();
    return singleKnockAction;
}
