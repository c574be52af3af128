#pragma once
#include <sys/resource.h>

// CPU seconds used by every thread of the process (the GL driver rasterises on its own threads):
// on a loaded machine a frame rate reads low, the CPU cost per frame does not.
inline double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
