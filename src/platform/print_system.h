// Whether the print system answers. Its client waits for a print server that
// takes connections and then stays silent for minutes, so the question is
// asked on a thread of its own and the window waits for the answer only a
// bounded time.
#pragma once

#include <chrono>

namespace lorvane {

// How long a print or the printer dialog waits for the print system.
constexpr std::chrono::milliseconds kPrintSystemWait{5000};

// Asks the print system for its default printer and waits at most
// kPrintSystemWait for the answer: a quick one in place, a slow one with the
// busy cursor while the window repaints and takes no input. True when it
// answered, a refusal included. Each call asks anew, unless the question of
// an earlier call is still unanswered: that one is waited for again.
bool printSystemAnswers();

} // namespace lorvane
