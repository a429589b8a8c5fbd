#pragma once

#include "CorvaneFeatures/Stores/StoresFeature.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// The add-tester form's view model: the fields, the chosen beta group, the send (idle →
/// sending → idle with a result) and the hint under the address, following the stores' state.
/// begin() runs when the form is shown; the feature tells the outcome of a send in the state's
/// storeTesterInvite under the form's request, so an older form's send never lands in a newer form.
class AddTesterFormModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(StoresFeature *stores READ stores WRITE setStores NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed FINAL)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed FINAL)
    Q_PROPERTY(QString groupID READ groupID WRITE setGroupID NOTIFY changed FINAL)
    Q_PROPERTY(bool sending READ sending NOTIFY changed FINAL)
    Q_PROPERTY(Result result READ result NOTIFY changed FINAL)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed FINAL)
    Q_PROPERTY(bool emailEdited READ emailEdited NOTIFY changed FINAL)
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY changed FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed FINAL)
    /// The beta groups' names, in the state's order.
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY changed FINAL)
    /// The chosen group's place in groupNames; -1 when none is.
    Q_PROPERTY(int groupIndex READ groupIndex NOTIFY changed FINAL)
    /// Empty when the state has no app name.
    Q_PROPERTY(QString appName READ appName NOTIFY changed FINAL)
    Q_PROPERTY(bool hasAppName READ hasAppName NOTIFY changed FINAL)

public:
    /// How the latest send of this form ended; none before one, or after the address changed.
    enum class Result { None, Sent, Failed };
    Q_ENUM(Result)

    explicit AddTesterFormModel(QObject *parent = nullptr);

    [[nodiscard]] StoresFeature *stores() const { return m_stores; }
    void setStores(StoresFeature *stores);
    [[nodiscard]] QString email() const { return m_email; }
    [[nodiscard]] QString firstName() const { return m_firstName; }
    void setFirstName(const QString &text);
    [[nodiscard]] QString lastName() const { return m_lastName; }
    void setLastName(const QString &text);
    [[nodiscard]] QString groupID() const { return m_groupID; }
    void setGroupID(const QString &id);
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] Result result() const { return m_result; }
    [[nodiscard]] QString resultText() const;
    [[nodiscard]] bool emailEdited() const { return m_emailEdited; }
    [[nodiscard]] bool showsHint() const;
    [[nodiscard]] bool canSend() const;
    [[nodiscard]] QStringList groupNames() const { return m_groupNames; }
    [[nodiscard]] int groupIndex() const;
    [[nodiscard]] QString appName() const { return m_appName; }
    [[nodiscard]] bool hasAppName() const { return !m_appName.isEmpty(); }

    /// Leading and trailing spaces and tabs removed; line breaks stay.
    [[nodiscard]] static QString trimmed(const QString &text);
    /// The example address of the field's prompt and the hint.
    Q_INVOKABLE [[nodiscard]] static QString exampleAddress();

    /// The form is shown: the remembered group when it is still listed, else the first one.
    Q_INVOKABLE void begin();
    /// The group at `index` of groupNames is chosen; nothing for an index outside them.
    Q_INVOKABLE void chooseGroup(int index);
    /// The user changed the address.
    Q_INVOKABLE void editEmail(const QString &text);
    /// Return in the address field: marks it edited and sends when it can.
    Q_INVOKABLE void submitEmail();
    /// The address field lost the focus.
    Q_INVOKABLE void leaveEmail();
    Q_INVOKABLE void send();

signals:
    /// The address field should take the keyboard focus.
    void focusEmail();

protected:
    void recompute() override;

private:
    void outcomeArrived();

    QPointer<StoresFeature> m_stores;
    FollowedInput<StoresState> m_state;
    QStringList m_groupIDs;
    QStringList m_groupNames;
    QString m_appName;
    QString m_email;
    QString m_firstName;
    QString m_lastName;
    QString m_groupID;
    bool m_sending = false;
    Result m_result = Result::None;
    QString m_sentAddress;
    bool m_emailEdited = false;
    QString m_request; ///< the send under way
};
