#pragma once

#include "core/model/editor_state.h"

#include <QDialog>
#include <QImage>

#include <optional>
#include <vector>

class QCheckBox;
class QRadioButton;

namespace pelvar {

class Dialogs;
class FileNameEdit;

// The brush pictures of the PNG strip in this file, or nothing with the message that refuses it
// in refusal: why the file cannot be read, or "Неправильный формат файла!".
std::optional<std::vector<QImage>> ReadBrushStripOrRefuse(const QString& fileName,
                                                          QString& refusal);

// "Настройки": the separator of composed values, where the polygon brush patterns come from
// (the standard set or a PNG strip) and whether the preview window shows.
class OptionsDlg : public QDialog {
    Q_OBJECT
public:
    // The strip's file dialog and its message go through dialogs.
    OptionsDlg(QWidget* owner, Dialogs& dialogs);

    // Shows the settings of the state.
    void Preset(const EditorState& state);

    bool TabSeparator() const;
    // The strip file chosen, empty for the standard brush patterns.
    QString BrushesFile() const;
    bool ShowPreview() const;

    // RadioGroup2: the file box is for the strip only, and empty for the standard set.
    void OnBrushSourceToggled();
    // After the strip's file dialog was confirmed with this name: a file that is no brush strip is
    // refused with a message and the name emptied, so the box shows none. A cancelled dialog
    // changes nothing.
    void BrushesEditAfterDialog(QString& name);

private:
    void BuildSeparatorGroup();
    void BuildBrushesGroup();
    void BuildPreviewGroup();
    void BuildButtons();
    void BrowseBrushes();

    Dialogs& dialogs_;
    QRadioButton* space_ = nullptr;    // RadioGroup1 item 0
    QRadioButton* tab_ = nullptr;      // RadioGroup1 item 1
    QRadioButton* standard_ = nullptr; // RadioGroup2 item 0
    QRadioButton* fromFile_ = nullptr; // RadioGroup2 item 1
    FileNameEdit* brushesEdit_ = nullptr;
    QCheckBox* showPreviewBox_ = nullptr; // CheckBox1
};

} // namespace pelvar
