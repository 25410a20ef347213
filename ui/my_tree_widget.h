#pragma once
// The file list and results tree: Space does nothing (rows are ticked with the mouse
// only), there is no context menu, and text of every script sits in the middle of its row.
// A cell too narrow for its text shows the whole text as its tool tip, above the cell's own tip.
// The text of a wrapping column that is wider than its cell takes more lines of a taller row.
#include <QTreeWidget>
#include <vector>

class MyTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyTreeWidget(QWidget* parent = nullptr);
    // What a cell's tool tip says: its own tip, after its whole text when the cell cuts it.
    QString cellToolTip(const QModelIndex& index) const;
    // The columns whose texts wrap rather than be cut; a row grows to the lines they take.
    // The rows are laid out again with the columns' texts as they are now.
    void setWrappedColumns(const std::vector<int>& columns);
    bool wrapsColumn(int column) const;
    const std::vector<int>& wrappedColumns() const;
    // Holds the list still while a burst of changes comes in (the rows a run adds): its rows'
    // widgets are not placed and nothing is painted until it is let go, which then places
    // and paints once what changed meanwhile.
    void holdStill(bool hold);
    bool isHeldStill() const { return held_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void updateEditorGeometries() override;

private:
    std::vector<int> wrapped_;
    bool held_ = false;
    bool placementDue_ = false;  // a placing of the rows' widgets was asked for while held
};
