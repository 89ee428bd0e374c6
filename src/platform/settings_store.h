// GetSetting / SaveSetting: per-user values kept under the application's name,
// one group per section.
#pragma once

#include <QString>

namespace lorvane {

QString getSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue);
// Written through at once, so a crash right after loses nothing.
void saveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

} // namespace lorvane
