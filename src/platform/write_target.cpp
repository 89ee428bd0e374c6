#include "platform/write_target.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <memory>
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

} // namespace lorvane
