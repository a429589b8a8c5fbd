#pragma once

#include "Corvane/App/GlobalKeyLayer.h"

#include <QtCore/QList>
#include <QtCore/QSet>

#include <algorithm>

/// A key layer the test drives: it records grabs and replays, refuses the combinations it is
/// told to, and delivers the key events the test sends as the X11 layer would.
class FakeKeyLayer final : public GlobalKeyLayer
{
public:
    struct Combination {
        quint8 keycode;
        quint16 modifiers;
        friend bool operator==(const Combination &, const Combination &) = default;
    };

    bool grab(quint8 keycode, quint16 modifiers, quint32 id) override
    {
        grabCalls.append({keycode, modifiers});
        if (refused.contains(keycode))
            return false;
        grabs.append({{keycode, modifiers}, id});
        return true;
    }
    void ungrab(quint8 keycode, quint16 modifiers) override
    {
        ungrabCalls.append({keycode, modifiers});
        for (qsizetype index = grabs.size() - 1; index >= 0; --index) {
            if (grabs.at(index).first == Combination{keycode, modifiers}) {
                grabs.removeAt(index);
                break;
            }
        }
    }
    void replay(const QList<GlobalKeyEvent> &events) override { replays.append(events); }
    [[nodiscard]] bool replayEndsPress() const override { return endsPress; }
    [[nodiscard]] bool isWaylandSession() const override { return wayland; }

    /// Delivers one key event, its grab identifier found as the X11 layer finds it.
    void send(bool press, quint8 keycode, quint16 state = 0, bool autoRepeat = false)
    {
        GlobalKeyEvent event{press, keycode, state, autoRepeat, 0};
        if (press) {
            for (const auto &[combination, id] : std::as_const(grabs)) {
                if (combination == Combination{keycode, quint16(state & ~lockMask)})
                    event.grabId = id;
            }
        }
        Q_EMIT keyEvent(event);
    }
    void interrupt() { Q_EMIT deliveryInterrupted(); }

    [[nodiscard]] qsizetype grabCount(quint8 keycode) const
    {
        return std::count_if(grabs.cbegin(), grabs.cend(), [keycode](const auto &grab) {
            return grab.first.keycode == keycode;
        });
    }

    QList<std::pair<Combination, quint32>> grabs;
    QList<Combination> grabCalls;
    QList<Combination> ungrabCalls;
    QList<QList<GlobalKeyEvent>> replays;
    QSet<quint8> refused;
    bool endsPress = false;
    bool wayland = false;
};
