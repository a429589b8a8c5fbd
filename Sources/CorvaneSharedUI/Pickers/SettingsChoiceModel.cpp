#include "SettingsChoiceModel.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QSequentialIterable>
#include <QtQml/QJSValue>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// The value itself: a script value as its variant, and a variant held in a variant (as a
/// list of variants yields its entries) unwrapped.
QVariant plain(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    if (value.metaType() == QMetaType::fromType<QVariant>())
        return plain(*static_cast<const QVariant *>(value.constData()));
    return value;
}

/// The entry's `value` and `label`, from a map or a value type's properties; none without a label.
std::optional<SettingsChoice> choiceOf(const QVariant &entry)
{
    const QVariant value = plain(entry);
    if (value.metaType() == QMetaType::fromType<SettingsChoice>())
        return value.value<SettingsChoice>();
    if (value.metaType().id() == QMetaType::QVariantMap) {
        const QVariantMap fields = value.toMap();
        if (!fields.contains(u"label"_s))
            return std::nullopt;
        return SettingsChoice{plain(fields.value(u"value"_s)), fields.value(u"label"_s).toString(),
                              fields.value(u"enabled"_s, true).toBool()};
    }
    const QMetaObject *gadget = value.metaType().metaObject();
    if (!gadget || !value.metaType().flags().testFlag(QMetaType::IsGadget))
        return std::nullopt;
    const int labelProperty = gadget->indexOfProperty("label");
    if (labelProperty < 0)
        return std::nullopt;
    const int valueProperty = gadget->indexOfProperty("value");
    const int enabledProperty = gadget->indexOfProperty("enabled");
    return SettingsChoice{valueProperty < 0 ? QVariant() : gadget->property(valueProperty).readOnGadget(value.constData()),
                          gadget->property(labelProperty).readOnGadget(value.constData()).toString(),
                          enabledProperty < 0 || gadget->property(enabledProperty).readOnGadget(value.constData()).toBool()};
}

} // namespace

QList<SettingsChoice> SettingsChoiceModel::read(const QVariant &options)
{
    const QVariant list = plain(options);
    if (list.metaType() == QMetaType::fromType<QList<SettingsChoice>>())
        return list.value<QList<SettingsChoice>>();
    QList<SettingsChoice> choices;
    if (!list.canConvert<QSequentialIterable>())
        return choices;
    for (const QVariant &entry : list.value<QSequentialIterable>()) {
        if (std::optional<SettingsChoice> choice = choiceOf(entry))
            choices.append(*std::move(choice));
    }
    return choices;
}

void SettingsChoiceModel::setOptions(const QVariant &options)
{
    QList<SettingsChoice> choices = read(options);
    // Kept as given; told only when the options it reads to changed.
    m_options = options;
    if (choices == m_choices)
        return;
    beginResetModel();
    m_choices = std::move(choices);
    endResetModel();
    emit optionsChanged();
}

bool SettingsChoiceModel::same(const QVariant &a, const QVariant &b)
{
    const auto none = [](const QVariant &value) {
        return !value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
    };
    if (none(a) || none(b))
        return none(a) && none(b);
    const QVariant first = plain(a);
    const QVariant second = plain(b);
    // As a script compares strictly: a text is never the same as a number that reads as it.
    const auto isText = [](const QVariant &value) { return value.metaType() == QMetaType::fromType<QString>(); };
    if (isText(first) != isText(second))
        return false;
    return first == second;
}

int SettingsChoiceModel::indexOf(const QVariant &value) const
{
    for (qsizetype row = 0; row < m_choices.size(); ++row) {
        if (same(m_choices.at(row).value, value))
            return int(row);
    }
    return -1;
}

QVariant SettingsChoiceModel::value(int row) const
{
    return row >= 0 && row < m_choices.size() ? m_choices.at(row).value : QVariant();
}

QString SettingsChoiceModel::label(int row) const
{
    return row >= 0 && row < m_choices.size() ? m_choices.at(row).label : QString();
}

bool SettingsChoiceModel::pickable(int row) const
{
    return row >= 0 && row < m_choices.size() && m_choices.at(row).enabled;
}

int SettingsChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SettingsChoiceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case ValueRole:
        return m_choices.at(index.row()).value;
    case LabelRole:
        return m_choices.at(index.row()).label;
    case PickableRole:
        return m_choices.at(index.row()).enabled;
    default:
        return {};
    }
}

QHash<int, QByteArray> SettingsChoiceModel::roleNames() const
{
    return {{ValueRole, "value"}, {LabelRole, "label"}, {PickableRole, "pickable"}};
}
