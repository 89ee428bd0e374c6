#include "platform/write_target.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace lorvane {

WriteTarget writeTarget(const QString& chosen)
{
    const QByteArray name = QFile::encodeName(chosen);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT ? WriteTarget{chosen, {}} : WriteTarget{{}, qt_error_string(errno)};
    QString target = chosen;
    if (S_ISLNK(status.st_mode)) {
        // A link leading nowhere is refused too: following it would create a
        // file under a name the user never chose.
        const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(name.constData(), nullptr), &std::free);
        if (!resolved || ::stat(resolved.get(), &status) != 0)
            return {{}, qt_error_string(errno)};
        target = QFile::decodeName(resolved.get());
    }
    if (!S_ISREG(status.st_mode))
        return {{}, QStringLiteral("это не обычный файл")};
    // A write would only say that the file is not writable, not why.
    if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return {{}, qt_error_string(errno)};
    return {target, {}};
}

namespace {

long longestName(const QString& folder)
{
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// A hidden name in the target's folder: a dot, as much of the target's name
// as fits the folder's longest name, and a random tag.
QString nameBeside(const QFileInfo& target, long longest)
{
    const QString tag = QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
    QString base = QLatin1Char('.') + target.fileName();
    while (base.size() > 1 && QFile::encodeName(base + tag).size() > longest)
        base.chop(base.back().isLowSurrogate() ? 2 : 1);
    return QDir(target.path()).filePath(base + tag);
}

} // namespace

ReplacementFile::ReplacementFile(const QString& target) : target_(target)
{
    const QFileInfo info(target);
    const long longest = longestName(info.path());
    struct stat replaced {};
    const bool replaces = ::stat(QFile::encodeName(target).constData(), &replaced) == 0;
    for (int tries = 0; tries < 16 && fd_ < 0; ++tries) {
        const QString name = nameBeside(info, longest);
        fd_ = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            name_ = name;
        else if (errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        error_ = qt_error_string(errno);
        return;
    }
    // The new file keeps the permissions of the one it replaces.
    if (replaces)
        ::fchmod(fd_, replaced.st_mode & 07777);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

ReplacementFile::~ReplacementFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !name_.isEmpty())
        ::unlink(QFile::encodeName(name_).constData());
}

qint64 ReplacementFile::readData(char*, qint64)
{
    return -1;
}

qint64 ReplacementFile::writeData(const char* data, qint64 size)
{
    if (!error_.isEmpty())
        return -1;
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::write(fd_, data + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error_ = qt_error_string(errno);
            return -1;
        }
        done += written;
    }
    return size;
}

bool ReplacementFile::commit()
{
    if (!error_.isEmpty())
        return false;
    close();
    // What reaches the disk only when it is written out may fail there too.
    const bool synced = ::fsync(fd_) == 0 || errno == EINVAL;
    if (!synced || ::close(std::exchange(fd_, -1)) != 0
        || std::rename(QFile::encodeName(name_).constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ = qt_error_string(errno);
        return false;
    }
    committed_ = true;
    return true;
}

} // namespace lorvane
