/*
 * Serves a local socket from a background thread and points CUPS_SERVER at it for the object's
 * life. The mutex guards the silent flag and the held connections, which the thread and answer()
 * share.
 */
#include "print_server_stand_in.h"

#include <QFile>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lorvane::test {

PrintServerAddress::PrintServerAddress(const QByteArray& address)
    : hadServer_(qEnvironmentVariableIsSet("CUPS_SERVER")), serverBefore_(qgetenv("CUPS_SERVER"))
{
    qputenv("CUPS_SERVER", address);
}

PrintServerAddress::~PrintServerAddress()
{
    // An unset variable and an empty one are restored differently.
    if (hadServer_)
        qputenv("CUPS_SERVER", serverBefore_);
    else
        qunsetenv("CUPS_SERVER");
}

PrintServerStandIn::PrintServerStandIn(Behaviour behaviour) : silent_(behaviour == Silent)
{
    const QByteArray path = QFile::encodeName(folder_.filePath(QStringLiteral("cups.sock")));
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    qstrncpy(socketAddress.sun_path, path.constData(), sizeof socketAddress.sun_path);
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    // Listening starts before the address is published, so an early client is queued, not refused.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress) != 0
        || listen(listener_, 16) != 0)
        qFatal("no local socket for the print server");
    accepting_ = std::thread([this] {
        for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
            ++connections_;
            // One lock spans the test and the push, so answer() cannot slip between them and leave
            // a connection held.
            const std::lock_guard<std::mutex> lock(mutex_);
            if (silent_)
                held_.push_back(client);
            else
                close(client);
        }
    });
    address_.emplace(path);
}

PrintServerStandIn::~PrintServerStandIn()
{
    address_.reset();
    shutdown(listener_, SHUT_RDWR); // ends the waiting accept
    accepting_.join();
    // Closed only after the join, while no thread can still be using the descriptor.
    close(listener_);
    answer();
}

void PrintServerStandIn::answer()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    silent_ = false;
    for (const int client : held_)
        close(client);
    held_.clear();
}

} // namespace lorvane::test
