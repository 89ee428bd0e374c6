// Stand-ins for the print server that the print system is pointed at.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lorvane::test {

// Points the print system at a print server for the object's life. The
// print system's client keeps the server a thread first asked for that
// thread's life, so only a thread that has not asked yet sees the change.
class PrintServerAddress {
public:
    explicit PrintServerAddress(const QByteArray& address);
    ~PrintServerAddress();

private:
    const bool hadServer_;
    const QByteArray serverBefore_;
};

// A print server on a local socket, which counts every connection. An
// answering one closes each at once, so that every question fails without
// waiting; a silent one holds each and says nothing, as a hung scheduler
// does, until it is told to answer.
class PrintServerStandIn {
public:
    enum Behaviour { Answering, Silent };

    explicit PrintServerStandIn(Behaviour behaviour);
    ~PrintServerStandIn();

    int connections() const { return connections_; }
    // Closes every connection held, and each later one.
    void answer();

private:
    QTemporaryDir folder_;
    std::optional<PrintServerAddress> address_;
    int listener_ = -1;
    std::atomic<int> connections_{0};
    std::mutex mutex_;
    bool silent_;
    std::vector<int> held_;
    std::thread accepting_;
};

} // namespace lorvane::test
