// The host program, run on a script in a process of its own, so that what it holds is measured alone.
#pragma once

#include <benchmark/benchmark.h>

#include <QStringList>

// Writes the script into a folder of its own and runs the host on it, with the given options first, once for each of
// the benchmark's iterations. Answers the host's peak resident memory in MiB, and skips the benchmark with an error
// when the host does not end with 0.
double RunHostProgram(benchmark::State& state, const QString& script, const QStringList& options = {});
