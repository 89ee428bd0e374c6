// Where a file chosen by name may be written, and the file written in its
// place. Writing goes through a new file renamed over the name, and a rename
// onto a device, a pipe or a folder would put the file in its place, so only
// a new name or a regular file is written.
#pragma once

#include <QIODevice>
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

// A new file of our own beside a write target, which takes the target's place
// only once it is written whole, so that a failed write never leaves a part
// in place of the earlier file. Beside the target, the rename stays on one
// file system and no other file is truncated. Its name always fits the
// folder, however long the target's name is. Every write goes to the file
// whole or fails with its cause (a short write of a full disk included),
// which a QFile would not tell.
class ReplacementFile : public QIODevice {
public:
    explicit ReplacementFile(const QString& target);
    ~ReplacementFile() override; // removes the new file unless it took the target's place

    // Why the file could not be made or written, in the system's own words;
    // empty while all is well. Once set, nothing more is written.
    QString error() const { return error_; }
    // Writes the file out to the disk and renames it over the target; false,
    // with error() set and the target as it was, when any write failed.
    bool commit();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QString target_;
    QString name_; // the new file's
    int fd_ = -1;
    QString error_;
    bool committed_ = false;
};

} // namespace lorvane
