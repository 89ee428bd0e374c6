// Files read by name only when they are regular files, so that a name which
// turns out to be a pipe, a device or a folder is refused at once.
#pragma once

#include <QFile>
#include <QString>

namespace lorvane {

// Opens path for reading only if it is a regular file (a symbolic link is
// followed). The open itself never blocks (a named pipe without a writer
// would wait for ever), and the type is taken from the opened file so that
// the name cannot change between check and read.
bool openRegularFile(QFile& file, const QString& path);

} // namespace lorvane
