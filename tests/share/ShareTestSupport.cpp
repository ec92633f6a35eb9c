#include "ShareTestSupport.h"

#include <QBuffer>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>

namespace zelvorn::test {

THttpAnswer request(QNetworkAccessManager& network, const QByteArray& method, const QString& url) {
    QNetworkRequest request{QUrl(url)};
    QByteArray body;
    if (method == "POST" || method == "PUT")
        body = "x=1";
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(5000);
    THttpAnswer answer;
    answer.Status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.Body = reply->readAll();
    answer.Headers = reply->rawHeaderPairs();
    reply->deleteLater();
    return answer;
}

} // namespace zelvorn::test
