/*
 * Lists the machine's IPv4 addresses as text, private ranges first: it gathers them from the
 * active interfaces, sorts, then leaves out repeats. The result holds at least one entry.
 */
#include "LanAddresses.h"

#include <QNetworkInterface>

#include <algorithm>

namespace zelvorn {

namespace {
bool isPrivateUse(const QHostAddress& address) {
    for (const char* range : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16"})
        if (address.isInSubnet(QHostAddress::parseSubnet(QLatin1String(range))))
            return true;
    return false;
}
} // namespace

QStringList lanAddresses() {
    struct Candidate {
        QString Text;
        bool Private;
    };
    QList<Candidate> found;
    const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        // Both flags must be set: an interface that is up but not running is passed over.
        if ((face.flags() & up) != up || face.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback() ||
                address.isLinkLocal())
                continue;
            found.append({address.toString(), isPrivateUse(address)});
        }
    }
    // Stable, so addresses of equal rank keep the order in which the interfaces gave them.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.Private && !b.Private;
    });
    QStringList addresses;
    // Repeats go after the sort, so an address keeps its earliest place.
    for (const Candidate& candidate : found)
        if (!addresses.contains(candidate.Text))
            addresses.append(candidate.Text);
    if (addresses.isEmpty())
        addresses.append(QStringLiteral("127.0.0.1"));
    return addresses;
}

} // namespace zelvorn
