#pragma once

#include "PictureSource.h"

namespace zelvorn {

class MatrixDocument;

// The players' picture of the open document: rebuilt after any change of it,
// a burst of changes (Reveal All, an undo of many) making one new picture.
class DocumentPictureSource : public PlayerPictureSource {
    Q_OBJECT
public:
    explicit DocumentPictureSource(const MatrixDocument& document, QObject* parent = nullptr);

    QByteArray picture() const override;

    bool showsCodes() const { return m_showCodes; }
    void setShowCodes(bool show);
    // Something the picture depends on changed: a new one follows shortly.
    void invalidate();

private:
    const MatrixDocument& m_document;
    bool m_showCodes = false;
    mutable QByteArray m_picture;
    mutable bool m_stale = true;
    bool m_announced = false;
};

} // namespace zelvorn
