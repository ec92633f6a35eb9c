#include "PrinterStatus.h"

#include <cups/cups.h>

#include <QStringList>

#include <memory>

namespace zelvorn {

namespace {
struct TDestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct TIppFree {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

QString text(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    if (!attribute)
        return QString();
    QStringList values;
    for (int n = 0; n < ippGetCount(attribute); ++n)
        values << QString::fromUtf8(ippGetString(attribute, n, nullptr));
    return values.join(QStringLiteral(", "));
}
} // namespace

QString TPrinterStatus::refusal() const {
    QString state;
    if (Stopped && !Accepting)
        state = QStringLiteral("is stopped and does not accept jobs");
    else if (Stopped)
        state = QStringLiteral("is stopped");
    else if (!Accepting)
        state = QStringLiteral("does not accept jobs");
    else
        return QString();
    const QString reason = Reason.isEmpty() ? QStringLiteral("no reason given") : Reason;
    return QStringLiteral("The printer \"%1\" %2 (%3). Nothing was sent to it.")
        .arg(Name, state, reason);
}

std::optional<TPrinterStatus> defaultPrinterStatus() {
    const std::unique_ptr<cups_dest_t, TDestFree> dest(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
    if (!dest)
        return std::nullopt;
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    if (!uri)
        return std::nullopt;

    // The destination's options leave out the administrator's message, which
    // is where cupsdisable -r and cupsreject -r put their reason.
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message",
                                         "printer-state-reasons", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    const std::unique_ptr<ipp_t, TIppFree> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;

    TPrinterStatus status;
    status.Name = QString::fromUtf8(dest->name);
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        status.Stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* accepting =
            ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        status.Accepting = ippGetBoolean(accepting, 0);
    status.Reason = text(response.get(), "printer-state-message");
    if (status.Reason.isEmpty()) {
        const QString reasons = text(response.get(), "printer-state-reasons");
        if (reasons != QLatin1String("none"))
            status.Reason = reasons;
    }
    return status;
}

} // namespace zelvorn
