#pragma once

#include "model/NodeField.h"

#include <QDockWidget>
#include <QList>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QSettings;
class QWidget;

namespace zelvorn {

class MatrixDocument;
class NodeRunState;

// The dock that shows the selected cell and edits its node in place: kind,
// number and place; for a node its security code and rating, ICE and ICE
// rating and message; for a DS its six data files. A field applies when it is
// left or Enter is pressed, as one undo step that changes that field alone; a
// value outside its limits is refused with the limits beside the field, and
// Esc puts the stored value back. Showing the panel, choosing cells and moving
// through fields change nothing. Where it stands and whether it shows are
// remembered between runs.
class NodePanel : public QDockWidget {
    Q_OBJECT
public:
    NodePanel(MatrixDocument& document, QSettings& memory, QMainWindow* window);

    // "&Node Panel" (Ctrl+I), checked while the panel shows.
    QAction* toggleAction() const { return m_toggle; }
    // The control that edits `field`: a QLineEdit or a QComboBox.
    QWidget* fieldWidget(TNodeFieldRef field) const;
    // Where the panel says why a field's value was refused; empty otherwise.
    QString refusalOf(TNodeFieldRef field) const;
    // The run state of the node shown.
    NodeRunState* runState() const { return m_runState; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        TNodeFieldRef Ref;
        QLineEdit* Edit = nullptr;
        QComboBox* List = nullptr;
        QLabel* Refusal = nullptr;
    };

    void buildFields();
    // The controls of the field last added to m_fields.
    QComboBox* addList(Field& field, const QStringList& items, const QList<int>& codes);
    QLineEdit* addEdit(Field& field, int maxLength);
    QLabel* addRefusal();
    const Field* findField(TNodeFieldRef ref) const;
    void showCell();
    void showField(const Field& field);
    void commitEdit(const Field& field);
    void commitChoice(const Field& field, int index);
    void refuse(const Field& field);

    MatrixDocument& m_document;
    QAction* m_toggle;
    // The cell the fields show, which their edits go to.
    int m_shownCell = -1;

    QLabel* m_heading = nullptr;
    QLabel* m_place = nullptr;
    QWidget* m_cellFields = nullptr;
    QList<QWidget*> m_nodeOnly;
    QWidget* m_fileFields = nullptr;
    QComboBox* m_typeList = nullptr;
    QLabel* m_fileRefusal = nullptr;
    NodeRunState* m_runState = nullptr;
    std::vector<Field> m_fields;
};

} // namespace zelvorn
