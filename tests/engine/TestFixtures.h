/*
 * Test helpers that tie a change outside the test to an object's lifetime: the constructor makes
 * the change and the destructor undoes it, even when a test leaves its scope early. Copying is
 * deleted in these classes because a copy's destructor would undo the same change a second time.
 * Declared as locals, nested helpers are undone in reverse order, which restores the outer state
 * correctly.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp overwrites the X characters in place, so the pattern must be a writable string;
        // afterwards it holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "equagrid-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder like " + pattern);
        path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code, remove_all reports a failure instead of throwing a filesystem_error,
        // which would end the process if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The iteration order is unspecified and subfolders are not entered, so sort before
        // comparing several names.
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
        return names;
    }

private:
    std::filesystem::path path_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    struct Line {
        std::string message;
        engine::LogType type;
    };

    LogCapture() {
        // The callback holds this, so it has to be removed before the object goes.
        id_ = engine::Log::AddCallback(
            [this](const std::string& message, const std::string&, engine::LogType type) { lines.push_back({message, type}); });
    }
    ~LogCapture() { engine::Log::RemoveCallback(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const Line& l : lines) out.push_back(l.message);
        return out;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const Line& l : lines)
            if (l.type == engine::LogType::Error) out.push_back(l.message);
        return out;
    }

    std::vector<Line> lines;

private:
    int id_ = 0;
};

// Sets the process's time zone (a POSIX TZ text such as "UTC-3" for +03:00) while it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The text is copied because setenv may invalidate getenv's pointer. An empty optional
        // means TZ was unset, so the destructor unsets it again.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) setenv("TZ", previous_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace testing_support
