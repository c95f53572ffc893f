#pragma once

#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"
#include "ui/dialogs.h"
#include "ui/panel_host.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelvar {

class EditPanel;
class PolygonPanel;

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

    // Opens a file without asking for it, as the load command does after its open dialog.
    void OpenFile(const QString& path);

    // The menu commands.
    void N3Click();   // Загрузить
    void N4Click();   // Сохранить
    void N6Click();   // Выход
    void N10Click();  // О программе
    void N111Click(); // Сохранить как: файл версии 1.1
    void N121Click(); // ... 1.2
    void N131Click(); // ... 1.3

    void UpdateSaveAsMenu();
    void FillBrushCombo();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildPanels();
    void BuildFrame();

    // Runs a command; an error ends it with an error box. Returns false after an error.
    bool RunCommand(const std::function<void()>& command);

    void LoadCommand();
    void LoadFile(const QString& path);
    void ShowLoadedFile();
    bool SaveCommand();
    void SaveAsCommand(void (*saveAs)(EditorState&));
    // The save dialog, shown again while the user picks a read-only file; nothing when cancelled.
    std::optional<QString> ChooseWritableSaveFile();
    bool ConfirmClose();
    Answer AskSaveChanges();

    void JvTreeViewSelectionChange();
    void ShowEntryOfCurrentItem();
    void ApplyVisiblePanel();
    void HidePanels();
    EditPanel* VisiblePanel() const;

    // PanelHost
    void React(const ReactionStep& step) override;
    void PickColour(int button) override;
    void ScaleRowSelected(int row) override;
    void ScaleRowToggled(int row, bool checked) override;
    // A panel action: controls into the struct, the action on the model, the struct back.
    void RunPanelAction(const std::function<void()>& action);
    void WriteVisiblePanel();

    std::unique_ptr<Dialogs> dialogs_;
    EditorState state_;
    PanelStates panelStates_;
    int currentItem_ = -1;
    int visibleKind_ = 0; // TYPEITEM of the visible panel, 0 for none
    bool filling_ = false;
    std::vector<QImage> brushImages_;

    QTreeWidget* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> treeNodes_; // node of each absolute index
    QLabel* title_ = nullptr;
    std::array<EditPanel*, 9> panels_{};
    PolygonPanel* polygonPanel_ = nullptr;
    QAction* saveAsMenu_ = nullptr;
    QAction* saveAs11_ = nullptr;
    QAction* saveAs12_ = nullptr;
    QAction* saveAs13_ = nullptr;
};

} // namespace pelvar
