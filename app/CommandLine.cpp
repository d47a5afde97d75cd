/*
 * Turns the argument list into a CommandLine in one pass from left to right, then checks which
 * options may stand together. A bad argument is reported as text in the error field, so a caller
 * must look at that field before it relies on the others. A fault found during the pass returns at
 * once and leaves the later arguments unread, while the combination checks run to the end and the
 * last one that fails supplies the message.
 */
#include "CommandLine.h"

#include <charconv>

namespace {
// A canvas of 8192 x 8192 pixels already takes 256 MB.
constexpr int kMaxCanvasSide = 8192;

// Succeeds only when the whole text is one number: "12" passes, "12px" and an empty text fail. On
// failure out may already have changed, as "0.5s" stores 0.5 first, so callers must not use it
// then.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            // stod stops quietly at the first character it can't use; comparing the count with the
            // length is what refuses a tail such as the "s" of "0.5s".
            return used == text.size();
        } catch (...) {
            // stod throws both for text without a number and for a value out of range; either
            // becomes a plain false.
            return false;
        }
    } else {
        // from_chars skips no leading space and takes no plus sign, so " 5" and "+5" fail here,
        // and a number too big for T comes back as an error code.
        auto r = std::from_chars(text.data(), text.data() + text.size(), out);
        return r.ec == std::errc() && r.ptr == text.data() + text.size();
    }
}
}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the argument of the current option and moves i onto it, so the loop doesn't read
        // it as an option next. The pointer leads into args. Null means that error is already set
        // and the caller only has to return.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                c.error = a + " needs " + what + (i + 1 < args.size() ? ", not an empty text" : "");
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--automation") {
            c.automation = true;
        } else if (a == "--editor") {
            c.editor = true;
        } else if (a == "--window") {
            c.window = true;
        } else if (a == "--screenshot") {
            const std::string* v = value("a PNG file name");
            if (!v) return c;
            c.screenshot = *v;
        } else if (a == "--frames") {
            const std::string* v = value("a number of frames");
            int n = 0;
            if (!v) return c;
            // Zero passes here, since it is refused only together with --screenshot, which may
            // still follow.
            if (!ParseNumber(*v, n) || n < 0) {
                c.error = "--frames needs a whole number of frames, not '" + *v + "'";
                return c;
            }
            c.frames = n;
        } else if (a == "--step") {
            const std::string* v = value("seconds per frame");
            if (!v) return c;
            // Written as a negated range so that "nan", which stod accepts, is refused too: every
            // comparison with it is false.
            if (!ParseNumber(*v, c.step) || !(c.step > 0 && c.step <= 1)) {
                c.error = "--step needs seconds per frame between 0 and 1, not '" + *v + "'";
                return c;
            }
        } else if (a == "--size") {
            const std::string* v = value("a canvas size WIDTHxHEIGHT");
            if (!v) return c;
            size_t x = v->find('x');
            // The test for a missing 'x' must come first, because the substr calls rely on a real
            // position. "540x960" splits at 3 into "540" and "960"; "540x960x2" fails, as "960x2"
            // is not wholly a number.
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), c.width) || !ParseNumber(v->substr(x + 1), c.height) ||
                c.width < 1 || c.height < 1 || c.width > kMaxCanvasSide || c.height > kMaxCanvasSide) {
                c.error = "--size needs WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(kMaxCanvasSide) + ", not '" + *v + "'";
                return c;
            }
            // Remembers that the option was given, which the numbers alone can't tell when they
            // equal the defaults.
            c.sizeGiven = true;
        } else if (a == "--data-dir") {
            const std::string* v = value("a folder");
            if (!v) return c;
            c.dataDir = *v;
        } else if (a == "--assets") {
            const std::string* v = value("a folder");
            if (!v) return c;
            c.assetsDir = *v;
        } else {
            c.error = "unknown option '" + a + "'";
            return c;
        }
    }
    // These checks wait until the loop is done because options may come in any order. Each
    // overwrites the one before: --automation --window --headless reports the clash of the last
    // two.
    if (c.automation && (c.window || !c.screenshot.empty())) c.error = "--automation takes its screenshots by command; it cannot be combined with --window or --screenshot";
    if (c.window && c.headless) c.error = "--window and --headless exclude each other";
    if (c.frames && *c.frames == 0 && !c.screenshot.empty()) c.error = "--screenshot needs at least one frame";
    if (c.sizeGiven && !c.automation && (c.screenshot.empty() || c.window))
        c.error = "--size sets the headless canvas of --screenshot and --automation only";
    return c;
}

// The defaults named in this text, 1/60 and 540x960, repeat the initial values in CommandLine and
// must be changed along with them.
const char* CommandLine::Usage() {
    return "Usage: equagrid [options]\n"
           "\n"
           "Options:\n"
           "  --help             show this text and exit\n"
           "  --headless         run without a window; frames are stepped by a fixed delta\n"
           "  --frames N         stop after N frames (application-quit callbacks run), exit 0\n"
           "  --step SECONDS     the fixed delta of a headless frame (default 1/60)\n"
           "  --automation       headless; read commands on stdin, one JSON answer a line:\n"
           "                     frames N, seconds S, tree, tap PATH, drag PATH PATH,\n"
           "                     press PATH, move PATH, release, key back|up|down,\n"
           "                     type TEXT, accel X Y Z, screenshot FILE, quit\n"
           "  --screenshot FILE  save frame N (--frames, default 1) as a PNG and exit;\n"
           "                     drawn headless in software unless --window is given\n"
           "  --size WxH         the headless canvas of --screenshot and --automation in\n"
           "                     pixels (default 540x960)\n"
           "  --window           open the window even with --screenshot\n"
           "  --editor           open the board-shape editor instead of the menu\n"
           "  --data-dir DIR     keep the player's files in DIR instead of the XDG data folder\n"
           "  --assets DIR       read the game's data, strings and sounds from DIR\n";
}
