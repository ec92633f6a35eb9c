/*
 * Caches the rendered picture and marks it stale on a document change or a switch of the codes;
 * the redraw waits until picture() is next called.
 */
#include "DocumentPictureSource.h"

#include "PlayerPicture.h"
#include "document/MatrixDocument.h"

#include <QTimer>

namespace zelvorn {

DocumentPictureSource::DocumentPictureSource(const MatrixDocument& document, QObject* parent)
    : PlayerPictureSource(parent), m_document(document) {
    connect(&document, &MatrixDocument::changed, this, &DocumentPictureSource::invalidate);
}

QByteArray DocumentPictureSource::picture() const {
    if (m_stale) {
        m_picture = playerPictureSvg(m_document.matrix(), m_document.run(), m_showCodes);
        m_stale = false;
    }
    return m_picture;
}

void DocumentPictureSource::setShowCodes(bool show) {
    if (show == m_showCodes)
        return;
    m_showCodes = show;
    invalidate();
}

void DocumentPictureSource::invalidate() {
    m_stale = true;
    if (m_announced)
        return;
    // One zero-delay timer serves all changes made before control returns to the event loop; the
    // flag drops before the signal, so a change made by a listener is announced again.
    m_announced = true;
    QTimer::singleShot(0, this, [this] {
        m_announced = false;
        emit pictureChanged();
    });
}

} // namespace zelvorn
