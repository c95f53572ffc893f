#pragma once

#include <QWidget>

#include <vector>

namespace pelvar {

// The main window's client area. At its documented size, which is also its smallest, the tree,
// the title and the editing panels stand at their documented places; a larger window gives half
// of the extra width to the tree and half to the panel column, and the extra height to both.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    static const QSize kDocumentedSize;

    explicit ClientArea(QWidget* parent = nullptr);

    void SetTree(QWidget* tree) { tree_ = tree; }
    void SetTitle(QWidget* title) { title_ = title; }
    void AddPanel(QWidget* panel) { panels_.push_back(panel); }

    QSize sizeHint() const override { return kDocumentedSize; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    QWidget* tree_ = nullptr;
    QWidget* title_ = nullptr;
    std::vector<QWidget*> panels_;
};

} // namespace pelvar
