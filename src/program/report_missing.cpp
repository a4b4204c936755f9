// The report in a build without its JSON reader (nlohmann-json was not
// found when the build was configured, or the build is the web page's).
#include "console/platform/platform.h"
#include "program/report.h"

namespace program {

int runReport(ReportKind, const std::vector<std::string>&) {
    console::platform::writeErrorLine(
        "sqstack: this build has no --report (it was built without nlohmann-json)");
    return 2;
}

bool readHistory(const std::string&, std::vector<RuleAnswer>&, std::string& error) {
    error = "sqstack: this build has no --practice (it was built without nlohmann-json)";
    return false;
}

}  // namespace program
