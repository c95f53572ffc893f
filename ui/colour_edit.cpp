/*
 * Gives the filtered edit its colour character test and length limit.
 */
#include "ui/colour_edit.h"

#include "core/editing/panel_reactions.h"

namespace pelvar {

ColourEdit::ColourEdit(QWidget* parent)
    : FilteredEdit(&ColourCharAccepted, parent, kColorEditMaxLength) {}

} // namespace pelvar
