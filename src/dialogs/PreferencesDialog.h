#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace zelvorn {

class MatrixDocument;
class SpinEdit;

// The Preferences dialog: the generation settings. It loads them from the
// document each time it is shown and stores them on "&Ok", its only way out.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(MatrixDocument& document, QWidget* parent = nullptr);

    // The controls, for what drives the dialog from outside.
    SpinEdit* heightBox() const { return m_heightBox; }
    SpinEdit* widthBox() const { return m_widthBox; }
    QCheckBox* lockRatingBox() const { return m_lockRatingBox; }
    QPushButton* okButton() const { return m_okButton; }

public slots:
    // There is no cancel: Esc and the window manager's close do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadSettings();
    void gridSizeChanged(SpinEdit* field);
    void storeSettings();

    MatrixDocument& m_document;
    SpinEdit* m_heightBox;   // "Vertical"
    SpinEdit* m_widthBox;    // "Horizontal"
    SpinEdit* m_minStepsBox; // "Minimal steps to CPU:"
    QComboBox* m_codeList;
    SpinEdit* m_ratingBox;
    QCheckBox* m_lockCodeBox;   // "Look Security Code"
    QCheckBox* m_lockRatingBox; // "Look System Rating"
    QPushButton* m_okButton;
};

} // namespace zelvorn
