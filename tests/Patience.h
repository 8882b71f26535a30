#pragma once

// How long a test waits for something the program, Qt or the X server is about to do.
// A wait returns as soon as what it waits for has come, so this costs nothing where all
// is well; it is long because a machine busy with many times as many processes as it
// has cores, running a build under the sanitizers, may take tens of seconds to start
// the program or give each of its threads its turn. A wait that checks that something
// did not happen waits for what was sent before it to be handled instead, never a time.
inline constexpr int kPatienceMs = 60000;
