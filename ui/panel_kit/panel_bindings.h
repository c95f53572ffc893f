#pragma once

#include "core/editing/panel_state.h"
#include "ui/panel_kit/panel_kit.h"

#include <QComboBox>
#include <QListWidget>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace pelvar {

class OverlayChooser;
class SpinEdit;

// One field of a panel's struct and the control that shows it. A control the user changes is
// filled from its field and read back into it; a line label, a swatch or an enabled state is
// only filled, since core composes it.
template <class State> struct PanelBinding {
    std::function<void(const State&)> fill;
    std::function<void(State&)> read; // empty for what is only shown
};

// A panel's (field, control) list: filling the controls and reading them back before an apply
// both walk it, so a field filled but never read back, or read but never filled, cannot be.
template <class State> class PanelBindings {
public:
    PanelBindings() = default;
    PanelBindings(std::initializer_list<PanelBinding<State>> bindings) : bindings_(bindings) {}

    void Fill(const State& state) const {
        for (const PanelBinding<State>& binding : bindings_)
            binding.fill(state);
    }

    void Read(State& state) const {
        for (const PanelBinding<State>& binding : bindings_)
            if (binding.read)
                binding.read(state);
    }

private:
    std::vector<PanelBinding<State>> bindings_;
};

template <class State> PanelBinding<State> EditText(std::string State::*field, QLineEdit* edit) {
    return {[=](const State& s) { Put(*edit, s.*field); },
            [=](State& s) { Take(*edit, s.*field); }};
}

template <class State> PanelBinding<State> SpinText(std::string State::*field, SpinEdit* spin) {
    return {[=](const State& s) { Put(*spin, s.*field); },
            [=](State& s) { Take(*spin, s.*field); }};
}

template <class State> PanelBinding<State> CheckMark(bool State::*field, QCheckBox* box) {
    return {[=](const State& s) { Put(*box, s.*field); }, [=](State& s) { Take(*box, s.*field); }};
}

// A style or font-size chooser: the word in its box and the index of its list.
template <class State>
PanelBinding<State> Choice(std::string State::*box, int State::*index, OverlayChooser* chooser) {
    return {[=](const State& s) { Put(*chooser, s.*box, s.*index); },
            [=](State& s) { Take(*chooser, s.*box, s.*index); }};
}

template <class State> PanelBinding<State> ListIndex(int State::*field, QComboBox* list) {
    return {[=](const State& s) { list->setCurrentIndex(s.*field); },
            [=](State& s) { s.*field = list->currentIndex(); }};
}

// The check marks of a list's rows, one field per row.
template <class State, size_t rows>
PanelBinding<State> RowMarks(std::array<bool, rows> State::*field, QListWidget* list) {
    return {[=](const State& s) {
                for (size_t row = 0; row < rows; ++row)
                    list->item(int(row))->setCheckState((s.*field)[row] ? Qt::Checked
                                                                        : Qt::Unchecked);
            },
            [=](State& s) {
                for (size_t row = 0; row < rows; ++row)
                    (s.*field)[row] = list->item(int(row))->checkState() == Qt::Checked;
            }};
}

template <class State> PanelBinding<State> LineText(std::string State::*field, QLabel* line) {
    return {[=](const State& s) { Put(*line, s.*field); }, {}};
}

template <class State> PanelBinding<State> SwatchPaint(std::string State::*field, QLabel* swatch) {
    return {[=](const State& s) { PutSwatch(*swatch, s.*field); }, {}};
}

template <class State> PanelBinding<State> EnabledState(bool State::*field, QWidget* widget) {
    return {[=](const State& s) { widget->setEnabled(s.*field); }, {}};
}

} // namespace pelvar
