/*
 * Stands in for the editor's dialogs so that a load runs without a person: each question returns
 * at once with a fixed answer, and a public counter tells the bench afterwards whether a dialog
 * came up that the load should not need.
 */
#pragma once

#include "ui/dialogs/dialogs.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <utility>

namespace pelvar::bench {

// Answers the open dialog with one file and counts every other dialog, which the load of a
// well-formed skin never opens; a bench that expects a modal dialog overrides RunModal.
class OpenDialogs : public Dialogs {
public:
    explicit OpenDialogs(QString path) : path_(std::move(path)) {}

    // Nothing here resets it, so it sums over every open made with the same object.
    int unexpected = 0;

    std::optional<QString> ChooseOpenFile(QWidget*, const QString&) override { return path_; }
    std::optional<QString> ChooseSaveFile(QWidget*, const QString&, const QString&) override {
        return Unexpected<std::optional<QString>>();
    }
    std::optional<QString> ChooseImageFile(QWidget*, const QString&, const QString&) override {
        return Unexpected<std::optional<QString>>();
    }
    Answer AskYesNoCancel(QWidget*, const QString&) override {
        return Unexpected<Answer>(Answer::Cancel);
    }
    void ShowInformation(QWidget*, const QString&) override { ++unexpected; }
    void ShowWarning(QWidget*, const QString&) override { ++unexpected; }
    void ShowError(QWidget*, const QString&) override { ++unexpected; }
    void ShowMessage(QWidget*, const QString&) override { ++unexpected; }
    std::optional<QString> ChooseBrushesFile(QWidget*, const QString&) override {
        return Unexpected<std::optional<QString>>();
    }
    std::optional<QColor> ChooseColor(QWidget*, const QString&, const QColor&) override {
        return Unexpected<std::optional<QColor>>();
    }
    // Not counted as unexpected, since a load may ask this; returning currentVGA keeps the variant
    // offered.
    bool ChooseVGA(QWidget*, bool currentVGA) override { return currentVGA; }
    // Returns without running the dialog, so no nested event loop can block the bench.
    void RunModal(QDialog&) override { ++unexpected; }

protected:
    // Without an argument the answer is T{}, an empty optional for the choosers; T must then be
    // spelled out, as a default argument cannot deduce it.
    template <typename T> T Unexpected(T answer = {}) {
        ++unexpected;
        return answer;
    }

private:
    QString path_;
};

} // namespace pelvar::bench
