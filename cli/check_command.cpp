#include "cli/check_command.h"

#include "cli/check_report.h"
#include "cli/commands.h"
#include "cli/conversion_findings.h"
#include "cli/line_findings.h"
#include "cli/preview_findings.h"
#include "cli/word_findings.h"
#include "core/model/errors.h"
#include "core/model/text_file.h"

#include <algorithm>
#include <iostream>

namespace pelvar::cli {

std::vector<Finding> CheckSkin(const EditorState& state, bool all) {
    std::string reason;
    const std::optional<std::string> text = ReadFileBytes(state.OpenFileName, &reason);
    if (!text)
        throw PelvarError("Не удалось прочитать файл \"" + state.OpenFileName + "\": " + reason +
                          ".");
    CheckedSkin skin(state, TraceLineOrigins(state, *text));
    CheckValueWords(skin);
    CheckReadLines(skin, all);
    CheckConversion(skin);
    CheckPreview(skin);
    return skin.Findings();
}

int RunCheck(const EditorState& state, const Arguments& args) {
    const std::vector<Finding> findings = CheckSkin(state, args.all);
    if (args.json)
        std::cout << FindingsJson(findings).dump(2) << '\n';
    else
        std::cout << FindingsText(args.file, findings);
    const bool failed = std::any_of(findings.begin(), findings.end(), [](const Finding& finding) {
        return finding.severity == Severity::Error;
    });
    return failed ? kExitFailed : kExitDone;
}

} // namespace pelvar::cli
