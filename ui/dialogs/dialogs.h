#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QDialog;
class QWidget;

namespace pelvar {

enum class Answer { Yes, No, Cancel };

// Every modal dialog a command opens goes through this interface, owned by the main window, so
// tests can answer with a script instead of racing timers against modal loops.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The open dialog, starting in folder (the last one used; empty: the current one); the
    // chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& folder) = 0;
    // The save dialog, preset with a folder and a file name.
    virtual std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& folder,
                                                  const QString& fileName) = 0;
    // The save dialog of a PNG image, preset with a folder and a file name.
    virtual std::optional<QString> ChooseImageFile(QWidget* parent, const QString& folder,
                                                   const QString& fileName) = 0;
    // A confirmation box with Yes, No and Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& question) = 0;
    virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
    virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // A plain message box with an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // The file dialog of the brush strip box, starting at the file it names; the chosen path, or
    // nothing when the user cancelled.
    virtual std::optional<QString> ChooseBrushesFile(QWidget* parent, const QString& current) = 0;
    // The full colour dialog; the confirmed colour, or nothing when cancelled.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QString& title,
                                              const QColor& start) = 0;
    // The screen-variant chooser, offered with the previous choice; true for VGA.
    virtual bool ChooseVGA(QWidget* parent, bool currentVGA) = 0;
    // Any other dialog that only has to be shown until the user closes it.
    virtual void RunModal(QDialog& dialog) = 0;
};

} // namespace pelvar
