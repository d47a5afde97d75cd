#pragma once

#include <string>

#include "devtools/LogList.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The developer panel's log page: every log line of the run, shown and sent on request together
// with the whole save record.
class DEVLogs : public engine::Component {
public:
    // Shared by every log page; fills from the first page's first frame to the end of the run.
    static inline LogList allLogs;

    engine::Handle<engine::Text> label;
    // Error lines are stored wrapped in a red colour tag.
    bool isNeedToBeColored = false;

    // Adds the save record to the lines, shows them and posts them to the error-report form.
    void SendLogs();

protected:
    void Start() override;
    // Whenever the page goes, so that no line reaches a page that is gone or is stored twice.
    void OnDestroy() override;

private:
    void Capture(const std::string& message, engine::LogType type);

    int logCallback = 0;
};
