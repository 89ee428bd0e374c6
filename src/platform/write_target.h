// Where a file chosen by name may be written. Writing goes through a new file
// renamed over the name, and a rename onto a device, a pipe or a folder would
// put the file in its place, so only a new name or a regular file is written.
#pragma once

#include <QString>

namespace lorvane {

struct WriteTarget {
    QString path;  // the file to write: the name itself, or the file a link leads to
    QString error; // why nothing may be written, in the system's own words
    bool ok() const { return error.isEmpty(); }
};

// A new name is written as given; a regular file we may write is replaced; a
// symbolic link (or a chain of them) is followed to its regular file, which
// is replaced while the link stays. Anything else is refused with its cause:
// not a regular file, a link that leads nowhere or round in a loop, no
// permission to write.
WriteTarget writeTarget(const QString& chosen);

} // namespace lorvane
