#pragma once

#include "PictureSource.h"
#include "PlayerPicture.h"

namespace zelvorn {

class MatrixDocument;

// The players' picture of the open document: rebuilt after any change of it,
// a burst of changes (Reveal All, an undo of many) making one new picture.
class DocumentPictureSource : public PlayerPictureSource {
    Q_OBJECT
public:
    // `revealed` tells which of the document's cells the players have been shown.
    DocumentPictureSource(const MatrixDocument& document, TRevealedCell revealed,
                          QObject* parent = nullptr);

    QByteArray picture() const override;

    bool showsCodes() const { return m_showCodes; }
    void setShowCodes(bool show);
    // Something the picture depends on changed: a new one follows shortly.
    void invalidate();

private:
    const MatrixDocument& m_document;
    TRevealedCell m_revealed;
    bool m_showCodes = false;
    mutable QByteArray m_picture;
    mutable bool m_stale = true;
    bool m_announced = false;
};

} // namespace zelvorn
