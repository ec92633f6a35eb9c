/*
 * Asks the print system through libcups about the default destination and words a refusal from the
 * answer. defaultPrinterStatus() looks up the destination, takes its URI and sends a
 * Get-Printer-Attributes request; refusal() then turns the two flags and the reason into a
 * message. If any step of the query fails, the result is nullopt rather than a guessed state.
 */
#include "PrinterStatus.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::PrinterStatus)
};

struct DestFree {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct IppFree {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

// Joins all values of an attribute with ", ", since state reasons can be several; IPP_TAG_ZERO
// matches any value type. A missing attribute gives an empty string.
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

QString PrinterStatus::refusal() const {
    QString text;
    // The combined case is tested first; otherwise a printer that is both stopped and rejecting
    // would be reported as stopped only.
    if (Stopped && !Accepting)
        text = Words::tr("The printer \"%1\" is stopped and does not accept jobs (%2). Nothing "
                         "was sent to it.");
    else if (Stopped)
        text = Words::tr("The printer \"%1\" is stopped (%2). Nothing was sent to it.");
    else if (!Accepting)
        text = Words::tr("The printer \"%1\" does not accept jobs (%2). Nothing was sent to it.");
    else
        return QString();
    return text.arg(Name, Reason.isEmpty() ? Words::tr("no reason given") : Reason);
}

std::optional<PrinterStatus> defaultPrinterStatus() {
    // A null name asks for the default destination.
    const std::unique_ptr<cups_dest_t, DestFree> dest(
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
    // cupsDoRequest() frees the request itself, so only the response needs an owner here.
    const std::unique_ptr<ipp_t, IppFree> response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    // Successful statuses end at IPP_STATUS_OK_EVENTS_COMPLETE; anything above it counts as no
    // answer.
    if (!response || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return std::nullopt;

    // Attributes absent from the response leave the defaults, accepting and not stopped, so they
    // cause no refusal.
    PrinterStatus status;
    status.Name = QString::fromUtf8(dest->name);
    if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        status.Stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* accepting =
            ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        status.Accepting = ippGetBoolean(accepting, 0);
    status.Reason = text(response.get(), "printer-state-message");
    if (status.Reason.isEmpty()) {
        const QString reasons = text(response.get(), "printer-state-reasons");
        // "none" is the IPP keyword for no reasons; leaving Reason empty lets refusal() say "no
        // reason given".
        if (reasons != QLatin1String("none"))
            status.Reason = reasons;
    }
    return status;
}

} // namespace zelvorn
