#pragma once

// The layer's diagnostic lines would flood the fuzzer's output and slow it down. They go
// through the stdio stream `stderr`, which is pointed at the null device; libFuzzer keeps
// its own copy of the original stream and the sanitizers write to descriptor 2 directly.

#include <cstdio>

inline void silenceLayerMessages() {
    if (std::FILE* null = std::fopen("/dev/null", "w"))
        stderr = null;
}
