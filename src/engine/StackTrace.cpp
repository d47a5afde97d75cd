/*
 * Turns the current call stack into text, demangling C++ names where possible and keeping the raw
 * line otherwise.
 */
#include "engine/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {
// backtrace_symbols gives "binary(mangled+0x12) [0xaddr]": demangle the part in brackets.
std::string Demangle(const char* symbol) {
    std::string line = symbol;
    // The plus is sought after the bracket, so one in the binary's path is not taken for the
    // offset. In "app(_Z3foov+0x12)" open is 3 and plus is 11, which leaves _Z3foov.
    size_t open = line.find('('), plus = line.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return line;
    return std::string(name.get()) + "  " + line.substr(0, open);
}
}  // namespace

std::string CaptureStackTrace(int skipFrames) {
    void* frames[64];
    int count = backtrace(frames, 64);
    // One malloc block holds the strings, so a single free releases them; if it is null, each
    // frame prints as a question mark.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string out;
    for (int i = skipFrames; i < count; ++i) {
        out += "  at ";
        out += symbols ? Demangle(symbols.get()[i]) : std::string("?");
        out += '\n';
    }
    return out;
}

}  // namespace engine
