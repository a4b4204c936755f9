// The output layer writing Hanoi's move lines to a file, next to the same
// bytes written with plain buffered stdio, and next to flushing every line.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "console/output.h"

namespace {

// The loops below count from 1 up to and including this value, so one iteration writes 65536
// lines.
constexpr int kLines = 1 << 16;

// The lambda runs once, on the first call; mkstemp creates the file and fills in the X's of name.
// Only the name is kept, so each iteration reopens and truncates the same file.
const std::string& scratchPath() {
    static const std::string path = [] {
        char name[] = "/tmp/sqstack_bench_XXXXXX";
        int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return std::string(name);
    }();
    return path;
}

// Decimal digits of a non-negative value, written backwards from `end`.
char* digitsOf(long long v, char* end) {
    // Testing after the division lets 0 still give one digit. 305 stores 5, 0, 3 from the back,
    // and the result points at the 3.
    do {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return end;
}

void BM_OutputLayerToFile(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::ofstream file(scratchPath(), std::ios::binary | std::ios::trunc);
        console::Output out(file);
        for (long long cnt = 1; cnt <= kLines; ++cnt)
            out << "\tStep " << cnt << ": Move from " << 'A' << " to " << 'C' << console::endl;
        // Must come before tellp, so that text still held by out is counted in the file's
        // position.
        out.flush();
        bytes += static_cast<std::size_t>(file.tellp());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_OutputLayerToFile);

void BM_PlainFwriteToFile(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::FILE* f = std::fopen(scratchPath().c_str(), "wb");
        char buf[24];
        for (long long cnt = 1; cnt <= kLines; ++cnt) {
            std::fwrite("\tStep ", 1, 6, f);
            // No terminator is written: the digits end at the end of buf, and the distance from p
            // is their length.
            char* p = digitsOf(cnt, buf + sizeof buf);
            std::fwrite(p, 1, static_cast<std::size_t>(buf + sizeof buf - p), f);
            std::fwrite(": Move from ", 1, 12, f);
            std::fputc('A', f);
            std::fwrite(" to ", 1, 4, f);
            std::fputc('C', f);
            std::fputc('\n', f);
        }
        bytes += static_cast<std::size_t>(std::ftell(f));
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PlainFwriteToFile);

}  // namespace
