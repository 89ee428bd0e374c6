// GetSetting / SaveSetting: per-user values kept under the application's name,
// one group per section, in the INI file <config folder>/<app>/<app>.conf.
//
// The file is only ever a regular file: it is read only from one (a link is
// followed, and the open never waits on a pipe) of at most 1 MB, and written
// only to a new name or to such a file, which is replaced whole by a new one
// once that is complete (through a link, the file it leads to, so the link
// stays). Anything else at the name (a device, a pipe, a folder, a link to one
// or to nothing, a larger file) holds no values and is never written.
#pragma once

#include <QString>

namespace lorvane {

// Where the application's settings are kept; the config folder is the user's
// (XDG_CONFIG_HOME, by default ~/.config).
QString settingsFile(const QString& app);

// Section and key are plain names (letters and digits).
QString getSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue);
// Written through at once, so a crash right after loses nothing; the rest of
// the file is kept as it was.
void saveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value);

} // namespace lorvane
