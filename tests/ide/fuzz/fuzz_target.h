// Serves a run of requests, each of them a 16-bit length and a message area of that size, and aborts when a static is
// reached in a way that the channel promises to prevent.
//
// Real addresses differ from run to run, so small numbers stand for them: in an object item or a release, 1 and 2 are
// the two objects; in a pointer item, 1 to 4 are the first class's registrar and statics, and 5 to 8 the second's.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
