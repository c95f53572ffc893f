#include "cli/skin_loading.h"

#include "cli/cli_prompts.h"
#include "cli/data_dir.h"
#include "cli/edits.h"
#include "core/model/data_dir.h"
#include "core/reading/open_skin.h"

#include <array>

namespace pelvar::cli {

EditorState& KeptState(size_t slot) {
    // The static keeps the states reachable, so the leak checker does not count them, and a
    // plain return from main still flushes and closes everything else. Each is made when first
    // asked for: most commands need one.
    static std::array<EditorState*, 2> states{};
    EditorState*& state = states.at(slot);
    if (state == nullptr)
        state = new EditorState(EditorState::ForLoading{});
    return *state;
}

bool LoadSkin(EditorState& state, const Arguments& args, const std::string& file,
              LineOrigins* origins) {
    InitEditorState(state);
    state.DataDir = args.dataDir.empty() ? DefaultDataDir() : AsDataDir(args.dataDir);
    state.ParamSeparator = args.tab ? "\t" : " ";
    state.UseVGA = args.vga;
    CliPrompts prompts(args.vga, args.files.size() > 1 ? file : "");
    if (!OpenSkinFile(state, prompts, file, origins))
        return false;
    ApplyEdits(state, args.edits);
    return true;
}

} // namespace pelvar::cli
