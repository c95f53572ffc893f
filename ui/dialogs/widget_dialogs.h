/*
 * Declares the implementation of the Dialogs interface that opens real windows and blocks until
 * the user has closed them. MainForm creates one when its constructor is given no dialogs. The
 * class has no data members, so its methods can be called in any order.
 */
#pragma once

#include "ui/dialogs/dialogs.h"

namespace pelvar {

// The dialogs of the running program: Qt's file, message and colour dialogs and our chooser.
class WidgetDialogs : public Dialogs {
public:
    std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& folder) override;
    std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& folder,
                                          const QString& fileName) override;
    std::optional<QString> ChooseImageFile(QWidget* parent, const QString& folder,
                                           const QString& fileName) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& question) override;
    void ShowInformation(QWidget* parent, const QString& text) override;
    void ShowWarning(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    std::optional<QString> ChooseBrushesFile(QWidget* parent, const QString& current) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QString& title,
                                      const QColor& start) override;
    // There is no cancelled result: a dismissed chooser returns the button checked at that moment.
    bool ChooseVGA(QWidget* parent, bool currentVGA) override;
    // The dialog stays the caller's, and the code it ended with is not returned; a caller that
    // needs it asks the dialog itself.
    void RunModal(QDialog& dialog) override;
};

} // namespace pelvar
