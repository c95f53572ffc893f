#pragma once

#include "core/editing/edit_history.h"
#include "core/editing/panel_state.h"
#include "core/model/editor_kind_numbers.h"
#include "core/model/editor_state.h"
#include "core/reading/line_origins.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/recent_files.h"
#include "ui/main_window/tree_marks.h"
#include "ui/panel_kit/panel_host.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelvar {

class ClientArea;
class EditPanel;
class ProblemsDock;
class StatusLine;
class PolygonPanel;
class PreviewForm;
class PreviewValueError;
class TreeFilter;

// The editor's main window: the parameter tree, the nine editing panels and the menu commands.
// It owns the editor state and the dialogs every command goes through.
class MainForm : public QMainWindow, private PanelHost {
    Q_OBJECT
public:
    // Without dialogs, the program's own (Qt's message, file and colour dialogs).
    explicit MainForm(std::unique_ptr<Dialogs> dialogs = nullptr);
    ~MainForm() override;

    EditorState& State() { return state_; }
    int CurrentItem() const { return currentItem_; }
    // The tree node of absolute index k, or null.
    QTreeWidgetItem* NodeItem(int k) const;
    // The brush pictures in use (ImageList1).
    const std::vector<QImage>& BrushImages() const { return brushImages_; }

    // Draws the page the preview window shows; does nothing without a preview window.
    void RedrawPreview();

    // Opens a file without asking for it, as the load command does after its open dialog.
    void OpenFile(const QString& path);

    // The menu commands, by the entries' documented names.
    void OnLoadChosen();         // N3 "Загрузить"
    void OnSaveChosen();         // N4 "Сохранить"
    void OnExitChosen();         // N6 "Выход"
    void OnAboutChosen();        // N10 "О программе"
    void OnOptionsChosen();      // N2 "Настройки"
    void OnSaveAs11Chosen();     // N111 "Сохранить как", "Файл версии 1.1"
    void OnSaveAs12Chosen();     // N121 ... 1.2
    void OnSaveAs13Chosen();     // N131 ... 1.3
    void OnUndoChosen();         // "Правка", "Отменить"
    void OnRedoChosen();         // "Правка", "Повторить"
    void OnAddParameterChosen(); // "Правка", "Добавить параметр…"
    void OnHelpChosen();         // "Помощь", "Справка" (F1)
    // "Файл", "Последние файлы": a file that is no longer there leaves the list with a message.
    void OnRecentFileChosen(const QString& path);
    // The preview's "Сохранить изображение…": the page showing as `pelvar-cli render` writes it.
    void OnSaveImageChosen();
    // Selects the tree entry of a catalogue entry (a click on the preview's map).
    void SelectEntryInTree(int entry);

    void UpdateSaveAsMenu();
    void FillBrushCombo();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The panels' edits leave the keys of undo and redo and dropped skin files to the window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void BuildEditMenu();
    void UpdateRecentMenu();
    void BuildPanels();
    void BuildFrame();

    // Runs a command; an error ends it with an error box. Returns false after an error.
    bool RunCommand(const std::function<void()>& command);

    // A file dropped onto the window comes chosen; otherwise the open dialog asks for one.
    void LoadCommand(const std::optional<QString>& chosen = std::nullopt);
    void LoadFile(const QString& path);
    void ShowLoadedFile();
    void CreatePreview();
    // A loaded file's preview errors are told afresh and name the lines of that file.
    void StartPreviewReports();
    // After a save the file's lines are no longer those the items were read from.
    void ForgetFileLines();
    // The error box's text for a word of a value: the object, its caption, its file line.
    std::string PreviewErrorText(const PreviewValueError& error);
    // Shows message unless error is the one last reported for that page.
    void ReportPreviewError(std::string& reported, const std::string& error,
                            const std::string& message);
    bool SaveCommand();
    void SaveAsCommand(void (*saveAs)(EditorState&));
    // The save dialog, shown again while the user picks a read-only file; nothing when cancelled.
    std::optional<QString> ChooseWritableSaveFile();
    bool ConfirmClose();
    Answer AskSaveChanges();

    // The options command and its steps.
    void OptionsCommand();
    bool TakeBrushes(const QString& stripFile);
    bool LoadCustomBrushes(const QString& fileName);
    void LoadStandardBrushes();
    void RebuildBrushPicker();
    void ApplyShowPreview(bool show);

    // The tree's filter box, its marks, and the parameters added to the file (main_form_tree).
    void BuildTreeFilter();
    // Fills the tree from the state's nodes, the folders open as they were.
    void FillTreeNodes();
    // Builds the tree again after a line came or went; the panel's and the history's nodes follow.
    void RebuildTreeKeepingNodes();
    void SelectAddedParameter(int entry);
    void AddParameterCommand();
    void ShowAddedParameterStep(const EditStep& step);
    // The first node that shows the entry; -1 for none.
    int FirstNodeOf(int entry) const;

    void OnTreeSelectionChanged();
    void ShowEntryOfCurrentItem();
    void ApplyVisiblePanel();
    // Runs change, an edit of the entry showing, and records it in the history.
    void TrackEdit(const std::function<void()>& change);
    // Undo or redo: the step's entry changes back or again and is shown.
    void StepHistory(std::optional<EditStep> (EditHistory::*step)(EditorState&));
    void ShowStepEntry(const EditStep& step);
    // The problems list and the status bar, and what they show of the model.
    void BuildProblemsAndStatus();
    void ShowProblemEntry(int entry, int row);
    // The window title names the open file and marks unsaved changes; undo and redo are
    // enabled as the history allows.
    void ShowFileState();
    void KeepKeysAndDropsForTheWindow();
    void HidePanels();
    EditPanel* VisiblePanel() const;

    // PanelHost
    void React(const ReactionStep& step) override;
    void PickButtonColor(int button) override;
    void ScaleRowSelected(int row) override;
    void ScaleRowToggled(int row, bool checked) override;
    // A panel action: controls into the struct, the action on the model, the struct back.
    void RunPanelAction(const std::function<void()>& action);
    void WriteVisiblePanel();

    std::unique_ptr<Dialogs> dialogs_;
    EditorState state_;
    EditHistory history_;
    PanelStates panelStates_;
    int currentItem_ = -1;
    int visibleKind_ = 0; // TYPEITEM of the visible panel, 0 for none
    bool filling_ = false;
    std::vector<QImage> brushImages_;
    // The folder (with its "/") and the name the save dialog offers and the title names: the
    // opened file's, then those of each save in the file's own version.
    QString saveFolder_;
    QString saveName_;
    std::unique_ptr<PreviewForm> preview_;
    int previewZoom_ = 1; // kept for the preview of the next file
    RecentFiles recent_;
    // Per page, the drawing error last reported, empty after a clean redraw of that page.
    std::array<std::string, 3> previewErrors_;
    // Where the items of the loaded file stand in it, traced at the first error that names a
    // line; none after the file was written.
    std::optional<LineOrigins> fileLines_;

    ClientArea* client_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> treeNodes_; // node of each absolute index
    TreeFilter* treeFilter_ = nullptr;
    TreeMarks treeMarks_;
    QLabel* title_ = nullptr;
    ProblemsDock* problems_ = nullptr;
    StatusLine* status_ = nullptr;
    std::array<EditPanel*, kEditorKindCount> panels_{};
    std::vector<QWidget*> tabStops_; // the tree, then every panel's controls as laid out
    PolygonPanel* polygonPanel_ = nullptr;
    QAction* saveAsMenu_ = nullptr;
    QAction* saveAs11_ = nullptr;
    QAction* saveAs12_ = nullptr;
    QAction* saveAs13_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* addParameter_ = nullptr;
};

} // namespace pelvar
