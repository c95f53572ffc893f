#include "cli/check_command.h"

#include "cli/check_report.h"
#include "cli/exit_status.h"
#include "cli/json_output.h"
#include "core/checking/check_skin.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace pelvar::cli {

int RunCheck(const EditorState& state, const Arguments& args) {
    const std::vector<Finding> findings = CheckSkin(state, args.all);
    // A few at a time: the text of every finding of a large file at once would take as much
    // memory again as the findings.
    if (args.json) {
        WriteJsonArray(
            std::cout, findings.size(), [&findings](size_t i) { return FindingJson(findings[i]); },
            0);
        std::cout << '\n';
    } else {
        constexpr size_t kSlice = 1024;
        for (size_t at = 0; at < findings.size(); at += kSlice)
            std::cout << FindingsText(
                args.file, std::span(findings).subspan(at, std::min(kSlice, findings.size() - at)));
    }
    const bool failed = std::any_of(findings.begin(), findings.end(), [](const Finding& finding) {
        return finding.severity == Severity::Error;
    });
    return failed ? kExitFailed : kExitDone;
}

} // namespace pelvar::cli
