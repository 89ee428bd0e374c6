// Figures that only a fresh process gives: the time from starting the program
// to its notice shown, and the memory a design holds. The benchmark program
// starts itself again in one of these roles.
#pragma once

#include <QString>
#include <optional>

namespace lorvane::bench {

// The role named by the program's arguments ("--role=NAME"), run to the end;
// nothing when the arguments name none.
std::optional<int> runRole(int argc, char** argv);

// Starts this program in the role and returns what it printed, as a number:
// for the start-up roles the time from the start to the notice shown, in
// seconds; for the memory roles the resident memory, in megabytes.
double measureInRole(const QString& role);

} // namespace lorvane::bench
