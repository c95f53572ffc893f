#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"

#include <string>
#include <string_view>

namespace pelvar {

// What an apply of a panel composes: the new text N from the panel, the comparison text O from
// the stored value, and the panel's comment edit. Words are joined by sep.
struct Composed {
    std::string N;
    std::string O;
    const std::string& comment;
};

Composed Compose(const TRecItem& e, const Panel1State& p, std::string_view sep);
Composed Compose(const TRecItem& e, const Panel2State& p, std::string_view sep);
Composed Compose(const TRecItem& e, const Panel3State& p, std::string_view sep);
Composed Compose(const TRecItem& e, const Panel4State& p, std::string_view sep);
Composed Compose(const TRecItem& e, const Panel5State& p, std::string_view sep);
Composed Compose(const TRecItem& e, const Panel6State& p, std::string_view sep);
Composed Compose(const TRecItem& e, const Panel7State& p, std::string_view sep);
Composed Compose(const TRecItem& e, const Panel8State& p, std::string_view sep);
// The row CurrentScaleRow of a 1.4 polyline (a valid row).
Composed Compose(const TRecItem& e, const Panel9State& p, std::string_view sep);

} // namespace pelvar
