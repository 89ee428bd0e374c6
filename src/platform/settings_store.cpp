/*
 * Both functions open the same per-user QSettings store, with app as organisation and application
 * name and section as the group, so a value saved through one is found by the other.
 */
#include "platform/settings_store.h"

#include <QSettings>

namespace lorvane {

QString getSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, app, app);
    settings.beginGroup(section);
    return settings.value(key, defaultValue).toString();
}

void saveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, app, app);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.sync();
}

} // namespace lorvane
